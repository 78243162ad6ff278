#include "rules/leap.h"

#include <cmath>
#include <optional>

#include "display/cards.h"
#include "display/play_pane.h"
#include "game/game.h"
#include "rules/acquisition.h"
#include "rules/action_input.h"
#include "rules/refusal.h"

namespace zoret::rules {

namespace {

using platform::LineBreak;

// The human's own questions: "Leaping" and the count, asked until it is 4 to 6 or 0.
// Deliberate: the count is asked again over itself, with no message; the old answer stands
// beside the question until the new one is typed over it.
std::optional<Step> askCount(Game& game) {
  GameState& state = game.state;
  platform::TextScreen& text = game.text();
  while (true) {
    text.moveCursor(12, 21);
    text.printText("Leaping", LineBreak::Yes);
    text.newLine();
    state.exchangeKind = "l";
    text.moveCursor(14, 13);
    const float count =
        game.console.inputNumber("With how many cards", platform::Question::CardCount);
    if (count == 0) {
      display::clearPlayBody(game);
      return Step::FinishExchange;
    }
    if (count >= 4 && count <= 6) {
      // 4.5 asks for four cards.
      state.cardCount = static_cast<int>(count);
      return std::nullopt;
    }
  }
}

// The commons named one by one, each looked at as it comes: the step that follows, or nothing
// when one was refused and the card numbers are to be given again.
std::optional<Step> leapOfferedCards(Game& game) {
  GameState& state = game.state;
  platform::TextScreen& text = game.text();
  const bool human = state.moveFound == 0;
  state.exchangeKind = "l";
  state.selectedCount = 0;
  text.moveCursor(human ? 18 : 13, 1);
  for (int i = 1; i <= state.cardCount && i <= kExchangeEntries; ++i) {
    if (human) {
      text.moveCursor(std::nullopt, 13);
      text.printNumber(static_cast<float>(i));
      state.offeredSlot[i] = game.console.inputNumber("- Card no.", platform::Question::CardNumber);
      if (state.offeredSlot[i] == 0) {
        display::clearPlayBody(game);
        return Step::FinishExchange;
      }
    }
    state.offeredCard[i] = slotCard(state, state.offeredSlot[i]);
    state.offeredKind[i] = cardKind(state.offeredCard[i]);
    if (!human && !state.offeredCard[i].empty()) {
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
    if (human) {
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
  platform::TextScreen& text = game.text();
  if (const auto cancelled = askCount(game)) {
    return *cancelled;
  }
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
  // A computer player leaps only with commons it may give; should a leap ever be refused, its
  // exchange simply ends with nothing changed, since it has no one to ask again.
  return leapOfferedCards(game).value_or(Step::FinishExchange);
}

}  // namespace zoret::rules
