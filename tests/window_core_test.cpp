#include "platform/hosts/window_core.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace zoret::platform {
namespace {

using std::chrono::milliseconds;

// What the player does at the window, each press at a moment of a clock that moves only while
// the game sleeps, and what the window showed.
struct Player {
  void press(Key key, milliseconds at) { presses.emplace_back(at, std::move(key)); }

  std::deque<std::pair<milliseconds, Key>> presses;
  milliseconds time{0};
  int picturesShown = 0;
  int helpPageShown = -1;
};

// A backend for `player`: a sleep lasts until the next press or the timeout, whichever is first.
class PlayerBackend final : public WindowBackend {
 public:
  explicit PlayerBackend(Player& player) : player_(player) {}

  void takeEvents(WindowCore& core) override {
    while (!player_.presses.empty() && player_.presses.front().first <= player_.time) {
      core.pressKey(std::move(player_.presses.front().second));
      player_.presses.pop_front();
    }
  }
  void awaitEvents(WindowCore& core, std::optional<milliseconds> timeout) override {
    if (player_.presses.empty()) {
      if (!timeout) {
        ADD_FAILURE() << "a wait without a timeout, and the player presses nothing more";
        throw ProgramEnd{1};
      }
      player_.time += *timeout;
      return;
    }
    const milliseconds next = player_.presses.front().first;
    player_.time = timeout ? std::min(next, player_.time + *timeout) : next;
    takeEvents(core);
  }
  void show(const RgbImage&, const Overlay& overlay) override {
    ++player_.picturesShown;
    player_.helpPageShown = overlay.helpPage();
  }
  SteadyTime now() override { return SteadyTime{} + player_.time; }

 private:
  Player& player_;
};

struct Window {
  explicit Window(HelpPages help = {{"Keys"}, {"Cards"}})
      : host(screen, Overlay(std::move(help)), std::make_unique<PlayerBackend>(player)) {}

  Player player;
  Framebuffer screen;
  WindowCore host;
};

TEST(WindowCore, APauseRunsItsLengthUnlessAKeyEndsItAndTheKeyIsLeftForTheGame) {
  Window window;
  window.host.pause(milliseconds{2000});
  EXPECT_EQ(window.player.time, milliseconds{2000});
  window.player.press("k", milliseconds{2700});
  window.host.pause(milliseconds{3000});
  EXPECT_EQ(window.player.time, milliseconds{2700});
  EXPECT_EQ(window.host.takeKey(), "k");
  EXPECT_EQ(window.host.takeKey(), std::nullopt);
}

// The help holds the game where it was: a pause's time stands still while it is open, and no key
// pressed before it or while it is open reaches the game until it is closed.
TEST(WindowCore, TheHelpHoldsThePauseAndTheKeysUntilItIsClosed) {
  Window window;
  window.player.press(kHelpKey, milliseconds{500});
  window.player.press("x", milliseconds{1500});  // turns the help's page
  window.player.press(kEscapeKey, milliseconds{4000});
  window.host.pause(milliseconds{2000});
  EXPECT_EQ(window.player.time, milliseconds{5500});
  EXPECT_EQ(window.host.takeKey(), std::nullopt);

  window.player.press("a", milliseconds{5500});
  window.player.press(kHelpKey, milliseconds{5500});
  window.player.press(kEscapeKey, milliseconds{6000});
  EXPECT_EQ(window.host.takeKey(), std::nullopt);
  EXPECT_TRUE(window.host.overlay().helpOpen());
  EXPECT_TRUE(window.host.waitForKey(WaitKind::Key, std::nullopt));
  EXPECT_EQ(window.player.time, milliseconds{6000});
  EXPECT_EQ(window.host.takeKey(), "a");
}

// The picture goes to the window at a wait when the screen or the overlay changed, and at once
// when the player changed the overlay or the window lost its picture; the game's own drawing
// between waits is shown at its next wait.
TEST(WindowCore, ShowsThePictureOnlyWhenWhatItShowsChanged) {
  Window window;
  EXPECT_EQ(window.player.picturesShown, 1);
  EXPECT_FALSE(window.host.waitForKey(WaitKind::Blink, milliseconds{100}));
  EXPECT_FALSE(window.host.keyWaiting());
  EXPECT_EQ(window.player.picturesShown, 1);

  window.screen.fillBox(0, 0, 9, 9, 4);
  EXPECT_EQ(window.host.takeKey(), std::nullopt);
  EXPECT_EQ(window.player.picturesShown, 1);
  EXPECT_FALSE(window.host.waitForKey(WaitKind::Blink, milliseconds{100}));
  EXPECT_EQ(window.player.picturesShown, 2);

  window.player.press(kHelpKey, window.player.time);
  EXPECT_FALSE(window.host.keyWaiting());
  EXPECT_EQ(window.player.picturesShown, 3);
  EXPECT_EQ(window.player.helpPageShown, 0);

  window.host.repaint();
  EXPECT_FALSE(window.host.keyWaiting());
  EXPECT_EQ(window.player.picturesShown, 4);
}

TEST(WindowCore, KeysTypedAheadAreKeptUpToALimit) {
  Window window;
  for (int i = 0; i < 100; ++i) {
    window.player.press("a", milliseconds{0});
  }
  EXPECT_TRUE(window.host.keyWaiting());
  EXPECT_EQ(window.host.keysWaiting(), WindowCore::kMostKeysWaiting);
}

}  // namespace
}  // namespace zoret::platform
