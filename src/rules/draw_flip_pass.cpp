#include "rules/draw_flip_pass.h"

#include <algorithm>

#include "display/cards.h"
#include "display/hand_pane.h"
#include "display/piles.h"
#include "display/play_pane.h"
#include "display/screen_map.h"
#include "game/game.h"
#include "rules/refusal.h"

namespace zoret::rules {

namespace {

using platform::LineBreak;

// A refused draw, flip or pass goes back to the action prompt.
Step refuseAction(Game& game, int column, std::string_view message) {
  refuse(game, column, message);
  return Step::ActionPrompt;
}

void announce(Game& game, int row, int column, std::string_view name) {
  game.text().moveCursor(row, column);
  game.text().printText(name, LineBreak::Yes);
}

// The drawn card goes to the end of the hand and leaves the deck.
Step takeDeckTopCard(Game& game) {
  GameState& state = game.state;
  const int p = state.currentPlayer;
  // Mended: a hand never grows past its room; a player who somehow fills it keeps the card on
  // the deck and the turn simply ends. Nor is a card taken from an empty deck, where
  // deckTopCard still copies the last card drawn and taking it would make a second one.
  if (state.deckCount > 0 && state.handCount[p] < kHandSlots) {
    ++state.handCount[p];
    state.hand[p][state.handCount[p]] = state.deckTopCard;
    game.moves.note([&state, p] {
      return Move(p, MoveAction::Draw).moving({state.deckTopCard}, state.humanPlays());
    });
    popDeck(game);
  } else {
    game.moves.note([p] { return Move(p, MoveAction::Draw); });
  }
  if (state.humanPlays()) {
    state.shownHandPlayer = kHuman;
    display::redrawHandPane(game);
  }
  display::refreshPiles(game);
  game.console.pauseSeconds(2);
  return Step::EndTurn;
}

// The discard pile turns over into the deck, oldest discard first.
Step turnDiscardsOver(Game& game) {
  GameState& state = game.state;
  // Mended: the pile turns over only onto an empty deck; a deck that still held cards would
  // lose them under the discards.
  const int moved = state.deckCount == 0 ? std::min(state.discardCount, kPileCapacity) : 0;
  game.moves.note(
      [&state, moved] { return Move(state.currentPlayer, MoveAction::Flip).counting(moved); });
  if (state.deckCount == 0) {
    state.deckCount = std::min(state.discardCount, kPileCapacity);
    for (int i = 1; i <= state.deckCount; ++i) {
      state.deck[i] = state.discards[i];
      state.discards[i].clear();
    }
    state.discardCount = 0;
    state.deckTopCard = state.deck[1];
  }
  display::eraseDiscardPile(game);
  display::drawDeckPile(game);
  if (state.humanPlays()) {
    game.text().newLine();
    game.text().moveCursor(std::nullopt, 12);
    game.text().printText("OK, discard pack flipped", LineBreak::Yes);
    game.console.pauseSeconds(2);
  }
  display::refreshPiles(game);
  return Step::EndTurn;
}

}  // namespace

Step draw(Game& game) {
  GameState& state = game.state;
  announce(game, 12, 21, "Drawing");
  if (state.deckCount <= 0) {
    return refuseAction(game, 13, "No cards.  ");
  }
  if (state.exchangedThisTurn == 1) {
    game.text().newLine();
    return refuseAction(game, 12, "You can't. ");
  }
  if (state.handCount[kHuman] > 11) {
    game.text().newLine();
    return refuseAction(game, 5, "Sorry, your hand's full up. ");
  }
  game.text().moveCursor(20, 14);
  game.text().printTexts({state.pickUpPhrase, " a"}, LineBreak::Yes);
  game.draw.drawX = 225;
  game.draw.drawY = 149;
  game.draw.drawColor = cardAttribute(state.deckTopCard);
  display::drawSmallDisc(game);
  display::noteSmallCard(game, 225, 149, state.deckTopCard, 1, platform::CardPlace::PickedUp, 1);
  return takeDeckTopCard(game);
}

Step flip(Game& game) {
  const GameState& state = game.state;
  announce(game, 12, 21, "Flipping");
  if (state.discardCount <= 0) {
    return refuseAction(game, 13, "No cards.  ");
  }
  if (state.deckCount > 0 || state.exchangedThisTurn == 1) {
    return refuseAction(game, 12, "You can't.  ");
  }
  return turnDiscardsOver(game);
}

Step pass(Game& game) {
  const GameState& state = game.state;
  announce(game, 12, 21, "Passing");
  if (state.discardCount > 0 || state.deckCount > 0) {
    return refuseAction(game, 12, "You can't.  ");
  }
  game.moves.note([&state] { return Move(state.currentPlayer, MoveAction::Pass); });
  return Step::EndTurn;
}

Step computerDraw(Game& game) {
  announce(game, 18, 19, "Drawing");
  return takeDeckTopCard(game);
}

Step computerFlip(Game& game) {
  announce(game, 18, 19, "Flipping");
  return turnDiscardsOver(game);
}

void popDeck(Game& game) {
  GameState& state = game.state;
  // The cards under the top one move up a place, as one block; the last place keeps a copy.
  const int count = std::min(state.deckCount, kPileCapacity);
  if (count > 1) {
    std::copy(&state.deck[2], &state.deck[count] + 1, &state.deck[1]);
  }
  // Deliberate: after the last card is drawn deckTopCard keeps a copy of it; nothing reads it
  // while the deck is empty.
  state.deckTopCard = state.deck[1];
  if (state.deckCount == 0) {
    return;
  }
  --state.deckCount;
  display::drawDeckPile(game);
}

}  // namespace zoret::rules
