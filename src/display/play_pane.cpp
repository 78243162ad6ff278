#include "display/play_pane.h"

#include <array>
#include <charconv>
#include <chrono>
#include <string_view>

#include "display/palette.h"
#include "display/screen_map.h"
#include "game/game.h"
#include "platform/screen/framebuffer.h"
#include "platform/screen/number_format.h"

namespace zoret::display {

namespace {

// The screen outside the panes.
constexpr int kScreenBackgroundAttribute = 0;

// A count as its digits, without building a string.
class Digits {
 public:
  explicit Digits(int value) {
    end_ = std::to_chars(text_.data(), text_.data() + text_.size(), value).ptr;
  }
  std::string_view view() const {
    return {text_.data(), static_cast<std::size_t>(end_ - text_.data())};
  }

 private:
  std::array<char, 12> text_{};
  char* end_ = nullptr;
};

// Mended: some of the pane's own words stand partly outside what its clearings refill. A text
// at column 1 ("Try again" after a purchase's "No card", "Redo from start" and the question
// asked again after it) starts in the screen's left margin, and the ninth and tenth card numbers
// of a purchase push a refusal, "Nothing there" or a zoret's words onto the pane's lower rim and
// below the pane. Nothing else ever draws there, so each clearing gives those strips back the
// colours of the game screen, from the clearing's top down, and no piece of the words is left
// for the rest of the game.
//
// The pane from `top` down, with the margin beside it, its lower rim and the gap below it: each
// row of the pane and its rim is the margin and the pane side by side, written in one pass.
void refillPlayPaneFrom(Game& game, int top) {
  constexpr std::array<platform::Framebuffer::Band, 2> kMarginAndPane{
      {{5, kScreenBackgroundAttribute}, {350, kPlayPaneAttribute}}};
  game.screen().fillBands(0, top, 228, kMarginAndPane);
  game.screen().fillBox(0, 229, 350, 231, kScreenBackgroundAttribute);
  forgetCardsIn(game, {0, top, 350, 231});
}

}  // namespace

void clearPlayPane(Game& game) {
  if (!game.drawing()) {
    return;
  }
  refillPlayPaneFrom(game, 70);
}

void clearPlayBody(Game& game) {
  if (!game.drawing()) {
    return;
  }
  refillPlayPaneFrom(game, 82);
}

PlayPaneClip::PlayPaneClip(Game& game) : game_(game) {
  game_.screen().setClip(6, 64, 350, 228);
}

PlayPaneClip::~PlayPaneClip() {
  game_.screen().clearClip();
}

void printComputerBanner(Game& game, int player, int cards) {
  if (!game.drawing()) {
    return;
  }
  platform::TextScreen& text = game.text();
  text.printTexts({"Player", platform::formatNumber(static_cast<float>(player)), " (",
                   Digits(cards).view(), " Cards)"});
  // Mended: the banner is printed again over the last one when the player goes on, and a hand
  // that has dropped from ten cards to nine makes it one cell shorter; that cell goes back to
  // the PLAY pane's colour, so no stray bracket is left behind.
  const int left = platform::kCellSize * (text.cursorColumn() - 1);
  const int top = platform::kCellSize * (text.cursorRow() - 1);
  game.screen().fillBox(left, top, left + platform::kCellSize - 1, top + platform::kCellSize - 1,
                        kPlayPaneAttribute);
}

void printComputersTurn(Game& game, int player) {
  if (!game.drawing()) {
    return;
  }
  game.text().printTexts({"Player ", Digits(player).view(), "'s turn"});
}

}  // namespace zoret::display
