#include "display/piles.h"

#include "display/cards.h"
#include "display/glyphs.h"
#include "display/screen_map.h"
#include "game/card.h"
#include "game/game.h"

namespace zoret::display {

namespace {

constexpr int kEmptySlotAttribute = 2;
constexpr int kValueLabelAttribute = 14;
constexpr int kCaptionAttribute = 1;

void drawWholeLayout(Game& game) {
  GameState& state = game.state;
  DrawValues& d = game.draw;
  // Row by row from the top, so position 1 of every column is drawn first.
  for (int r = 1; r <= 6; ++r) {
    for (int c = 1; c <= kColumnCount; ++c) {
      d.drawX = state.slotX[c][r];
      d.drawY = state.slotY[c][r];
      const CardCode& card = state.layout[c][r];
      if (card.empty()) {
        // An empty slot is a black disc on the black pane.
        d.drawColor = kEmptySlotAttribute;
        drawLargeDisc(game);
      } else {
        d.drawColor = cardAttribute(card);
        drawLargeCardOfColumn(game, c);
        noteLayoutCard(game, c, r, card);
      }
    }
  }
}

// 3, 7, 16 and 36 under the four columns, and 80, the price of a zoret, to their right.
void drawValueLabels(Game& game) {
  const GameState& state = game.state;
  DrawValues& d = game.draw;
  d.drawColor = kValueLabelAttribute;
  d.drawY = state.slotY[1][6] + 35;
  d.drawX = state.slotX[1][6] + 14;
  drawNumberGlyph(game, 3);
  d.drawX = state.slotX[2][6] + 14;
  drawNumberGlyph(game, 7);
  d.drawX = state.slotX[3][6] + 10;
  drawNumberGlyph(game, 1);
  d.drawX += 8;
  drawNumberGlyph(game, 6);
  d.drawX = state.slotX[4][6] + 9;
  drawNumberGlyph(game, 3);
  d.drawX += 10;
  drawNumberGlyph(game, 6);
  d.drawX += 37;
  drawNumberGlyph(game, 8);
  d.drawX += 7;
  drawZeroGlyph(game);
}

// "ZORETS" down the right edge of the layout pane, one letter per row.
void drawCaption(Game& game) {
  platform::TextScreen& text = game.text();
  constexpr std::string_view kCaption = "ZORETS";
  text.setTextColor(kCaptionAttribute);
  for (int i = 1; i <= static_cast<int>(kCaption.size()); ++i) {
    text.moveCursor(19 + i, 78);
    text.printText(kCaption.substr(static_cast<std::size_t>(i - 1), 1), platform::LineBreak::Yes);
  }
}

// The whole layout with its value labels and caption, as the first picture of a game shows it.
// Kept out of line, so that a refresh that draws only the discard pile, or nothing, stays short.
[[gnu::noinline]] void drawLayoutInFull(Game& game) {
  drawWholeLayout(game);
  drawValueLabels(game);
  drawCaption(game);
}

}  // namespace

void drawLayoutColumn(Game& game, int column) {
  if (!game.drawing() || column < 1 || column > kColumnCount) {
    return;
  }
  const GameState& state = game.state;
  DrawValues& d = game.draw;
  for (int r = 6; r >= 1; --r) {
    const CardCode& card = state.layout[column][r];
    if (!card.empty()) {
      d.drawX = state.slotX[column][r];
      d.drawY = state.slotY[column][r];
      d.drawColor = cardAttribute(card);
      drawLargeCardOfColumn(game, column);
      noteLayoutCard(game, column, r, card);
    }
  }
}

void eraseExposedCard(Game& game, int column) {
  const GameState& state = game.state;
  if (!game.drawing() || column < 1 || column > kColumnCount) {
    return;
  }
  const int row = state.layoutHeight[static_cast<std::size_t>(column)];
  if (row < 1 || row > 6) {
    return;
  }
  DrawValues& d = game.draw;
  d.drawX = state.slotX[column][row];
  d.drawY = state.slotY[column][row];
  d.drawColor = kEmptySlotAttribute;
  drawLargeDisc(game);
}

void refreshPiles(Game& game) {
  if (game.drawing()) {
    drawDiscardPile(game);
    if (game.state.layoutFullRedraw) {
      drawLayoutInFull(game);
    }
  }
  // The full redraw is asked for once a game, and the request is met whether or not anything is
  // shown: a game played without drawing keeps the state of the drawn one.
  game.state.layoutFullRedraw = false;
}

}  // namespace zoret::display
