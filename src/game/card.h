#pragma once

#include <string>
#include <string_view>

namespace zoret {

// A card as five characters: colour letter (B R T O G Y), rank initial (C B T Q V), the value in
// two characters (" 1", " 3", " 7", "16", "36") and the class letter ("h" or "c"). "" is an empty
// slot. The derivations below are only applied to cards, never to "".
using CardCode = std::string;

inline constexpr std::string_view kColourAttrString = "XXBRTOGY";
inline constexpr std::string_view kRankInitials = "CBTQV";

// Colour letter.
std::string cardColour(std::string_view code);
// Colour letter and rank initial: two cards are the same kind when these agree.
std::string cardKind(std::string_view code);
// 1 (CO) to 5 (VI).
int cardRankNumber(std::string_view code);
// 1, 3, 7, 16 or 36.
int cardValue(std::string_view code);
// "h" or "c".
std::string cardClass(std::string_view code);
// The screen attribute of the card's colour: B 3, R 4, T 5, O 6, G 7, Y 8.
int cardAttribute(std::string_view code);

// The class of a colour letter: B, G and T are "c", every other letter "h".
std::string classOfColour(char colourLetter);
// The code of the card of this colour letter and rank name ("CO", "BI", "TR", "QA", "VI").
CardCode makeCardCode(char colourLetter, std::string_view rankName, int value);

}  // namespace zoret
