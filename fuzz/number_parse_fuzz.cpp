// The line input's number parser on any line: it reads a number or refuses, and never reads past
// the text or gives a number the game cannot hold. The command line's numbers are finite too.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/session/number_parse.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view line(reinterpret_cast<const char*>(data), size);
  const auto one = zoret::platform::parseNumber(line);
  if (one && !std::isfinite(*one)) {
    std::abort();
  }
  // A line without a comma reads the same as one number or as a list of one.
  if (line.find(',') == std::string_view::npos) {
    const auto list = zoret::platform::parseNumbers(line, 1);
    if (one.has_value() != list.has_value() || (one && (list->size() != 1 || (*list)[0] != *one))) {
      std::abort();
    }
  }
  const auto typed = zoret::platform::parseSignedDecimal(line);
  if (typed && !std::isfinite(*typed)) {
    std::abort();
  }
  for (int count = 1; count <= 3; ++count) {
    const auto numbers = zoret::platform::parseNumbers(line, count);
    if (!numbers) {
      continue;
    }
    if (numbers->size() != static_cast<std::size_t>(count)) {
      std::abort();
    }
    for (float value : *numbers) {
      if (!std::isfinite(value)) {
        std::abort();
      }
    }
  }
  return 0;
}
