#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace zoret::platform {

// A typed number: blanks, an optional sign, digits with an optional decimal point (at least one
// digit on either side of it), an optional exponent (E or e, an optional sign and digits), then
// blanks. An empty or all-blank text reads as 0. Anything else, and a number beyond single
// precision, cannot be read.
std::optional<float> parseNumber(std::string_view text);

// A number that is the whole text, as a command line gives it: an optional minus sign, digits
// with an optional decimal point, an optional exponent, and no blanks. A text of another form, or
// a number too large or too small for double precision to hold, cannot be read.
std::optional<double> parseDecimal(std::string_view text);

// The same with an optional plus sign too, as people type a number on a command line. A number
// too small for double precision to hold reads as 0; one too large cannot be read.
std::optional<double> parseSignedDecimal(std::string_view text);

// A whole number written with digits alone, from `least` to `most`; nothing for any other text.
std::optional<int> parseWholeNumber(std::string_view text, int least, int most);

// Exactly `count` numbers separated by commas; an empty line reads as all zeros, an empty item as
// 0. A wrong count of items, or an item that cannot be read, gives nothing.
std::optional<std::vector<float>> parseNumbers(std::string_view text, int count);

}  // namespace zoret::platform
