#include "game/card.h"

#include <ostream>

namespace zoret {

std::ostream& writeText(std::ostream& out, std::string_view text) {
  return out << text;
}

CardCode makeCardCode(char colourLetter, std::string_view rankName, int value) {
  CardCode code;
  code.push_back(colourLetter);
  if (!rankName.empty()) {
    code.push_back(rankName[0]);
  }
  const std::string digits = std::to_string(value);
  const std::string shown = digits.size() < 2 ? " " + digits : digits.substr(digits.size() - 2);
  for (char c : shown) {
    code.push_back(c);
  }
  code.push_back(classOfColour(colourLetter)[0]);
  return code;
}

}  // namespace zoret
