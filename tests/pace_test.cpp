#include "platform/hosts/pace.h"
#include "game/questions.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string_view>
#include <vector>

#include "display/palette.h"
#include "flow/program.h"
#include "game/game.h"
#include "platform/hosts/console.h"
#include "platform/hosts/replay_host.h"
#include "platform/hosts/window_core.h"
#include "platform/session/recording.h"
#include "support/run_zoret.h"

namespace zoret::platform {
namespace {

using std::chrono::milliseconds;

TEST(Pace, GoesRoundItsThreeSettingsWithTheirNames) {
  EXPECT_EQ(nextPace(Pace::AsMade), Pace::Quick);
  EXPECT_EQ(nextPace(Pace::Quick), Pace::None);
  EXPECT_EQ(nextPace(Pace::None), Pace::AsMade);
  EXPECT_EQ(paceName(Pace::AsMade), "as made");
  EXPECT_EQ(paceName(Pace::Quick), "quick");
  EXPECT_EQ(paceName(Pace::None), "none");
  EXPECT_EQ(paceOfOption("made"), Pace::AsMade);
  EXPECT_EQ(paceOfOption("quick"), Pace::Quick);
  EXPECT_EQ(paceOfOption("none"), Pace::None);
  for (const char* word : {"", "as made", "Quick", "fast", "nones"}) {
    EXPECT_FALSE(paceOfOption(word).has_value()) << word;
  }
}

TEST(Pace, ScalesTheGamesTimeToAQuarterOrToNothing) {
  struct Case {
    int length;
    int asMade;
    int quick;
  };
  for (const Case c : {Case{1000, 1000, 250}, Case{2000, 2000, 500}, Case{3000, 3000, 750},
                       Case{150, 150, 38}, Case{0, 0, 0}, Case{-5, 0, 0}}) {
    EXPECT_EQ(atPace(milliseconds{c.length}, Pace::AsMade), milliseconds{c.asMade}) << c.length;
    EXPECT_EQ(atPace(milliseconds{c.length}, Pace::Quick), milliseconds{c.quick}) << c.length;
    EXPECT_EQ(atPace(milliseconds{c.length}, Pace::None), milliseconds{0}) << c.length;
  }
}

// A clock that moves only when told, and a pause waited out on it the way a window waits: it
// sleeps for the real time left, or less when the player does something, and counts what passed
// at the pace of that moment.
struct FakeClock {
  milliseconds now{0};
};

// Waits out `pause` on the clock, the player changing the pace at the given moments; returns
// when it ended.
milliseconds waitOut(FakeClock& clock, PauseAtPace pause, Pace pace,
                     std::vector<std::pair<milliseconds, Pace>> changes = {}) {
  while (!pause.over(pace)) {
    milliseconds sleep = std::chrono::ceil<milliseconds>(pause.realTimeLeft(pace));
    if (!changes.empty() && changes.front().first < clock.now + sleep) {
      sleep = changes.front().first - clock.now;
    }
    clock.now += sleep;
    pause.spend(sleep, pace);
    if (!changes.empty() && changes.front().first == clock.now) {
      pace = changes.front().second;
      changes.erase(changes.begin());
    }
  }
  return clock.now;
}

TEST(PauseAtPace, EndsAfterItsTimeAtThePaceOfEachMoment) {
  FakeClock clock;
  EXPECT_EQ(waitOut(clock, PauseAtPace(milliseconds{2000}), Pace::AsMade), milliseconds{2000});
  clock = {};
  EXPECT_EQ(waitOut(clock, PauseAtPace(milliseconds{2000}), Pace::Quick), milliseconds{500});
  clock = {};
  EXPECT_EQ(waitOut(clock, PauseAtPace(milliseconds{2000}), Pace::None), milliseconds{0});

  // Half of a pause as made, then quick: a quarter of the other half.
  clock = {};
  EXPECT_EQ(waitOut(clock, PauseAtPace(milliseconds{2000}), Pace::AsMade,
                    {{milliseconds{1000}, Pace::Quick}}),
            milliseconds{1250});
  // Quick, then as made after 100 ms (400 ms of the pause spent): the other 1600 ms in full.
  clock = {};
  EXPECT_EQ(waitOut(clock, PauseAtPace(milliseconds{2000}), Pace::Quick,
                    {{milliseconds{100}, Pace::AsMade}}),
            milliseconds{1700});
  // Switched to none, the pause ends at once.
  clock = {};
  EXPECT_EQ(waitOut(clock, PauseAtPace(milliseconds{3000}), Pace::AsMade,
                    {{milliseconds{700}, Pace::None}}),
            milliseconds{700});
}

// What is left of a pause at a quick pace is rounded up, so that no pause is over by the
// rounding alone before its time is spent.
TEST(PauseAtPace, AQuickPaceRoundsWhatIsLeftUp) {
  using Duration = PauseAtPace::Duration;
  PauseAtPace pause(Duration{5});
  EXPECT_EQ(pause.realTimeLeft(Pace::Quick), Duration{2});
  pause.spend(Duration{1}, Pace::Quick);
  EXPECT_EQ(pause.realTimeLeft(Pace::Quick), Duration{1});
  EXPECT_FALSE(pause.over(Pace::Quick));
  pause.spend(Duration{1}, Pace::Quick);
  EXPECT_TRUE(pause.over(Pace::Quick));
}

TEST(PauseAtPace, TimeSpentBeyondThePauseOrBackwardsChangesNothing) {
  PauseAtPace pause(milliseconds{1000});
  pause.spend(milliseconds{-300}, Pace::AsMade);
  EXPECT_EQ(pause.realTimeLeft(Pace::AsMade), milliseconds{1000});
  pause.spend(milliseconds{5000}, Pace::Quick);
  EXPECT_TRUE(pause.over(Pace::AsMade));
  EXPECT_EQ(pause.realTimeLeft(Pace::AsMade), milliseconds{0});
}

// A window whose clock moves only while the game sleeps, by the whole of each sleep; the player
// presses nothing. The screen is noted at every wait the game begins.
class SleepingWindow final : public WindowBackend {
 public:
  explicit SleepingWindow(const Framebuffer& screen, std::vector<std::size_t>& screens,
                          milliseconds& time)
      : screen_(screen), screens_(screens), time_(time) {}

