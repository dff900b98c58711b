// Every category table of the converter, one function per category, in the
// order of the category option buttons.
#pragma once

#include "conversion/table.h"

namespace conversion {

const CategoryTable& accelerationTable();
const CategoryTable& angleTable();
const CategoryTable& areaTable();
const CategoryTable& computerTable();
const CategoryTable& concentrationTable();
const CategoryTable& densityTable();
const CategoryTable& distanceTable();
const CategoryTable& energyTable();
const CategoryTable& flowTable();
const CategoryTable& forceTable();
const CategoryTable& heatTransferCoefficientTable();
const CategoryTable& lightTable();
const CategoryTable& massTable();
const CategoryTable& powerTable();
const CategoryTable& pressureTable();
const CategoryTable& speedTable();
const CategoryTable& surfaceTensionTable();
const CategoryTable& temperatureTable();
const CategoryTable& thermalConductivityTable();
const CategoryTable& timeTable();
const CategoryTable& torqueTable();
const CategoryTable& viscosityTable();
const CategoryTable& volumeTable();

}  // namespace conversion
