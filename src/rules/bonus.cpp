#include "rules/bonus.h"

#include <algorithm>

#include "display/cards.h"
#include "display/hand_pane.h"
#include "display/piles.h"
#include "display/play_pane.h"
#include "game/game.h"
#include "game/key_waits.h"
#include "rules/draw_flip_pass.h"

namespace zoret::rules {

namespace {

using platform::LineBreak;

// Takes the exposed card of column c into the hand, from the highest column down.
void takeFromColumn(Game& game, int c) {
  GameState& state = game.state;
  const int p = state.currentPlayer;
  int& height = state.layoutHeight[static_cast<std::size_t>(c)];
  if (height <= 0 || state.handCount[p] >= kHandSlots) {
    state.bonusPicked[static_cast<std::size_t>(c)].clear();
    return;
  }
  const CardCode card = state.layout[c][height];
  state.hand[p][++state.handCount[p]] = card;
  state.layout[c][height].clear();
  state.bonusPicked[static_cast<std::size_t>(c)] = cardKind(card);
  display::eraseExposedCard(game, c);
  game.console.pauseSeconds(1);
  --height;
}

// "You pick up the" and the pictures of the cards taken, or "You pick up a common" when the
// bonus could only be the common.
Step showPickUpLine(Game& game) {
  GameState& state = game.state;
  platform::TextScreen& text = game.text();
  const int t = state.targetColumn;
  text.moveCursor(20, 14);
  text.printText(state.pickUpPhrase);
  if (t == 1 || (t == 2 && state.bonusPicked[1].empty())) {
    text.printText(" a common", LineBreak::Yes);
  } else {
    text.printText(" the ");
    int k = 0;
    for (int c = std::min(t - 1, 3); c >= 1; --c) {
      const CardKind& kind = state.bonusPicked[static_cast<std::size_t>(c)];
      if (kind.empty()) {
        continue;
      }
      display::drawSmallCardOfKind(game, kind, 234 + 40 * k, 150, platform::CardPlace::PickedUp,
                                   k + 1);
      ++k;
    }
    text.newLine();
    if (!state.bonusPicked[0].empty()) {
      text.newLine();
      text.moveCursor(std::nullopt, 16);
      text.printText("and a common", LineBreak::Yes);
    }
  }
  if (state.humanPlays()) {
    state.shownHandPlayer = kHuman;
    display::redrawHandPane(game);
  }
  game.console.pauseSeconds(2);
  display::refreshPiles(game);
  return Step::FinishExchange;
}

}  // namespace

void checkBonusCombination(GameState& state) {
  state.bonusDue = 0;
  if (state.deckCount == 0 && state.targetColumn == 2) {
    return;
  }
  if (state.deckCount == 0 && state.layoutHeight[1] == 0 && state.targetColumn == 3) {
    return;
  }
  const CardLetter& first = state.offeredColour[1];
  const CardLetter& second = state.offeredColour[2];
  if (!first.empty() && !second.empty() && formBonusCombination(first[0], second[0])) {
    state.bonusDue = 1;
  }
}

void takeBonus(Game& game) {
  GameState& state = game.state;
  platform::TextScreen& text = game.text();
  const int p = state.currentPlayer;
  const int t = state.targetColumn;
  text.moveCursor(17, 14);
  if (state.humanPlays()) {
    text.printText("Taking bonus? ");
    waitKey(game, Question::Bonus);
    text.printText(state.reply, LineBreak::Yes);
    if (state.reply == "n") {
      return;
    }
  } else {
    text.printText("  Taking bonus", LineBreak::Yes);
  }
  state.bonusTakenThisTurn = 1;
  const int before = state.handCount[p];
  for (int c = std::min(t - 1, 3); c >= 1; --c) {
    takeFromColumn(game, c);
  }
  // The cards taken are the ones after those the hand held, the highest column's first.
  game.moves.note([&state, p, before] {
    return Move(p, MoveAction::Bonus)
        .moving(
            {state.hand[p].begin() + before + 1, state.hand[p].begin() + state.handCount[p] + 1},
            true);
  });
  // A hand has room for the whole pack, so the common always fits; the test only keeps the table
  // whole. Taking nothing from an empty deck leaves the deck as it is.
  if (state.deckCount == 0 || state.handCount[p] >= kHandSlots) {
    state.bonusPicked[0].clear();
    return;
  }
  state.hand[p][++state.handCount[p]] = state.deckTopCard;
  state.bonusPicked[0] = cardKind(state.deckTopCard);
  game.moves.note([&state, p] {
    return Move(p, MoveAction::BonusCommon).moving({state.deckTopCard}, state.humanPlays());
  });
  popDeck(game);
}

Step offerBonus(Game& game) {
  takeBonus(game);
  if (game.state.bonusTakenThisTurn != 1) {
    return Step::FinishExchange;
  }
  return showPickUpLine(game);
}

}  // namespace zoret::rules
