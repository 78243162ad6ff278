#include "rules/leap.h"

#include <cmath>
#include <optional>

#include "display/cards.h"
#include "display/play_pane.h"
#include "game/game.h"
#include "game/questions.h"
#include "rules/acquisition.h"
#include "rules/action_input.h"
#include "rules/refusal.h"

namespace zoret::rules {

namespace {

using platform::LineBreak;

// The commons named one by one, each looked at as it comes: the step that follows, or nothing
// when one was refused and the card numbers are to be given again.
std::optional<Step> leapOfferedCards(Game& game) {
  GameState& state = game.state;
  platform::TextScreen& text = game.text();
  // A computer player's move is being made when moveFound is set.
  const bool computer = state.moveFound;
  state.exchangeKind = "l";
  state.selectedCount = 0;
  text.moveCursor(computer ? 13 : 18, 1);
  for (int i = 1; i <= state.cardCount && i <= kExchangeEntries; ++i) {
    if (!computer) {
      text.moveCursor(std::nullopt, 13);
      text.printNumber(static_cast<float>(i));
      state.offeredSlot[i] =
          game.console.inputNumber("- Card no.", questionId(Question::CardNumber));
      if (state.offeredSlot[i] == 0) {
        display::clearPlayBody(game);
        return Step::FinishExchange;
      }
    }
    state.offeredCard[i] = slotCard(state, state.offeredSlot[i]);
    state.offeredKind[i] = cardKind(state.offeredCard[i]);
    if (computer && !state.offeredCard[i].empty()) {
      display::drawSmallCardOfKind(game, state.offeredKind[i], 29 * i + 151, 86,
                                   platform::CardPlace::PlayPane, i);
    }
    state.offeredValue[i] = cardValue(state.offeredCard[i]);
    if (state.offeredCard[i].empty()) {
      refuse(game, 13, "No card.  ");
      return std::nullopt;
    }
    if (state.offeredValue[i] != 1) {
      refuse(game, 10, "Not a common.  ");
      return std::nullopt;
    }
    if (!computer) {
      for (int j = 1; j < i; ++j) {
        if (state.offeredKind[i] == state.offeredKind[j]) {
          refuse(game, 10, "Repetition.  ");
          return std::nullopt;
        }
      }
    }
    ++state.selectedCount;
  }
  state.targetColumn = state.selectedCount - 2;
  state.exchangeLevelValue = 0;
  checkColumnStocked(game);
  return Step::FinishExchange;
}

}  // namespace

Step leap(Game& game) {
  GameState& state = game.state;
  platform::TextScreen& text = game.text();
  state.exchangeKind = "l";
  // "Leaping" and the count again until it is 4 to 6, or 0.
  const std::optional<float> count =
      askCardCount(game, "Leaping", CountHeading::EachAsking,
                   [](const GameState&, float typed) { return typed >= 4 && typed <= 6; });
  if (!count) {
    return Step::FinishExchange;
  }
  // 4.5 asks for four cards.
  state.cardCount = static_cast<int>(*count);
  while (true) {
    text.newLine();
    text.moveCursor(16, 13);
    text.printText("Indicate card numbers:", LineBreak::Yes);
    text.newLine();
    if (const auto next = leapOfferedCards(game)) {
      return *next;
    }
  }
}

Step computerLeap(Game& game) {
  // A computer player leaps only with commons it may give. A refusal would be a fault in the
  // game, and refuse stops the program on it: the program ends with status 1 and one line naming
  // the player and the refusal. So the leap always comes back with the step that follows.
  return leapOfferedCards(game).value_or(Step::FinishExchange);
}

}  // namespace zoret::rules
