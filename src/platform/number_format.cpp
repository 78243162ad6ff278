/*
 * Writes a float with a minus sign or space before it and a space after it, whole numbers below
 * 1e7 as plain digits and others to at most seven significant digits.
 */
#include "platform/number_format.h"

#include <charconv>
#include <cmath>

namespace zoret::platform {

std::string formatNumber(float value) {
  // Negative zero equals 0.0f, so it gets the space.
  std::string text = std::signbit(value) && value != 0.0f ? "-" : " ";
  const float magnitude = std::fabs(value);
  char digits[32];
  std::to_chars_result result{};
  if (magnitude == std::floor(magnitude) && magnitude < 1e7f) {
    result = std::to_chars(std::begin(digits), std::end(digits), static_cast<long>(magnitude));
  } else {
    result = std::to_chars(std::begin(digits), std::end(digits), magnitude,
                           std::chars_format::general, 7);
  }
  text.append(digits, result.ptr);
  text += ' ';
  return text;
}

}  // namespace zoret::platform
