// The game's pause through the hosts that stand in front of the machine: each keeps the fast
// path of the host behind it, unless it changes what a pause does.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <sstream>
#include <vector>

#include "game/game_state.h"
#include "platform/hosts/recording_host.h"
#include "platform/hosts/replay_host.h"
#include "players/autoplayer.h"
#include "support/clock_host.h"

namespace zoret::testing {
namespace {

using platform::Key;
using platform::Recording;
using platform::ReplayHost;
using platform::ReplayPace;
using platform::WaitKind;
using players::Autoplayer;
using std::chrono::milliseconds;

constexpr milliseconds kPause{2000};

struct PauseCase {
  const char* name;
  // Puts the hosts in front of `machine`, readies them, pauses on the outermost for kPause and
  // returns the key the game takes next.
  std::function<std::optional<Key>(ClockHost& machine)> pause;
  // Whether the machine's own fast path served the pause.
  bool fast;
  // When the pause was over, on the machine's clock.
  milliseconds over;
  std::optional<Key> keyAfter;
};

std::optional<Key> pauseOn(platform::Host& host, ClockHost& machine) {
  machine.begun.clear();
  host.pause(kPause);
  return host.takeKey();
}

Autoplayer autoplayer(ClockHost& machine, players::AutoplayPace pace) {
  return Autoplayer(machine, pace, players::AnotherGame::Declined, 1.0f);
}

const PauseCase kCases[] = {
    {"recording",
     [](ClockHost& machine) {
       std::ostringstream written;
       platform::RecordingHost recording(machine, written);
       return pauseOn(recording, machine);
     },
     true, kPause, std::nullopt},
    {"replay played out",
     [](ClockHost& machine) {
       ReplayHost replay(machine, Recording{}, ReplayPace::Game);
       return pauseOn(replay, machine);
     },
     true, kPause, std::nullopt},
    {"autoplayer with nothing typed ahead",
     [](ClockHost& machine) {
       GameState state;
       Autoplayer seat = autoplayer(machine, players::AutoplayPace::Instant);
       seat.watch(state);
       return pauseOn(seat, machine);
     },
     true, kPause, std::nullopt},
    {"recording, autoplayer and replay played out, as the program stacks them",
     [](ClockHost& machine) {
       GameState state;
       ReplayHost replay(machine, Recording{}, ReplayPace::Instant);
       Autoplayer seat(replay, players::AutoplayPace::Instant, players::AnotherGame::Declined,
                       1.0f);
       seat.watch(state);
       std::ostringstream written;
       platform::RecordingHost recording(seat, written);
       return pauseOn(recording, machine);
     },
     true, kPause, std::nullopt},
    // The recorded keys are all waiting, so the pause ends as it begins.
    {"replay played at once",
     [](ClockHost& machine) {
       ReplayHost replay(machine, Recording{{"a"}, {}}, ReplayPace::Instant);
       return pauseOn(replay, machine);
     },
     false, milliseconds{0}, "a"},
    // No recorded key ends a pause, though one is due at once.
    {"replay at the game's pace",
     [](ClockHost& machine) {
       ReplayHost replay(machine, Recording{{"a"}, {}}, ReplayPace::Game);
       return pauseOn(replay, machine);
     },
     false, kPause, "a"},
    // The key typed for the blinking wait is waiting, and ends the pause that follows.
    {"autoplayer with a key typed ahead",
     [](ClockHost& machine) {
       GameState state;
       Autoplayer seat = autoplayer(machine, players::AutoplayPace::Instant);
       seat.watch(state);
       seat.beginWait(WaitKind::Blink, questionId(Question::AnyKey));
       return pauseOn(seat, machine);
     },
     false, milliseconds{0}, " "},
    // At the game's pace the key is typed after the seat has looked at the wait for a while.
    {"autoplayer at the game's pace",
     [](ClockHost& machine) {
       GameState state;
       Autoplayer seat = autoplayer(machine, players::AutoplayPace::Game);
       seat.watch(state);
       seat.beginWait(WaitKind::Blink, questionId(Question::AnyKey));
       return pauseOn(seat, machine);
     },
     false, milliseconds{1500}, " "},
};

TEST(Pause, EachHostInFrontKeepsTheFastPathUnlessItChangesWhatAPauseDoes) {
  for (const PauseCase& test : kCases) {
    SCOPED_TRACE(test.name);
    ClockHost machine;
    machine.fastPauses = true;
    EXPECT_EQ(test.pause(machine), test.keyAfter);
    EXPECT_EQ(machine.fastPausesTaken, test.fast ? 1 : 0);
    const std::vector<ClockHost::Wait> begun =
        test.fast
            ? std::vector<ClockHost::Wait>{}
            : std::vector<ClockHost::Wait>{{WaitKind::Pause, Question::None, milliseconds{0}}};
    EXPECT_EQ(machine.begun, begun);
    EXPECT_EQ(machine.time(), test.over);
  }
}

// Without a fast path a pause is a Pause wait begun, then waited out unless a key is waiting; a
// key pressed meanwhile ends it and is left for the game.
TEST(Pause, TheFullWayBeginsAWaitAndAKeyEndsItEarly) {
  ClockHost machine;
  machine.press("k", milliseconds{700});
  machine.pause(kPause);
  EXPECT_EQ(machine.begun,
            (std::vector<ClockHost::Wait>{{WaitKind::Pause, Question::None, milliseconds{0}}}));
  EXPECT_EQ(machine.time(), milliseconds{700});
  EXPECT_EQ(machine.takeKey(), "k");
  machine.pause(milliseconds{0});
  EXPECT_EQ(machine.begun.size(), 2u);
  EXPECT_EQ(machine.time(), milliseconds{700});
}

}  // namespace
}  // namespace zoret::testing
