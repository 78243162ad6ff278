#include "platform/hosts/pace.h"

#include <gtest/gtest.h>

#include <vector>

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
    milliseconds sleep = pause.realTimeLeft(pace);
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

TEST(PauseAtPace, TimeSpentBeyondThePauseOrBackwardsChangesNothing) {
  PauseAtPace pause(milliseconds{1000});
  pause.spend(milliseconds{-300}, Pace::AsMade);
  EXPECT_EQ(pause.realTimeLeft(Pace::AsMade), milliseconds{1000});
  pause.spend(milliseconds{5000}, Pace::Quick);
  EXPECT_TRUE(pause.over(Pace::AsMade));
  EXPECT_EQ(pause.realTimeLeft(Pace::AsMade), milliseconds{0});
}

}  // namespace
}  // namespace zoret::platform
