// The converter for the headless test driver: its window model behind the
// driver's Target interface, full stop as decimal separator.
#pragma once

#include <memory>

#include "tools/formdriver/target.h"

std::unique_ptr<driver::Target> makeConversionTarget();
