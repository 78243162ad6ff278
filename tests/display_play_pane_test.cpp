#include "display/play_pane.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "game/key_waits.h"
#include "support/pixel_rows.h"
#include "support/test_game.h"

namespace zoret::display {
namespace {

using testing::countPixels;
using testing::TestGame;

constexpr int kPlayPane = 10;
constexpr int kMarker = 1;
constexpr int kElsewhere = 9;
constexpr int kScreenPixels = platform::kScreenWidth * platform::kScreenHeight;

// A host whose key arrives after one full blink, so the marker goes on and off once. At every
// blink phase it notes how many marker-white pixels the screen shows, and where.
class OneBlinkHost : public platform::MachineHost {
 public:
  explicit OneBlinkHost(const platform::Framebuffer& screen) : screen_(screen) {}

  std::optional<platform::Key> takeKey() override {
    if (phases.size() < 2 || taken_) {
      return std::nullopt;
    }
    taken_ = true;
    return "k";
  }
  bool keyWaiting() override { return false; }
  void beginWait(platform::WaitKind, platform::QuestionId) override {}
  bool waitForKey(platform::WaitKind, std::optional<std::chrono::milliseconds>) override {
    phases.push_back(
        {countPixels(screen_, kMarker), countPixels(screen_, kMarker, 320, 206, 328, 211)});
    return false;
  }
  // Nothing here takes time.
  platform::SteadyTime now() override { return {}; }
  double secondsSinceMidnight() override { return 0; }

  struct Phase {
    int white;
    int whiteInMarker;
    friend bool operator==(const Phase&, const Phase&) = default;
  };
  std::vector<Phase> phases;

 private:
  const platform::Framebuffer& screen_;
  bool taken_ = false;
};

TEST(WaitKeyBlinking, MarkerBlinksOnceAndIsLeftErased) {
  platform::Framebuffer screen;
  OneBlinkHost host(screen);
  platform::Console console(screen, host);
  Game game(console);
  screen.fillBox(6, 64, 350, 228, kPlayPane);
  waitKeyBlinking(game, kKeyWaitMarker);
  const std::vector<OneBlinkHost::Phase> expected{{9 * 6, 9 * 6}, {0, 0}};
  EXPECT_EQ(host.phases, expected);
  EXPECT_EQ(game.state.reply, "k");
  EXPECT_EQ(countPixels(screen, kPlayPane), 345 * 165);
}

TEST(WaitKeyBlinking, KeyAlreadyWaitingReturnsAtOnceAndDrawsNothing) {
  TestGame t("x");
  t.screen.clear(kElsewhere);
  waitKeyBlinking(t.game, kKeyWaitMarker);
  EXPECT_EQ(t.game.state.reply, "x");
  EXPECT_EQ(countPixels(t.screen, kElsewhere), kScreenPixels);
}

struct ClearCase {
  void (*clear)(Game&);
  int top;  // the refill runs from x = 6 to 350 and down to y = 222
};

TEST(PlayPane, ClearingRefillsItsRectangleAndTheStripsBesideIt) {
  for (const ClearCase& c : {ClearCase{clearPlayPane, 70}, ClearCase{clearPlayBody, 82}}) {
    TestGame t;
    t.screen.clear(kElsewhere);
    c.clear(t.game);
    const int area = 345 * (222 - c.top + 1);
    EXPECT_EQ(countPixels(t.screen, kPlayPane, 6, c.top, 350, 222), area) << c.top;
    // The left margin beside it and the gap below the pane get the screen's own colour, the
    // pane's lower rim its colour; nothing else is touched.
    const int margin = 6 * (231 - c.top + 1);
    const int rim = 345 * 6;
    const int gap = 345 * 3;
    EXPECT_EQ(countPixels(t.screen, 0, 0, c.top, 5, 231), margin) << c.top;
    EXPECT_EQ(countPixels(t.screen, kPlayPane, 6, 223, 350, 228), rim) << c.top;
    EXPECT_EQ(countPixels(t.screen, 0, 6, 229, 350, 231), gap) << c.top;
    EXPECT_EQ(countPixels(t.screen, kElsewhere), kScreenPixels - area - margin - rim - gap)
        << c.top;
  }
}

}  // namespace
}  // namespace zoret::display
