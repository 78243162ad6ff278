#pragma once

#include "game/card.h"
#include "game/game_state.h"
#include "game/questions.h"
#include "players/decisions.h"

namespace zoret {
class Random;
}

namespace zoret::players {

// The keys that answer one question: at most 15 of them, Enter ending a typed line.
using TypedKeys = ShortText<15>;
// The fixed answers, made when the program is built.
consteval TypedKeys keys(const char* text) {
  return TypedKeys(text);
}

// What the human's seat, played by the decision list, carries from one of its prompts to the
// next within a turn: the move chosen at the action prompt, for the questions that follow its
// action code, and how far the typing of that move has got.
struct TurnPlan {
  ComputerMove move;
  // The decision step that chose the move, for a hint to give its reason.
  int step = 0;
  // The move cannot be made by the human's own prompts (the pass is refused while a pile holds
  // cards, the draw and the flip with 12 cards and a deck that holds cards), so the seat ends
  // its turn as the human would: "b", a purchase of "0" cards, then "n" at "Going on?".
  bool endTurnPlanned = false;
  // The card numbers typed so far for a purchase or a leap.
  int cardNumbersTyped = 0;
  // The positions named so far at the order prompts of the move, bit j for position j.
  unsigned positionsNamed = 0;
};

// The keys a computer player would type into the human's prompts in answer to `question`, with
// the game as it stands in `state`, where the current player is the one whose seat is played.
// It is the decision list's choice typed as the human types it:
//   - at the action prompt the hand is looked at afresh, the list chooses the move, `plan`
//     becomes that move, and its action code is the answer;
//   - the card questions that follow are answered from `plan`; a question that is not the
//     plan's (a typed code taken for another) is cancelled with 0, as the human cancels;
//   - "Going on?" is "y" when the list would make a further exchange, "n" when it would end
//     the turn;
//   - at the order prompt a position is drawn from `random` until it names a card still open;
//   - a key wait is answered with a space and the bonus is always taken.
// The set-up questions and the offer of another game are not questions of play: their answer is
// "" (nothing to type).
//
// The game is only read. Only `plan` and `random` change: `random` gives the list's one random
// pick (step 14) and the order positions. A hint asks with copies of the seat's plan and
// generator, so that asking changes nothing of the seat's play; the move it would make is then
// in the copy of the plan.
TypedKeys answerQuestion(const GameState& state, Question question, TurnPlan& plan, Random& random);

// The action code that starts `plan.move` at the action prompt, typed as the human types it: a
// move the human's prompts cannot make (a refused pass, an end of the turn) is planned as the end
// of the turn, "b", a purchase of 0 cards and "n" at "Going on?". The questions that follow are
// then answered from `plan` by answerQuestion.
TypedKeys typeMove(const GameState& state, TurnPlan& plan);

}  // namespace zoret::players
