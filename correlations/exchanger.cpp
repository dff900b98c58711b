#include "correlations/exchanger.h"

namespace correlations {

using shell::log;
using shell::pow;

Num serghidesA(Num relRoughness, Num re)
{
    return Num(-0.8686) * log(relRoughness / Num(3.7) + Num(12.0) / re);
}

Num serghidesB(Num relRoughness, Num a, Num re)
{
    return Num(-0.8686) * log(relRoughness / Num(3.7) + (Num(2.51) * a) / re);
}

Num serghidesDarcyFromTerms(Num a, Num b)
{
    const Num c = Num(4.781);
    return pow(c - pow(a - c, Num(2.0)) / ((b - Num(2.0) * a) + c), Num(-2.0));
}

Num serghidesDarcy(Num relRoughness, Num re)
{
    const Num a = serghidesA(relRoughness, re);
    return serghidesDarcyFromTerms(a, serghidesB(relRoughness, a, re));
}

Num prandtlNumber(Num viscosity, Num specificHeat, Num conductivity, ExchangerUnits units)
{
    if (units == ExchangerUnits::SI) return (viscosity * specificHeat) / conductivity;
    // 2.42 lb/(ft h) per cP
    return ((viscosity * specificHeat) * Num(2.42)) / conductivity;
}

Num siederTateTurbulentNusselt(Num re, Num pr)
{
    return (Num(0.027) * pow(re, Num(0.8))) * pow(pr, Num(0.3333));
}

Num vogelViscosity(double a, double b, double c, Num temperatureC)
{
    return shell::exp(Num(a) + Num(b) / (temperatureC + Num(c)));
}

}  // namespace correlations
