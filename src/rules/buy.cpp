#include "rules/buy.h"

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

constexpr int kZoretPrice = 80;

// The number of cards a typed count asks for (3.5 asks for three), 0 for none at all.
int cardsAskedFor(float count) {
  if (!std::isfinite(count) || count < 1) {
    return 0;
  }
  return count >= kExchangeEntries + 1 ? kExchangeEntries + 1 : static_cast<int>(count);
}

// The rank bought: the highest whose price the total reaches.
void setPrice(GameState& state) {
  const int total = state.offeredTotal;
  state.exchangeLevelValue = 0;
  if (total >= kZoretPrice) {
    state.targetColumn = 0;
    state.purchasePrice = kZoretPrice;
    state.exchangeLevelValue = kZoretLevel;
  } else if (total >= 36) {
    state.targetColumn = 4;
    state.purchasePrice = 36;
  } else if (total >= 16) {
    state.targetColumn = 3;
    state.purchasePrice = 16;
  } else if (total >= 7) {
    state.targetColumn = 2;
    state.purchasePrice = 7;
  } else {
    state.targetColumn = 1;
    state.purchasePrice = 3;
  }
}

// A computer player's purchase is shown with the cards it gives.
void showComputerPurchase(Game& game) {
  const GameState& state = game.state;
  game.text().moveCursor(12, 10);
  game.text().printText("Buying with", LineBreak::Yes);
  // Mended: from the seventh card on the pictures reach past the PLAY pane's right edge, where
  // nothing would ever erase them; they are cut off at the edge.
  const display::PlayPaneClip clip(game);
  for (int j = 1; j <= state.cardCount && j <= kExchangeEntries; ++j) {
    display::drawSmallCardOfKind(game, state.offeredKind[j], 29 * j + 151, 86,
                                 platform::CardPlace::PlayPane, j);
  }
}

// The purchase from its price on: the step that follows, or nothing when it was refused and the
// card numbers are to be given again.
std::optional<Step> buyOfferedCards(Game& game) {
  GameState& state = game.state;
  state.exchangeKind = "b";
  if (state.offeredTotal < 3) {
    // Only a computer player's cards can come here so short; its exchange ends.
    return std::nullopt;
  }
  setPrice(state);
  for (int i = 1; i <= state.selectedCount; ++i) {
    if (state.offeredValue[i] == state.purchasePrice) {
      refuse(game, 12, "Not enough.  ");
      return std::nullopt;
    }
  }
  if (state.moveFound) {
    showComputerPurchase(game);
  }
  if (state.exchangeLevelValue == kZoretLevel) {
    acquireCard(game);
  } else {
    checkColumnStocked(game);
  }
  return Step::FinishExchange;
}

}  // namespace

void readPurchaseCard(Game& game, int i) {
  GameState& state = game.state;
  state.offeredCard[i] = slotCard(state, state.offeredSlot[i]);
  if (state.offeredSlot[i] == 0) {
    return;
  }
  // Mended: a slot named twice would be counted twice and given up once, and the hand would lose
  // count of its cards. Slots are compared as the numbers name them (2 and 2.4 both name slot
  // 2), and the second naming holds no card.
  const int slot = slotNumber(state, state.offeredSlot[i]);
  for (int j = 1; j < i; ++j) {
    if (slot != 0 && slotNumber(state, state.offeredSlot[j]) == slot) {
      state.offeredCard[i].clear();
    }
  }
  state.offeredKind[i] = cardKind(state.offeredCard[i]);
  if (state.offeredCard[i].empty()) {
    refuse(game, 13, "No card", RefusalEnd::NextRow);
    return;
  }
  state.offeredValue[i] = cardValue(state.offeredCard[i]);
  state.offeredTotal += state.offeredValue[i];
  ++state.selectedCount;
}

Step buy(Game& game) {
  GameState& state = game.state;
  platform::TextScreen& text = game.text();
  const std::optional<float> count =
      askCardCount(game, "Buying", CountHeading::Once, [](const GameState& asked, float typed) {
        // Mended: more cards than the exchange lists hold, or than the hand holds, can never
        // make a purchase; such a count is asked again like one below 3.
        const int cards = cardsAskedFor(typed);
        return typed >= 3 && cards <= kExchangeEntries &&
               cards <= asked.handCount[asked.currentPlayer];
      });
  if (!count) {
    return Step::FinishExchange;
  }
  state.cardCount = cardsAskedFor(*count);
  while (true) {
    text.moveCursor(16, 13);
    text.printText("Indicate card numbers:", LineBreak::Yes);
    text.newLine();
    for (int i = 1; i <= state.cardCount; ++i) {
      text.moveCursor(std::nullopt, 13);
      text.printNumber(static_cast<float>(i));
      state.offeredSlot[i] =
          game.console.inputNumber("- Card no.", questionId(Question::CardNumber));
      if (state.offeredSlot[i] == 0) {
        display::clearPlayBody(game);
        return cancelAction(game);
      }
    }
    state.offeredTotal = 0;
    state.selectedCount = 0;
    bool noCard = false;
    for (int i = 1; i <= state.cardCount && !noCard; ++i) {
      readPurchaseCard(game, i);
      noCard = state.offeredCard[i].empty();
    }
    if (noCard) {
      continue;
    }
    if (state.offeredTotal < 3) {
      refuse(game, 12, "Not enough.  ");
      continue;
    }
    if (const auto next = buyOfferedCards(game)) {
      return *next;
    }
  }
}

Step computerBuy(Game& game) {
  // A computer player offers only purchases it may make. A refusal would be a fault in the game,
  // and refuse stops the program on it: the program ends with status 1 and one line naming the
  // player and the refusal. Only a total below 3, which the human's own questions refuse before
  // this point, ends the exchange here with nothing changed.
  return buyOfferedCards(game).value_or(Step::FinishExchange);
}

}  // namespace zoret::rules
