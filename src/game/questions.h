#pragma once

#include <chrono>
#include <cstdint>
#include <string_view>

#include "platform/hosts/host.h"

namespace zoret {

// Which question a wait asks. A host knows it only by its number (questionId), which is its
// place in this list; the page reads the same numbers.
enum class Question : std::uint8_t {
  None,         // a pause
  AnyKey,       // any key goes on: the blinking waits, "See my hand above"
  PlayerCount,  // "How many players (3/4)"
  FixedSeed,    // "Do you want a fixed random seed (y/n)"
  SeedNumber,   // "Enter a number between 1 & 9999"
  Target,       // the target number of zorets
  Action,       // "Action:"
  TradeCards,   // "Which 2 cards"
  CardCount,    // "With how many cards" of a purchase or a leap
  CardNumber,   // one "- Card no." of a purchase or a leap
  GoingOn,      // "Going on?"
  Bonus,        // "Taking bonus?"
  Order,        // "- # ": which spent card goes back under its column next
  AnotherGame,  // "If you want another game, press <y>"
  Unnamed,      // a line input or key wait that names no question
};

// How the hint is given at a question.
enum class HintAt {
  None,         // no hint: a pause, the set-up, the offer of another game
  Plan,         // the reason of the decision step the seat's plan of its turn came from
  PlansAnswer,  // the plan's reason when the question belongs to the planned move; cancelled
                // when the list chose another action
  Fixed,        // the row's own reason: a computer player's answer that no step chooses
};

// One question of the game, and what each part of the program needs to know of it.
struct QuestionRow {
  Question question;
  // What the game asks, in the words that tell the game to a player who cannot see the screen.
  std::string_view words;
  // Whether it is asked in the set-up of a new game, before the deal.
  bool setUp;
  HintAt hint;
  // For HintAt::Fixed, the reason the hint gives.
  std::string_view hintReason;
  // What a tap on the screen types at it.
  platform::TapTypes tap;
  // How many card numbers its answer holds (its slots of the hand), 0 when it names no card.
  int cardNumbers;
  // How long the autoplayer, at the game's pace, looks at it before it answers.
  std::chrono::milliseconds thinking;
};

// The row of `question`.
const QuestionRow& questionRow(Question question);

// The number a host knows a question by, and back again: a number that is no question's is
// Unnamed.
constexpr platform::QuestionId questionId(Question question) {
  return platform::QuestionId{static_cast<std::uint8_t>(question)};
}
Question questionOf(platform::QuestionId id);

// What a tap types at each question, by its number, as a window is handed it.
platform::QuestionTaps questionTaps();

}  // namespace zoret
