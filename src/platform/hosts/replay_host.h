#pragma once

#include <chrono>
#include <deque>

#include "platform/hosts/forwarding_host.h"
#include "platform/session/recording.h"

namespace zoret::platform {

// How fast a recording is played back.
enum class ReplayPace {
  Instant,  // every recorded key is waiting from the start, as if typed ahead
  Game,     // pauses take their full time and each key comes after a short beat, as if typed
};

// What a replay does when the game reads the clock once more than the recording holds.
enum class ClockAfterReplay {
  CarriesOn,  // the other host's clock takes over
  Refused,    // ClockReadingsUsedUp is thrown: another clock would play another game
};

// Thrown when the game reads the clock past the recording's readings and that is refused.
struct ClockReadingsUsedUp {};

// Plays a recording back through another host: the game takes the recorded keys and reads the
// recorded clock. Once the keys run out, the other host's keys take over (in the window, the
// player carries on from there), and so does its clock unless that is refused. At the game's
// pace, keys pressed on the other host while the recording plays are dropped.
class ReplayHost : public ForwardingHost {
 public:
  ReplayHost(Host& inner, Recording recording, ReplayPace pace,
             ClockAfterReplay clockAfter = ClockAfterReplay::CarriesOn);

  std::size_t keysLeft() const { return keys_.size(); }

  std::optional<Key> takeKey() override;
  bool keyWaiting() override;
  void beginWait(WaitKind kind, QuestionId question) override;
  bool waitForKey(WaitKind kind, std::optional<std::chrono::milliseconds> timeout) override;
  bool fastPause(std::chrono::milliseconds length) override;
  double secondsSinceMidnight() override;

 private:
  bool playing() const { return !keys_.empty(); }
  void dropInnerKeys();
  // Waits on the other host until `until`, dropping its keys.
  void sleepUntil(WaitKind kind, SteadyTime until);

  KeyQueue keys_;
  std::deque<double> clockReadings_;
  ReplayPace pace_;
  ClockAfterReplay clockAfter_;
  // At the game's pace: when the next recorded key is typed.
  SteadyTime keyDue_{};
};

}  // namespace zoret::platform
