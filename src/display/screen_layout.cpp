#include "display/screen_layout.h"

#include <array>
#include <string_view>

#include "display/cards.h"
#include "display/glyphs.h"
#include "display/palette.h"
#include "display/screen_map.h"
#include "game/game.h"

namespace zoret::display {

namespace {

using platform::LineBreak;

constexpr int kTitleAttribute = 1;
constexpr int kHeadingAttribute = 13;

void drawPane(Game& game, int x1, int y1, int x2, int y2, int attribute) {
  game.screen().fillBox(x1, y1, x2, y2, attribute);
}

void printAt(Game& game, int row, int column, std::string_view text, LineBreak lineBreak) {
  game.text().moveCursor(row, column);
  game.text().printText(text, lineBreak);
}

void drawPanes(Game& game) {
  platform::TextScreen& text = game.text();
  drawPane(game, 356, 8, 632, 228, kLayoutPaneAttribute);
  text.setTextColor(kTitleAttribute);
  printAt(game, 1, 59, "LAYOUT", LineBreak::Yes);
  drawPane(game, 6, 8, 350, 53, kHandPaneAttribute);
  text.setTextColor(kTitleAttribute);
  printAt(game, 1, 19, "YOUR CARDS", LineBreak::Yes);
  drawPane(game, 6, 240, 632, 345, kHoldingsPaneAttribute);
  printAt(game, 30, 20, "PLAYERS' HOLDINGS", LineBreak::Yes);
  drawPane(game, 6, 64, 350, 228, kPlayPaneAttribute);
  printAt(game, 8, 22, "PLAY", LineBreak::Yes);
}

// The three bonus combinations as zoret emblems: an R disc with a B curve, an O disc with a T
// curve and a Y disc with a G curve.
void drawBonusCombinations(Game& game) {
  DrawValues& d = game.draw;
  game.text().setTextColor(kHeadingAttribute);
  printAt(game, 33, 3, "BONUS COMBINATIONS", LineBreak::Yes);
  for (int i = 1; i <= 5; i += 2) {
    d.drawX = (45 * i - 45) / 2 + 25;
    d.drawY = 267;
    d.drawColor2 = i + 2;
    d.drawColor = i + 3;
    // Deliberate: the Y disc of the third emblem has the green of the pane itself, so that
    // combination shows as a green curve alone.
    drawZoretEmblem(game);
  }
}

void drawTarget(Game& game) {
  printAt(game, 38, 3, " ZORET TARGET -", LineBreak::No);
  game.text().printNumber(static_cast<float>(game.state.targetZorets), LineBreak::No);
}

// One disc per player in the player's identity colour, with the player's number in black on it.
void drawIdentities(Game& game) {
  const GameState& state = game.state;
  DrawValues& d = game.draw;
  printAt(game, 33, 33, "IDENTITIES & SCORES", LineBreak::Yes);
  const int identityBaseX = state.playerCount == 3 ? 248 : 210;
  for (int p = 1; p <= state.playerCount && p <= kMaxPlayers; ++p) {
    d.drawX = 75 * p - 75 + identityBaseX;
    d.drawY = 272;
    d.drawColor = state.playerColourNumber[p] + 2;
    drawSmallDisc(game);
    noteSmallCard(game, d.drawX, d.drawY, state.playerColour[p], 1, platform::CardPlace::Identity,
                  p);
    d.drawX += 5;
    d.drawColor = 2;
    d.drawY = 275;
    drawNumberGlyph(game, p);
  }
}

void drawPileHeadingsAndActionCodes(Game& game) {
  platform::TextScreen& text = game.text();
  text.setTextColor(kHeadingAttribute);
  printAt(game, 33, 68, "DECK", LineBreak::Yes);
  printAt(game, 37, 66, "DISCARDS", LineBreak::Yes);
  text.setTextColor(kHeadingAttribute);
  printAt(game, 42, 3, "ACTION CODES:", LineBreak::No);
  constexpr std::array<std::string_view, 6> kCodes{"T rade", "B uy",  "L eap",
                                                   "D raw",  "F lip", "P ass"};
  for (std::string_view code : kCodes) {
    text.moveCursor(std::nullopt, text.cursorColumn() + 5);
    noteActionCode(game, 42, text.cursorColumn(), code);
    text.printText(code, LineBreak::No);
  }
}

}  // namespace

void drawScreenLayout(Game& game) {
  noteGameScreen(game);
  drawPanes(game);
  drawBonusCombinations(game);
  drawTarget(game);
  drawIdentities(game);
  drawPileHeadingsAndActionCodes(game);
}

}  // namespace zoret::display
