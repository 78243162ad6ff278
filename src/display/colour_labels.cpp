#include "display/colour_labels.h"

#include "display/palette.h"
#include "game/game.h"

namespace zoret::display {

namespace {

constexpr int kFirstCardAttribute = 3;
constexpr int kLastCardAttribute = 8;
constexpr char kLetters[] = "BRTOGY";
constexpr int kShownHandSlots = 12;

// The game screen is up when its four panes are there, corner to corner.
bool gameScreenShown(const platform::Framebuffer& screen) {
  return screen.pixel(6, 8) == kHandPaneAttribute && screen.pixel(350, 53) == kHandPaneAttribute &&
         screen.pixel(356, 8) == kLayoutPaneAttribute &&
         screen.pixel(632, 228) == kLayoutPaneAttribute &&
         screen.pixel(6, 64) == kPlayPaneAttribute &&
         screen.pixel(350, 228) == kPlayPaneAttribute &&
         screen.pixel(6, 345) == kHoldingsPaneAttribute &&
         screen.pixel(632, 345) == kHoldingsPaneAttribute;
}

// The letter of the card whose disc covers (sampleX, sampleY), a point of the disc that no rank
// symbol reaches; nothing when no card's colour is there (an empty slot, the bare pane).
void addLabel(const platform::Framebuffer& screen, int sampleX, int sampleY, int labelX, int labelY,
              std::vector<platform::ColourLabel>& labels) {
  const int attribute = screen.pixel(sampleX, sampleY);
  if (attribute < kFirstCardAttribute || attribute > kLastCardAttribute) {
    return;
  }
  labels.push_back({labelX, labelY, kLetters[attribute - kFirstCardAttribute]});
}

}  // namespace

std::vector<platform::ColourLabel> colourLabels(const Game& game) {
  const platform::Framebuffer& screen = game.console.screen();
  std::vector<platform::ColourLabel> labels;
  if (!gameScreenShown(screen)) {
    return labels;
  }
  const GameState& state = game.state;
  // Hand slot i: a small disc at (29i - 19, 12), the letter on its middle.
  for (int i = 1; i <= kShownHandSlots; ++i) {
    const int x = 29 * i - 19;
    addLabel(screen, x + 4, 16, x + 5, 14, labels);
  }
  // Layout slots: large discs, the letter on the middle.
  for (int c = 1; c <= kColumnCount; ++c) {
    for (int r = 1; r <= 6; ++r) {
      const int x = state.slotX[c][r];
      const int y = state.slotY[c][r];
      addLabel(screen, x + 8, y + 6, x + 13, y + 8, labels);
    }
  }
  // Identity discs at y = 272, with the player's number on them: the letter goes beside.
  const int identityBaseX = state.playerCount == 3 ? 248 : 210;
  for (int p = 1; p <= state.playerCount && p <= kMaxPlayers; ++p) {
    const int x = 75 * p - 75 + identityBaseX;
    addLabel(screen, x + 2, 276, x + 19, 274, labels);
  }
  return labels;
}

}  // namespace zoret::display
