#pragma once

#include <string>

namespace zoret::platform {

// A number as the game prints it: a minus sign or a blank, the digits (a whole number without a
// decimal point, any other value in its shortest form with at most seven significant digits),
// then one blank. 12 prints as " 12 ", -3 as "-3 ".
std::string formatNumber(float value);

}  // namespace zoret::platform
