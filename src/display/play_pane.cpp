#include "display/play_pane.h"

#include <chrono>

#include "display/palette.h"
#include "game/game.h"

namespace zoret::display {

namespace {

// One phase of the blinking marker: on for this long, then off for as long.
constexpr std::chrono::milliseconds kBlinkPhase{300};
constexpr int kMarkerAttribute = 1;

void fillMarker(Game& game, int attribute) {
  game.screen().fillBox(320, 206, 328, 211, attribute);
}

}  // namespace

void waitKeyBlinking(Game& game, platform::Question question) {
  platform::Host& host = game.console.host();
  host.beginWait(platform::WaitKind::Blink, question);
  while (true) {
    if (auto key = host.takeKey()) {
      game.state.reply = *key;
      return;
    }
    fillMarker(game, kMarkerAttribute);
    host.waitForKey(platform::WaitKind::Blink, kBlinkPhase);
    fillMarker(game, kPlayPaneAttribute);
    host.waitForKey(platform::WaitKind::Blink, kBlinkPhase);
  }
}

void clearPlayPane(Game& game) {
  game.screen().fillBox(6, 70, 350, 222, kPlayPaneAttribute);
}

void clearPlayBody(Game& game) {
  game.screen().fillBox(6, 82, 350, 222, kPlayPaneAttribute);
}

PlayPaneClip::PlayPaneClip(Game& game) : game_(game) {
  game_.screen().setClip(6, 64, 350, 228);
}

PlayPaneClip::~PlayPaneClip() {
  game_.screen().clearClip();
}

void waitKey(Game& game, platform::Question question) {
  game.state.reply = game.console.waitKey(question);
}

void tryAgain(Game& game) {
  game.text().printText("Try again", platform::LineBreak::Yes);
  game.console.pauseSeconds(2);
  clearPlayBody(game);
}

}  // namespace zoret::display
