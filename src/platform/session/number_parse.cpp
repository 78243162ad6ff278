#include "platform/session/number_parse.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

namespace zoret::platform {

namespace {

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

std::string_view trimBlanks(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
    text.remove_prefix(1);
  }
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) {
    text.remove_suffix(1);
  }
  return text;
}

enum class PlusSign { Allowed, Refused };

// Whether the whole text is sign? (digits [. digits?] | . digits) (e sign? digits)?
bool wellFormed(std::string_view text, PlusSign plus) {
  std::size_t i = 0;
  const auto skipDigits = [&] {
    const std::size_t start = i;
    while (i < text.size() && isDigit(text[i])) {
      ++i;
    }
    return i - start;
  };
  if (i < text.size() && ((plus == PlusSign::Allowed && text[i] == '+') || text[i] == '-')) {
    ++i;
  }
  std::size_t mantissaDigits = skipDigits();
  if (i < text.size() && text[i] == '.') {
    ++i;
    mantissaDigits += skipDigits();
  }
  if (mantissaDigits == 0) {
    return false;
  }
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
      ++i;
    }
    if (skipDigits() == 0) {
      return false;
    }
  }
  return i == text.size();
}

}  // namespace

std::optional<float> parseNumber(std::string_view text) {
  text = trimBlanks(text);
  if (text.empty()) {
    return 0.0f;
  }
  // The answers typed most, card numbers and counts, are a few plain digits: such a number is
  // exactly the float that reading it as a decimal gives.
  if (text.size() <= 7 && std::all_of(text.begin(), text.end(), isDigit)) {
    int whole = 0;
    for (const char c : text) {
      whole = whole * 10 + (c - '0');
    }
    return static_cast<float>(whole);
  }
  if (!wellFormed(text, PlusSign::Allowed)) {
    return std::nullopt;
  }
  const std::string copy(text);
  const double value = std::strtod(copy.c_str(), nullptr);
  // Mended: a number too large for single precision (1e39) is no number the game can hold, so
  // the line is asked for again instead of turning into an infinity.
  if (!(std::fabs(value) <= static_cast<double>(std::numeric_limits<float>::max()))) {
    return std::nullopt;
  }
  return static_cast<float>(value);
}

std::optional<double> parseDecimal(std::string_view text) {
  if (!wellFormed(text, PlusSign::Refused)) {
    return std::nullopt;
  }
  const std::string copy(text);
  errno = 0;
  const double value = std::strtod(copy.c_str(), nullptr);
  // A tiny number that still has a value of its own is kept; one that vanishes to 0 or
  // overflows is not the number typed.
  if (errno == ERANGE && (value == 0.0 || std::isinf(value))) {
    return std::nullopt;
  }
  return value;
}

std::optional<double> parseSignedDecimal(std::string_view text) {
  if (!wellFormed(text, PlusSign::Allowed)) {
    return std::nullopt;
  }
  const std::string copy(text);
  errno = 0;
  const double value = std::strtod(copy.c_str(), nullptr);
  if (errno == ERANGE && std::isinf(value)) {
    return std::nullopt;
  }
  // An underflow gives a tiny number or a signed 0; either way it is 0 to whoever typed it.
  if (errno == ERANGE && std::fabs(value) < std::numeric_limits<double>::min()) {
    return 0.0;
  }
  return value == 0.0 ? 0.0 : value;
}

std::optional<std::vector<float>> parseNumbers(std::string_view text, int count) {
  std::vector<float> values;
  if (trimBlanks(text).empty()) {
    values.assign(static_cast<std::size_t>(count), 0.0f);
    return values;
  }
  // The numbers asked for fit in one allocation: a line with more of them is refused as soon as
  // a comma follows the last one asked for.
  const auto wanted = static_cast<std::size_t>(std::max(count, 0));
  values.reserve(wanted);
  while (true) {
    const std::size_t comma = text.find(',');
    const auto value = parseNumber(text.substr(0, comma));
    if (!value) {
      return std::nullopt;
    }
    values.push_back(*value);
    if (comma == std::string_view::npos) {
      break;
    }
    if (values.size() >= wanted) {
      return std::nullopt;
    }
    text.remove_prefix(comma + 1);
  }
  if (values.size() != wanted) {
    return std::nullopt;
  }
  return values;
}

std::optional<int> parseWholeNumber(std::string_view text, int least, int most) {
  if (text.empty()) {
    return std::nullopt;
  }
  long long value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') {
      return std::nullopt;
    }
    value = value * 10 + (c - '0');
    if (value > most) {
      return std::nullopt;
    }
  }
  if (value < least) {
    return std::nullopt;
  }
  return static_cast<int>(value);
}

}  // namespace zoret::platform
