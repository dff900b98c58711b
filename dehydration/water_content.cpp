/*
 * Computes the water held by methane saturated with water at a temperature and gauge pressure, and
 * finds the dew point at which that content meets a required level. saturatedWater converts to
 * kelvin and absolute kPa and splits the gas into water and methane by Raoult's law. It then
 * solves the Peng-Robinson cubic for z and divides the content by the resulting fugacity
 * coefficient. dewPointSearch calls it at each half-degree step.
 */
#include "dehydration/water_content.h"

#include "correlations/peng_robinson.h"
#include "shell/core/units.h"

namespace dehydration {

namespace uf = shell::UnitFactors;
namespace pr = correlations;

SaturatedWater saturatedWater(Num t, Num pressureKpag)
{
    SaturatedWater out{Num::failed(), Num::failed(), Num::failed()};
    const Num tk = t + Num(uf::KelvinOffset);
    const Num p = pressureKpag + Num(uf::AtmKpa);
    // Antoine-type vapour pressure in mmHg, then kPa.
    const Num vappress = shell::pow(Num(10), Num(7.97) - Num(1668.2) / (tk - Num(45.2))) * Num(101.3) / Num(760);
    // Raoult's law: water in the gas, mol %; the rest is methane.
    const Num waterpct = Num(100) * vappress / p;
    const Num methanepct = Num(100) - waterpct;
    const pr::EosComponent methane = pr::storedMethane();
    const pr::EosComponent water = pr::storedWater();
    const Num aMethane = pr::attractionAt(methane, tk);
    const Num aWater = pr::attractionAt(water, tk);
    const pr::MixtureConstants mix =
        pr::mixtureConstants({{aMethane, methane.b, methanepct}, {aWater, water.b, waterpct}});
    const pr::Dimensionless d = pr::dimensionlessConstants(mix.a, mix.b, p, tk);
    const auto z = pr::newtonRoot(d.A, d.B);
    // With no root for z, all three fields stay failed, phi included.
    if (!z) return out;
    out.z = *z;
    const pr::Fugacity f = pr::fugacityCoefficient(*z, d.A, d.B);
    out.phi = f.phi;
    // Mole fraction of water; 18 kg/kmol, 1E6 mg/kg, 23.631 Sm3/kmol.
    out.content = vappress / (p * f.phi) * Num(18) * Num(1000000) / Num(23.631);
    return out;
}

std::optional<double> dewPointSearch(Num pressureKpag, Num pressFactor, Num required)
{
    for (double reqdew = 40; reqdew >= kLowestDewPoint; reqdew -= 0.5) {
        const Num w = saturatedWater(Num(reqdew), pressureKpag).content * pressFactor;
        // The first step whose content is not above required is returned, so the result is the
        // warmest half degree that meets it.
        if (!shell::when(w > required)) return reqdew;
    }
    return std::nullopt;
}

}  // namespace dehydration
