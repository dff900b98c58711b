// CALCULATE of an input page: the metal temperature at the start of the
// section, marched row by row with a heat balance per metre, and at its end,
// from a lumped balance of the section in which the gas outlet temperature
// is raised in 0.1 C steps until wall and gas heats agree.
#include <array>

#include "blowdown/forms.h"
#include "correlations/blowdown.h"
#include "correlations/exchanger.h"
#include "shell/core/units.h"

namespace blowdown {

using namespace shell;
namespace cr = correlations;

namespace {

constexpr int kMaxTrials = 1000;
constexpr double kRiseStep = 0.1;   // C per trial
constexpr double kApproach = 0.1;   // C: the gas leaves at least this far below the end metal
constexpr double kWattsPerKgH = 3.6;  // kg/h * kJ/(kg C) * C over 3.6 gives W
constexpr double kDittusBoelterN = 0.4;  // gas heated by the wall

constexpr const char* kArrays[] = {"flow", "time", "temp", "spheat", "cond", "visc"};
constexpr const char* kCarriedSection[] = {"system",       "description", "pressure", "molwt",
                                           "pipeid",       "pipeod",      "length",   "metaldensity",
                                           "metalspheat",  "comp",        "converge"};

using Rows = std::array<Num, kRows>;

}  // namespace

void calculatePage(Form& f, int page)
{
    const bool first = page == 1;
    Program& program = f.program();

    const Num P = f.num("pressure");
    const Num MW = f.num("molwt");
    const Num Z = f.num("comp");
    const Num ID = f.num("pipeid");
    const Num OD = f.num("pipeod");
    const Num L = f.num("length");
    const Num rhoM = f.num("metaldensity");
    const Num cM = f.num("metalspheat");
    const Num C = f.num("converge");
    const Num startTemp = f.num(first ? "initemp" : "initemp1");
    const Num endTemp = f.num(first ? "initemp" : "initemp2");

    Rows W, t, T, cp, k, mu;
    for (int r = 0; r < kRows; ++r) {
        W[r] = f.num(element("flow", r));
        t[r] = f.num(element("time", r));
        T[r] = f.num(element("temp", r));
        cp[r] = f.num(element("spheat", r));
        k[r] = f.num(element("cond", r));
        mu[r] = f.num(element("visc", r));
    }

    // 1. Section constants.
    const Num pi = UnitFactors::Pi4;
    Num A, Pw, S, m1, M;
    set(A, pi / Num(4) * pow(ID, Num(2)));
    set(Pw, ID * pi);
    set(S, L * (ID * pi));
    set(m1, rhoM * (pow(OD, Num(2)) - pow(ID, Num(2))) * pi / Num(4));
    set(M, rhoM * L * (pow(OD, Num(2)) - pow(ID, Num(2))) * pi / Num(4));

    // 2. March of the start of the section.
    Rows rho, v, Re, Pr, Nu, h, Ts, Te, To, Qrow, q, Q1, E;
    for (int r = 0; r < kRows; ++r) {
        set(rho[r], cr::blowdownGasDensity(P, MW, T[r], Z));
        set(v[r], W[r] / rho[r] / Num(3600) / A);
        set(Re[r], cr::blowdownReynolds(ID, v[r], rho[r], mu[r]));
        set(Pr[r], cr::prandtlNumber(mu[r], cp[r], k[r], cr::ExchangerUnits::SI));
        set(Nu[r], cr::dittusBoelterNusselt(Re[r], Pr[r], kDittusBoelterN));
        set(h[r], k[r] * Nu[r] / ID);
        set(Ts[0], startTemp);
        if (r < kRows - 1) {
            set(q[r], h[r] * (Ts[r] - T[r]) * Pw);
            set(Q1[r], (t[r + 1] - t[r]) * q[r]);
            set(Ts[r + 1], Ts[r] - Q1[r] / (cM * Num(1000) * m1));
        }
    }

    // 3. Balance of the end of the section.
    Num dT1, dT2, LMTD, Qwall, Qgas, err;
    for (int r = 0; r < kRows; ++r) {
        set(Te[0], endTemp);
        double x = kRiseStep;
        int n = 1;
        for (;;) {
            set(To[r], T[r] + x);
            set(dT1, Ts[r] - T[r]);
            set(dT2, Te[r] - To[r]);
            if (when(dT2 <= Num(kApproach))) {
                set(To[r], Te[r] - Num(kApproach));
                set(Qrow[r], W[r] * cp[r] * (To[r] - T[r]) / Num(kWattsPerKgH));
                break;
            }
            set(LMTD, cr::logMeanTempDiffUnguarded(dT1, dT2));
            set(Qwall, h[r] * S * LMTD);
            set(Qgas, (To[r] - T[r]) * W[r] * cp[r] / Num(kWattsPerKgH));
            set(Qrow[r], (Qwall + Qgas) * Num(0.5));
            set(err, abs(Qwall - Qgas) * Num(100) / Qrow[r]);
            // An accuracy that is not a number lets no trial converge.
            if ((err < C).state() == Cond::True) break;
            x = x + kRiseStep;
            n = n + 1;
            if (n > kMaxTrials) {
                f.message("Program did not converge.  Please increase the\nconvergence accuracy and try again.");
                return;
            }
        }
        if (r < kRows - 1) {
            set(E[r], (t[r + 1] - t[r]) * Qrow[r]);
            set(Te[r + 1], Te[r] - E[r] / (cM * Num(1000) * M));
        }
    }

    // 4. Results into the result page.
    Form& results = program.form("Form4");
    const int offset = kRows * (page - 1);
    for (int r = 0; r < kRows; ++r) {
        results.setText(element("time", r + offset), f.text(element("time", r)));
        results.show(element("starttemp", r + offset), Ts[r], "0.0");
        results.show(element("endtemp", r + offset), Te[r], "0.0");
    }

    // 5. The last row and the section data carry over to the next page.
    if (page >= 3) return;
    Form& next = program.form("Form" + std::to_string(page + 1));
    for (const char* a : kArrays) next.setText(element(a, 0), f.text(element(a, kRows - 1)));
    next.show("initemp1", Ts[kRows - 1], "0.0");
    next.show("initemp2", Te[kRows - 1], "0.0");
    for (const char* name : kCarriedSection) next.setText(name, f.text(name));
}

}  // namespace blowdown
