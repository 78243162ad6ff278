#include "game/card.h"

namespace zoret {

namespace {

// Position (from 1) of a character in a fixed string, 0 when absent.
int positionIn(std::string_view text, char c) {
  const auto at = text.find(c);
  return at == std::string_view::npos ? 0 : static_cast<int>(at) + 1;
}

}  // namespace

std::string cardColour(std::string_view code) {
  return std::string(code.substr(0, 1));
}

std::string cardKind(std::string_view code) {
  return std::string(code.substr(0, 2));
}

int cardRankNumber(std::string_view code) {
  return code.size() < 2 ? 0 : positionIn(kRankInitials, code[1]);
}

int cardValue(std::string_view code) {
  if (code.size() < 4) {
    return 0;
  }
  int value = 0;
  for (char c : code.substr(2, 2)) {
    if (c >= '0' && c <= '9') {
      value = value * 10 + (c - '0');
    }
  }
  return value;
}

std::string cardClass(std::string_view code) {
  return code.empty() ? std::string() : std::string(code.substr(code.size() - 1));
}

int cardAttribute(std::string_view code) {
  return code.empty() ? 0 : positionIn(kColourAttrString, code[0]);
}

std::string classOfColour(char colourLetter) {
  return colourLetter == 'B' || colourLetter == 'G' || colourLetter == 'T' ? "c" : "h";
}

CardCode makeCardCode(char colourLetter, std::string_view rankName, int value) {
  CardCode code;
  code += colourLetter;
  code += rankName.substr(0, 1);
  const std::string digits = std::to_string(value);
  code += digits.size() < 2 ? " " + digits : digits.substr(digits.size() - 2);
  code += classOfColour(colourLetter);
  return code;
}

}  // namespace zoret
