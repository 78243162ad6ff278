#include "display/hand_pane.h"

#include <algorithm>

#include "display/cards.h"
#include "display/glyphs.h"
#include "display/palette.h"
#include "display/screen_map.h"
#include "game/card.h"
#include "game/game.h"

namespace zoret::display {

namespace {

constexpr int kSlotNumberAttribute = 1;

}  // namespace

void redrawHandPane(Game& game) {
  GameState& state = game.state;
  DrawValues& d = game.draw;
  // The pane only shows the hand; a game played without drawing skips it.
  if (!game.drawing()) {
    return;
  }
  game.screen().fillBox(6, 8, 350, 53, kHandPaneAttribute);
  forgetCardsIn(game, {6, 8, 350, 53});
  const int p = state.shownHandPlayer;
  if (p < 1 || p > kMaxPlayers) {
    return;
  }
  const int shown = std::min(state.handCount[p], kHandPaneSlots);
  for (int i = 1; i <= shown; ++i) {
    d.drawX = 29 * i - 19;
    d.drawY = 12;
    d.drawCardCode = state.hand[p][i];
    d.drawCardValue = cardValue(d.drawCardCode);
    drawSmallCard(game);
    noteSmallCard(game, 29 * i - 19, 12, d.drawCardCode, d.drawCardValue,
                  platform::CardPlace::HandSlot, i, p);
    // The number goes six pixels right of where the card left the origin, so it sits one pixel
    // further left under a TR, QA or VI.
    d.drawColor = kSlotNumberAttribute;
    d.drawX += 6;
    d.drawY = 30;
    drawNumberGlyph(game, i);
  }
}

}  // namespace zoret::display
