#include "game/card.h"

#include <array>
#include <charconv>

namespace zoret {

CardCode makeCardCode(char colourLetter, std::string_view rankName, int value) {
  CardCode code;
  code.push_back(colourLetter);
  if (!rankName.empty()) {
    code.push_back(rankName[0]);
  }
  // The value in two characters: one digit gets a blank before it, longer numbers keep their
  // last two characters. The digits are written in place, with no string built.
  std::array<char, 12> digits{};
  const char* end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
  const auto length = static_cast<std::size_t>(end - digits.data());
  if (length < 2) {
    code.push_back(' ');
  }
  for (const char* c = length < 2 ? digits.data() : end - 2; c != end; ++c) {
    code.push_back(*c);
  }
  code.push_back(classOfColour(colourLetter)[0]);
  return code;
}

}  // namespace zoret
