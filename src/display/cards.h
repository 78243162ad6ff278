#pragma once

#include <span>

#include "game/card.h"
#include "platform/screen/screen_map.h"
#include "platform/screen/stroke.h"

namespace zoret {
struct Game;
}

namespace zoret::display {

// Cards are coloured discs with a black rank symbol: none for a common, two arms for BI, three
// for TR, four for QA, five for VI. Every shape reads the drawing values of game.draw; the small
// TR, QA and VI shapes leave the origin one pixel left and one down.

// drawCardCode's colour and drawCardValue's symbol as a small disc; value 80 draws nothing.
void drawSmallCard(Game& game);
// The card of this kind (colour letter and rank initial) as a small disc with its origin at
// (x, y): how the cards an action names are shown in the PLAY pane, at `place` and `number` of
// the screen's map.
void drawSmallCardOfKind(Game& game, const CardKind& kind, int x, int y, platform::CardPlace place,
                         int number);
void drawSmallDisc(Game& game);

void drawLargeDisc(Game& game);
// The large picture of layout column 1 (BI) to 4 (VI).
void drawLargeCardOfColumn(Game& game, int column);

// A large disc in drawColor split by an S-shaped curve, its right half in drawColor2.
void drawZoretEmblem(Game& game);

// Every shape of the cards, for the tests that compare them with their strokes.
std::span<const platform::Shape> cardShapes();

// One face-down card with its top-left corner at (x, y).
void drawCardBack(Game& game, int x, int y);
// The DECK pile from deckCount, cleared first.
void drawDeckPile(Game& game);
// The DISCARDS strip back to the pane's colour, when the pile is flipped into the deck.
void eraseDiscardPile(Game& game);
// The DISCARDS pile from discardCount, drawn over what is there.
void drawDiscardPile(Game& game);

}  // namespace zoret::display
