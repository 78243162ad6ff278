/*
 * Announces a won zoret, counts it for currentPlayer and draws its emblem. The emblem's place and
 * colours reach drawZoretEmblem through game.draw, so they are set just before that call.
 */
#include "rules/zoret_award.h"

#include "display/cards.h"
#include "game/game.h"

namespace zoret::rules {

namespace {

constexpr int kEmblemAttribute = 1;
constexpr int kEmblemCurveAttribute = 2;

}  // namespace

int zoretEmblemX(int player, int k, int targetZorets, int playerCount) {
  const int threePlayerShift = playerCount == 3 ? 38 : 0;
  // The middle of the row does not depend on targetZorets. For player 1 of 4, a target of 3 gives
  // x = 190, 204 and 218, and a target of 2 gives 197 and 211, both centred on 204.
  return 75 * (player - 1) + 14 * k + 197 - 7 * targetZorets + threePlayerShift;
}

void announceZoret(Game& game) {
  GameState& state = game.state;
  platform::TextScreen& text = game.text();
  const int p = state.currentPlayer;
  text.newLine();
  text.moveCursor(std::nullopt, 9);
  text.printText(state.humanPlays() ? "Well done - " : "   I've got ");
  // The word is chosen before the zoret is counted.
  const bool first = state.zoretsHeld[p] == 0;
  text.printText(first ? "a" : "another");
  text.printText(" Zoret!");
  if (first) {
    // Deliberate: only a first zoret leaves an empty row below its line.
    text.printText("   ", platform::LineBreak::Yes);
  }
  game.console.pauseSeconds(2);
  text.newLine();
  // The new count is also the emblem's place in the row.
  const int z = ++state.zoretsHeld[p];
  DrawValues& d = game.draw;
  d.drawX = zoretEmblemX(p, z, state.targetZorets, state.playerCount);
  d.drawY = kZoretEmblemY;
  d.drawColor = kEmblemAttribute;
  d.drawColor2 = kEmblemCurveAttribute;
  display::drawZoretEmblem(game);
}

}  // namespace zoret::rules
