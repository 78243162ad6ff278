#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/game_state.h"
#include "game/questions.h"

namespace zoret {
struct Game;
}

namespace zoret::flow {

// The game told in words, for a player who cannot see the screen: plain lines of text that a
// screen reader reads out, made from the game as it stands.

// A card by the game's own name: its colour letter and its rank's name, such as "B CO", "R BI"
// or "T TR". The card may be a whole card code or only its colour letter and rank initial.
std::string cardName(std::string_view card);

// The question that a wait asks, as one sentence.
std::string questionLine(Question question);

// Where things stand, one line for each part:
//   - the hand that YOUR CARDS shows, whose it is, and every slot it holds, slot by slot (slots
//     from 13 on are held but not drawn);
//   - each layout column's cards as the LAYOUT pane shows them from the top, the exposed card
//     last, with the column's height;
//   - the counts of the deck and the discard pile;
//   - each player's identity and zorets, and whose turn it is;
//   - the target;
//   - the question that the game waits for.
// `shown`, when given, is what YOUR CARDS shows: whose hand, and the card of each slot it draws
// from slot 1 on ("" for a slot drawn empty).
struct ShownHand {
  int player = kHuman;
  std::vector<std::string> slots;
};
std::vector<std::string> whereThingsStand(const GameState& state, Question question,
                                          const std::optional<ShownHand>& shown = std::nullopt);
// The same for `game`, with YOUR CARDS as its screen shows it.
std::vector<std::string> whereThingsStand(const Game& game, Question question);

// The same before the cards are dealt, on the title and the set-up screens: the question alone.
std::vector<std::string> beforeTheDeal(Question question);

}  // namespace zoret::flow
