#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "game/short_text.h"

namespace zoret {

// A card as five characters: colour letter (B R T O G Y), rank initial (C B T Q V), the value in
// two characters (" 1", " 3", " 7", "16", "36") and the class letter ("h" or "c"). "" is an empty
// slot. The derivations below are only applied to cards, never to "".
using CardCode = ShortText<7>;
// Colour letter and rank initial.
using CardKind = ShortText<2>;
// One letter of a card: its colour or its class.
using CardLetter = ShortText<1>;

inline constexpr std::string_view kColourAttrString = "XXBRTOGY";
// The six colour letters in their order, the two of each bonus combination side by side.
inline constexpr std::string_view kColourLetters = "BRTOGY";
inline constexpr std::string_view kRankInitials = "CBTQV";
// The ranks' names in their order, CO (rank 1) to VI (rank 5), each with its initial first.
inline constexpr std::array<std::string_view, 5> kRankNames{"CO", "BI", "TR", "QA", "VI"};

namespace card_detail {
// Position (from 1) of a character in a fixed string, 0 when absent.
constexpr int positionIn(std::string_view text, char c) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == c) {
      return static_cast<int>(i) + 1;
    }
  }
  return 0;
}
// For each character, its position (from 1) in a fixed string, 0 when absent.
constexpr std::array<std::uint8_t, 256> positionsIn(std::string_view text) {
  std::array<std::uint8_t, 256> positions{};
  for (std::size_t i = 0; i < text.size(); ++i) {
    positions[static_cast<unsigned char>(text[i])] = static_cast<std::uint8_t>(i + 1);
  }
  return positions;
}
inline constexpr std::array<std::uint8_t, 256> kRankOfInitial = positionsIn(kRankInitials);
inline constexpr std::array<std::uint8_t, 256> kColourOfLetter = positionsIn(kColourLetters);
}  // namespace card_detail

// The one numbering of the colours, in the order of kColourLetters: B 1, R 2, T 3, O 4, G 5, Y 6,
// and 0 for a character that is no colour. The colour attributes are these numbers plus 2.
constexpr int colourNumber(char colour) {
  return card_detail::kColourOfLetter[static_cast<unsigned char>(colour)];
}
// The rank of a rank initial: C 1, B 2, T 3, Q 4, V 5, and 0 for a character that is none.
constexpr int rankOfInitial(char initial) {
  return card_detail::kRankOfInitial[static_cast<unsigned char>(initial)];
}
static_assert(kColourAttrString.substr(2) == kColourLetters,
              "a colour's attribute is its number plus 2");
static_assert(kRankNames.size() == kRankInitials.size());

// Colour letter.
constexpr CardLetter cardColour(const CardCode& code) {
  return CardLetter(code.view().substr(0, 1));
}
// Colour letter and rank initial: two cards are the same kind when these agree.
constexpr CardKind cardKind(const CardCode& code) {
  return CardKind(code.view().substr(0, 2));
}
// 1 (CO) to 5 (VI).
constexpr int cardRankNumber(const CardCode& code) {
  return code.size() < 2 ? 0 : rankOfInitial(code[1]);
}
// 1, 3, 7, 16 or 36.
constexpr int cardValue(const CardCode& code) {
  if (code.size() < 4) {
    return 0;
  }
  int value = 0;
  for (std::size_t i = 2; i < 4; ++i) {
    const char c = code[i];
    if (c >= '0' && c <= '9') {
      value = value * 10 + (c - '0');
    }
  }
  return value;
}
// The rank of a card's value: 1 (CO, 1) to 5 (VI, 36), 0 for any other value.
constexpr int rankOfValue(int value) {
  switch (value) {
    case 1:
      return 1;
    case 3:
      return 2;
    case 7:
      return 3;
    case 16:
      return 4;
    case 36:
      return 5;
    default:
      return 0;
  }
}
// "h" or "c".
constexpr CardLetter cardClass(const CardCode& code) {
  return code.empty() ? CardLetter() : CardLetter(code.view().substr(code.size() - 1));
}
// The screen attribute of the card's colour: B 3, R 4, T 5, O 6, G 7, Y 8.
constexpr int cardAttribute(const CardCode& code) {
  return code.empty() ? 0 : card_detail::positionIn(kColourAttrString, code[0]);
}

// The class of a colour letter: B, G and T are "c", every other letter "h".
constexpr CardLetter classOfColour(char colourLetter) {
  return colourLetter == 'B' || colourLetter == 'G' || colourLetter == 'T' ? "c" : "h";
}
namespace card_detail {
// For each character, the colour letter that makes a bonus combination with it: the letters of
// kColourLetters pair off in their order (B with R, T with O, G with Y); '\0' for a character
// that is no colour.
constexpr std::array<char, 256> bonusPartners() {
  std::array<char, 256> partners{};
  for (std::size_t i = 0; i < kColourLetters.size(); ++i) {
    partners[static_cast<unsigned char>(kColourLetters[i])] = kColourLetters[i ^ 1];
  }
  return partners;
}
inline constexpr std::array<char, 256> kBonusPartner = bonusPartners();
}  // namespace card_detail

// The bonus combinations: B with R, T with O and G with Y. The partner of a colour letter, and
// '\0' for a letter that is no colour.
constexpr char bonusPartner(char colourLetter) {
  return card_detail::kBonusPartner[static_cast<unsigned char>(colourLetter)];
}
// Whether two colour letters are a bonus combination, in either order.
constexpr bool formBonusCombination(char a, char b) {
  return a != '\0' && bonusPartner(a) == b;
}

// The code of the card of this colour letter and rank name ("CO", "BI", "TR", "QA", "VI").
CardCode makeCardCode(char colourLetter, std::string_view rankName, int value);

}  // namespace zoret
