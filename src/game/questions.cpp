/*
 * Holds one constant table with a row for each question and answers lookups from it. The enum
 * value, the number a host uses and the row's index are all the same number, so the lookups index
 * directly and need no search. A compile-time check keeps the table in that order. Numbers coming
 * back from a host are range-checked, while a Question is taken as it is.
 */
#include "game/questions.h"

#include <array>
#include <cstddef>

namespace zoret {

namespace {

using platform::TapTypes;
using std::chrono::milliseconds;

// Counts the questions from the last enumerator, so Unnamed has to stay at the end of the enum:
// its number 14 gives 15 rows.
constexpr std::size_t kQuestionCount = static_cast<std::size_t>(Question::Unnamed) + 1;

// Any-key waits come after the game's own pause, so the autoplayer looks at them longest.
constexpr milliseconds kAnyKeyLook{1500};
constexpr milliseconds kActionLook{900};
constexpr milliseconds kQuestionLook{600};

// In the order of Question: a row's place is its question's number.
constexpr std::array<QuestionRow, kQuestionCount> kQuestions{{
    {Question::None, "The game is pausing; a key ends the pause.", false, HintAt::None, "",
     TapTypes::Nothing, 0, kQuestionLook},
    {Question::AnyKey, "The game waits for any key.", false, HintAt::None, "", TapTypes::Blank, 0,
     kAnyKeyLook},
    {Question::PlayerCount, "The game asks: How many players (3/4)?", true, HintAt::None, "",
     TapTypes::Nothing, 0, kQuestionLook},
    {Question::FixedSeed, "The game asks: Do you want a fixed random seed (y/n)?", true,
     HintAt::None, "", TapTypes::Nothing, 0, kQuestionLook},
    {Question::SeedNumber, "The game asks: Enter a number between 1 & 9999?", true, HintAt::None,
     "", TapTypes::Nothing, 0, kQuestionLook},
    {Question::Target, "The game asks: Target no. of zorets? Enter alone keeps the norm.", true,
     HintAt::None, "", TapTypes::Nothing, 0, kQuestionLook},
    {Question::Action,
     "The game asks for an action: t trade, b buy, l leap, d draw, f flip, p pass, q abandon.",
     false, HintAt::Plan, "", TapTypes::ActionCode, 0, kActionLook},
    {Question::TradeCards, "The game asks: Which 2 cards?", false, HintAt::PlansAnswer, "",
     TapTypes::SlotNumbers, 2, kQuestionLook},
    {Question::CardCount, "The game asks: With how many cards?", false, HintAt::PlansAnswer, "",
     TapTypes::Nothing, 0, kQuestionLook},
    {Question::CardNumber, "The game asks: Card no.?", false, HintAt::PlansAnswer, "",
     TapTypes::SlotNumber, 1, kQuestionLook},
    // The turn ends as planned at "Action:". A tap on the PLAY pane is a blank, which goes on.
    {Question::GoingOn, "The game asks: Going on?", false, HintAt::Plan, "", TapTypes::Blank, 0,
     kQuestionLook},
    {Question::Bonus, "The game asks: Taking bonus?", false, HintAt::Fixed,
     "a computer player always takes its bonus", TapTypes::Nothing, 0, kQuestionLook},
    {Question::Order,
     "The game asks which spent card goes back under its column next: its position.", false,
     HintAt::Fixed, "a computer player's order is drawn at random", TapTypes::PlayPosition, 0,
     kQuestionLook},
    {Question::AnotherGame, "The game asks: If you want another game, press <y>.", false,
     HintAt::None, "", TapTypes::Nothing, 0, kQuestionLook},
    {Question::Unnamed, "The game waits for a key or a line.", false, HintAt::None, "",
     TapTypes::Nothing, 0, kQuestionLook},
}};

// Catches swapped rows and a forgotten one. A missing row leaves the array's last entry zeroed,
// which reads as Question::None at index 14 and fails the comparison.
constexpr bool inQuestionOrder() {
  for (std::size_t i = 0; i < kQuestions.size(); ++i) {
    if (static_cast<std::size_t>(kQuestions[i].question) != i) {
      return false;
    }
  }
  return true;
}
static_assert(inQuestionOrder(), "each question's row stands at its number");

}  // namespace

const QuestionRow& questionRow(Question question) {
  // No range check: the argument must be one of the enumerators, as a value cast from a larger
  // number would index past the table.
  return kQuestions[static_cast<std::size_t>(question)];
}

Question questionOf(platform::QuestionId id) {
  // With 15 rows, number 6 gives Action, and 15 or above falls back to Unnamed without touching
  // the table.
  return id.number < kQuestions.size() ? kQuestions[id.number].question : Question::Unnamed;
}

platform::QuestionTaps questionTaps() {
  platform::QuestionTaps taps;
  for (const QuestionRow& row : kQuestions) {
    // Appended in table order, so a tap type's position in the result is its question's number.
    // Skipping a row here would shift the tap types of the questions after it.
    taps.push_back(row.tap);
  }
  return taps;
}

}  // namespace zoret
