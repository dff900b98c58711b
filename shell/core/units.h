// Conversion literals of the calculators. Each is the literal as written in
// the original calculations, not the value of a standard definition: kPa per
// psi is 6.893 in most programs and 6.8947, 6.89473 or 6.894 in others, and
// the digits of the results depend on which one a calculation uses.
#pragma once

namespace shell::UnitFactors {

// Pressure
inline constexpr double KpaPerPsi = 6.893;
inline constexpr double KpaPerPsiB = 6.8947;
inline constexpr double KpaPerPsiC = 6.89473;
inline constexpr double KpaPerPsiD = 6.894;
inline constexpr double PsiPerKpa = 0.14504;
inline constexpr double AtmKpa = 101.3;        // gauge kPa to absolute
inline constexpr double AtmKpaExact = 101.325;
inline constexpr double AtmPsi = 14.696;

// Temperature
inline constexpr double FPerC = 1.8;
inline constexpr double FOffset = 32;
inline constexpr double KelvinOffset = 273;
inline constexpr double KelvinOffsetExact = 273.15;
inline constexpr double RankineOffset = 460;
inline constexpr double RankineIce = 492;

// Length, area and volume
inline constexpr double MmPerIn = 25.4;
inline constexpr double CmPerIn = 2.54;
inline constexpr double MPerFt = 0.3048;
inline constexpr double InPerFt = 12;
inline constexpr double InPerM = 39.37;
inline constexpr double Mm2PerIn2 = 645.16;
inline constexpr double M2PerFt2 = 0.0929;
inline constexpr double In2PerFt2 = 144;
inline constexpr double M3PerFt3 = 0.02832;
inline constexpr double Ft3PerM3 = 35.315;
inline constexpr double Sm3hPerMMscfd = 1179.87;

// Mass, density and viscosity
inline constexpr double KgPerLb = 0.4536;
inline constexpr double KgM3PerLbFt3 = 16.019;
inline constexpr double KgM3PerLbFt3Exact = 16.01873;
inline constexpr double LbFt3PerKgM3 = 0.06243;
inline constexpr double WaterDensityEng = 62.43;
inline constexpr double WaterDensityEngB = 62.4;
inline constexpr double LbFtSPerCp = 0.000672;
inline constexpr double LbFtHPerCp = 2.42;

// Heat
inline constexpr double KjKgCPerBtuLbF = 4.186;
inline constexpr double WmCPerBtuHFtF = 1.7305;
inline constexpr double M2CWPerHFt2FBtu = 0.17611;
inline constexpr double KwPerBtuH = 0.000293;
inline constexpr double BtuHPerW = 3.4121;

// Gravity, time, angle and the metric factor
inline constexpr double GravitySi = 9.81;
inline constexpr double GravityEng = 32.185;
inline constexpr double GravityEngB = 32.2;
inline constexpr double GcTimes144 = 4633;     // 32.174 lbm ft/(lbf s2) x 144 in2/ft2
inline constexpr double SecPerHour = 3600;
inline constexpr double MinPerHour = 60;
inline constexpr double HourPerDay = 24;
inline constexpr double MetricThousand = 1000;
inline constexpr double Pi5 = 3.14159;
inline constexpr double Pi4 = 3.1416;
inline constexpr double PiQuarter = 0.785;
inline constexpr double PiQuarterB = 0.7854;
inline constexpr double FourOverPi = 1.2732;
inline constexpr double DegPerPi = 180;
inline constexpr double DegPerRad = 57.2958;

}  // namespace shell::UnitFactors
