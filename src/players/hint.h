#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/game_state.h"
#include "game/questions.h"
#include "game/random.h"
#include "players/answers.h"

namespace zoret::players {

// What the computer players' decision list would type in the human's place at one of the
// human's prompts, and why.
struct Hint {
  // The answers in the order they would be typed, each without the Enter that ends a line: at
  // "Action:" the code and the answers of the questions that follow it (the two cards of a
  // trade; the count and the card numbers of a purchase or a leap; for a turn that ends by a
  // refused pass "b", "0" and "n"), at a count question the count and the card numbers, at any
  // other question its own answer.
  std::vector<std::string> answers;
  // The decision step's own reason, in the game's words.
  std::string reason;
};

// The hint at `question` with the game as it stands, where the human is the current player,
// worked out with `plan` and `random`, which are copies of the seat's: answerQuestion runs on
// them, so neither the seat's play nor the game changes. Nothing for a question that is not one
// of the human's prompts of play; the stall's "q" and the limits of an answer are not hinted.
std::optional<Hint> hintAt(const GameState& state, Question question, TurnPlan plan, Random random);

// The hint as its one line: "Hint: t 2,5 (a trading pair of commons)".
std::string hintLine(const Hint& hint);

}  // namespace zoret::players
