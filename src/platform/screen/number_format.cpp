#include "platform/screen/number_format.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace zoret::platform {

std::string formatNumber(float value) {
  std::string text = std::signbit(value) && value != 0.0f ? "-" : " ";
  const float magnitude = std::fabs(value);
  char digits[32];
  int length = 0;
  // The program never changes the C locale, so the decimal point is always a full stop.
  if (magnitude == std::floor(magnitude) && magnitude < 1e7f) {
    const auto written =
        std::to_chars(digits, digits + sizeof digits, static_cast<long>(magnitude));
    length = static_cast<int>(written.ptr - digits);
  } else {
    length = std::snprintf(digits, sizeof digits, "%.7g", static_cast<double>(magnitude));
  }
  if (length > 0) {
    text.append(digits, static_cast<std::size_t>(length));
  }
  text += ' ';
  return text;
}

}  // namespace zoret::platform
