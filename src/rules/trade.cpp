#include "rules/trade.h"

#include <optional>

#include "display/cards.h"
#include "game/game.h"
#include "game/questions.h"
#include "rules/acquisition.h"
#include "rules/action_input.h"
#include "rules/bonus.h"
#include "rules/refusal.h"

namespace zoret::rules {

namespace {

using platform::LineBreak;

// A computer player's trade is shown with the two cards it gives.
void showComputerTrade(Game& game) {
  const GameState& state = game.state;
  game.text().moveCursor(12, 15);
  game.text().printText("Trading", LineBreak::Yes);
  for (int i = 1; i <= 2; ++i) {
    display::drawSmallCardOfKind(game, state.offeredKind[i], 29 * i + 171, 86,
                                 platform::CardPlace::PlayPane, i);
  }
}

// "JOKER USED" in the player's identity colour, on the row below.
void announceJoker(Game& game) {
  GameState& state = game.state;
  platform::TextScreen& text = game.text();
  state.jokerUsed = 1;
  game.moves.note([&state] { return Move(state.currentPlayer, MoveAction::Joker); });
  text.newLine();
  text.setTextColor(state.playerColourNumber[state.currentPlayer] + 2);
  text.moveCursor(std::nullopt, 17);
  text.printText("JOKER USED", LineBreak::Yes);
  text.setTextColor(1);
}

// The trade from the naming of its cards on: the step that follows, or nothing when it was
// refused and the cards are to be named again.
std::optional<Step> tradeOfferedCards(Game& game) {
  GameState& state = game.state;
  const int p = state.currentPlayer;
  state.exchangeKind = "t";
  // Card 1 is looked at in full before card 2: "9,0" with an empty slot 9 is "No card.  ",
  // "0,9" a cancel.
  for (int i = 1; i <= 2; ++i) {
    state.offeredCard[i] = slotCard(state, state.offeredSlot[i]);
    if (state.offeredSlot[i] == 0) {
      return cancelAction(game);
    }
    state.offeredKind[i] = cardKind(state.offeredCard[i]);
    state.offeredColour[i] = cardColour(state.offeredCard[i]);
    if (state.offeredCard[i].empty()) {
      refuse(game, 13, "No card.  ");
      return std::nullopt;
    }
    state.offeredValue[i] = cardValue(state.offeredCard[i]);
    if (state.offeredValue[i] >= state.offeredValue[i - 1]) {
      state.exchangeLevelValue = state.offeredValue[i];
    }
  }
  if (state.moveFound) {
    showComputerTrade(game);
  }
  // Naming the same slot twice always fails here.
  if (cardClass(state.offeredCard[1]) == cardClass(state.offeredCard[2])) {
    refuse(game, 12, "Wrong match.  ");
    return std::nullopt;
  }
  if (state.offeredValue[1] != state.offeredValue[2]) {
    const bool common = state.offeredValue[1] == 1 || state.offeredValue[2] == 1;
    const std::string& own = state.playerColour[p];
    const bool joker = state.offeredColour[2] == own || state.offeredColour[1] == own;
    if (common || !joker) {
      refuse(game, 11, "Wrong values.  ");
      return std::nullopt;
    }
    announceJoker(game);
  }
  state.selectedCount = 2;
  state.bonusDue = 0;
  columnForTradeValue(state, state.exchangeLevelValue);
  if (state.exchangeLevelValue == kZoretLevel) {
    acquireCard(game);
  } else {
    checkColumnStocked(game);
  }
  // After "Nothing there" no bonus is due either.
  if (state.jokerUsed == 1 || state.bonusDue == 0) {
    return Step::FinishExchange;
  }
  state.bonusDue = 0;
  return offerBonus(game);
}

}  // namespace

Step trade(Game& game) {
  GameState& state = game.state;
  platform::TextScreen& text = game.text();
  text.moveCursor(12, 21);
  text.printText("Trading", LineBreak::Yes);
  while (true) {
    text.moveCursor(14, 13);
    const auto slots =
        game.console.inputNumbers("Which 2 cards", 2, questionId(Question::TradeCards));
    state.offeredSlot[1] = slots[0];
    state.offeredSlot[2] = slots[1];
    if (const auto next = tradeOfferedCards(game)) {
      return *next;
    }
  }
}

Step computerTrade(Game& game) {
  // A computer player names only cards it may trade. A refusal would be a fault in the game, and
  // refuse stops the program on it: the program ends with status 1 and one line naming the
  // player and the refusal. So the trade always comes back with the step that follows.
  return tradeOfferedCards(game).value_or(Step::FinishExchange);
}

}  // namespace zoret::rules
