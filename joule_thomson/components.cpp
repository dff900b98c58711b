// The eleven pure gases: critical pressure (kPaa), critical temperature (K),
// molecular weight, acentric factor and the ideal-gas heat capacity
// Cp/R = A + B T + C T^2 + D / T^2 (T in K). Held as the texts the property
// boxes show.
#include "joule_thomson/forms.h"

namespace joule_thomson {

const std::array<Component, 11>& componentTable()
{
    static const std::array<Component, 11> table = {{
        {"Methane", {"4640.7", "190.7", "16.04", "0.0115", "1.702", "0.009081", "-2.164E-06", "0"}},
        {"Ethane", {"4883.9", "305.4", "30.07", "0.0986", "1.131", "0.019223", "-5.56E-06", "0"}},
        {"Propane", {"4256.7", "369.9", "44.1", "0.1524", "1.213", "0.02878", "-8.824E-06", "0"}},
        {"i-Butane", {"3647.6", "408.1", "58.1", "0.1848", "1.677", "0.03785", "-1.195E-05", "0"}},
        {"n-Butane", {"3796.6", "425.2", "58.1", "0.201", "1.935", "0.03692", "-1.14E-05", "0"}},
        {"n-Pentane", {"3375.1", "469.6", "72.2", "0.2539", "2.464", "0.04535", "-1.411E-05", "0"}},
        {"n-Hexane", {"3031.6", "507.9", "88.2", "0.3007", "3.025", "0.05372", "-1.679E-05", "0"}},
        {"n-Heptane", {"2736.8", "540.2", "100.2", "0.3498", "3.57", "0.06213", "-1.949E-05", "0"}},
        {"Carbon dioxide", {"7370", "304.1", "44", "0.2389", "5.457", "0.001045", "0", "-115700"}},
        {"Nitrogen", {"3394.4", "126.2", "28", "0.04", "3.28", "0.000593", "0", "4000"}},
        {"Hydrogen sulphide", {"9007.8", "373.6", "34.1", "0.081", "3.931", "0.00149", "0", "-23200"}},
    }};
    return table;
}

}  // namespace joule_thomson