  void takeEvents(WindowCore&) override {}
  void awaitEvents(WindowCore&, std::optional<milliseconds> timeout) override {
    if (!timeout) {
      throw ProgramEnd{0};  // the recording has played out, and nobody types
    }
    time_ += *timeout;
  }
  void show(const RgbImage&, const Overlay&) override {}
  void noteWait(WaitKind, QuestionId, TapTypes, const ScreenMapSource&) override {
    const auto pixels = screen_.pixels();
    screens_.push_back(std::hash<std::string_view>{}(
        std::string_view(reinterpret_cast<const char*>(pixels.data()), pixels.size())));
  }
  SteadyTime now() override { return SteadyTime{} + time_; }

 private:
  const Framebuffer& screen_;
  std::vector<std::size_t>& screens_;
  milliseconds& time_;
};

struct PlayedAtPace {
  std::vector<std::size_t> screens;
  milliseconds time{0};
};

// A recorded session played back in a window at the game's pace, its pauses and the replay's
// beats at `pace`.
PlayedAtPace replayAt(Pace pace, const std::string& name) {
  std::string error;
  const auto recording =
      parseRecording(testing::readFile(std::filesystem::path(ZORET_REPLAYS) / name), error);
  EXPECT_TRUE(recording.has_value()) << error;
  PlayedAtPace played;
  Framebuffer screen;
  display::setGamePalette(screen);
  WindowCore window(screen, Overlay({}, false, pace),
                    std::make_unique<SleepingWindow>(screen, played.screens, played.time));
  ReplayHost replay(window, recording.value_or(Recording{}), ReplayPace::Game);
  Console console(screen, replay);
  Game game(console);
  try {
    flow::runProgram(game);
  } catch (const ProgramEnd&) {
  }
  return played;
}

TEST(Pace, TheSameRecordedGameGivesTheSameScreensAtEveryPaceInItsTime) {
  const PlayedAtPace asMade = replayAt(Pace::AsMade, "computer-passes.rec");
  const PlayedAtPace quick = replayAt(Pace::Quick, "computer-passes.rec");
  const PlayedAtPace none = replayAt(Pace::None, "computer-passes.rec");
  ASSERT_GT(asMade.screens.size(), 100u);
  EXPECT_EQ(quick.screens, asMade.screens);
  EXPECT_EQ(none.screens, asMade.screens);
  // The pauses and the beats of the replay take the whole of their time, a quarter of it, or
  // none.
  EXPECT_GT(asMade.time, milliseconds{60000});
  EXPECT_EQ(quick.time * 4, asMade.time);
  EXPECT_EQ(none.time, milliseconds{0});
}

}  // namespace
}  // namespace zoret::platform
