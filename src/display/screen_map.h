#pragma once

#include "game/card.h"
#include "platform/screen/screen_map.h"

namespace zoret {
struct Game;
}

namespace zoret::display {

// The display notes each card picture it draws, and the action codes of the game screen, in
// game.shown; screenMap() hands a window the pictures that the screen still shows. A game played
// without drawing notes nothing.

// What the screen shows now: the card pictures noted since the game screen was drawn, less those
// that have since been drawn over, erased or cleared away; none at all while the game screen is
// not up. It is made when a window asks, so the game pays for it only then.
platform::ScreenMap screenMap(const Game& game);

// The small card picture just drawn with its origin at (x, y), of this card (a card code, or
// only its colour letter and rank initial) and value. A picture of the PLAY pane that does not
// lie wholly inside the pane, where its drawing is cut off, is not noted.
void noteSmallCard(Game& game, int x, int y, const CardCode& card, int value,
                   platform::CardPlace place, int number, int player = 0);
// The large picture of layout column c, row r, just drawn.
void noteLayoutCard(Game& game, int column, int row, const CardCode& card);
// The game screen drawn afresh: everything noted before is gone, and the PLAY pane and the
// ACTION CODES row are there.
void noteGameScreen(Game& game);
void noteActionCode(Game& game, int row, int column, std::string_view text);
// The rectangle refilled: the pictures inside it are gone.
void forgetCardsIn(Game& game, const platform::ScreenArea& area);

}  // namespace zoret::display
