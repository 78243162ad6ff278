#pragma once

#include <algorithm>
#include <chrono>
#include <deque>
#include <optional>
#include <utility>
#include <vector>

#include "game/questions.h"
#include "platform/hosts/headless_host.h"
#include "platform/hosts/host.h"

namespace zoret::testing {

// A host for the tests of pacing: the player's keys, and a clock that moves only while the game
// waits, straight to the end of the wait or to the next key the player presses. Every wait begun
// is noted with the time it began.
class ClockHost : public platform::MachineHost {
 public:
  using milliseconds = std::chrono::milliseconds;

  struct Wait {
    platform::WaitKind kind;
    Question question;
    milliseconds at;
    friend bool operator==(const Wait&, const Wait&) = default;
  };

  // The player presses `key` when the clock reaches `at` (at once when it has).
  void press(platform::Key key, milliseconds at = milliseconds{0}) {
    const auto later = std::find_if(pressed_.begin(), pressed_.end(),
                                    [at](const Pressed& other) { return other.at > at; });
    pressed_.insert(later, Pressed{at, std::move(key)});
  }
  // The time since the start.
  milliseconds time() const { return time_; }
  std::size_t keysLeft() const { return pressed_.size(); }
  std::vector<Question> questions() const {
    std::vector<Question> asked;
    for (const Wait& wait : begun) {
      asked.push_back(wait.question);
    }
    return asked;
  }

  std::optional<platform::Key> takeKey() override {
    if (!keyWaiting()) {
      return std::nullopt;
    }
    platform::Key key = std::move(pressed_.front().key);
    pressed_.pop_front();
    return key;
  }
  bool keyWaiting() override { return !pressed_.empty() && pressed_.front().at <= time_; }
  void beginWait(platform::WaitKind kind, platform::QuestionId id) override {
    begun.push_back({kind, questionOf(id), time_});
  }
  // A wait for a key that the player never presses ends the run, as a script used up does.
  bool waitForKey(platform::WaitKind, std::optional<milliseconds> timeout) override {
    if (keyWaiting()) {
      return true;
    }
    if (!timeout && pressed_.empty()) {
      throw platform::ProgramEnd{platform::kExitScriptUsedUp};
    }
    if (!pressed_.empty() && (!timeout || pressed_.front().at <= time_ + *timeout)) {
      time_ = pressed_.front().at;
      return true;
    }
    time_ += std::max(*timeout, milliseconds{0});
    return false;
  }
  // With `fastPauses` set, a pause with no key still to come passes its time at once, and is
  // counted.
  bool fastPause(milliseconds length) override {
    if (!fastPauses || !pressed_.empty()) {
      return false;
    }
    ++fastPausesTaken;
    time_ += std::max(length, milliseconds{0});
    return true;
  }
  platform::SteadyTime now() override { return platform::SteadyTime{} + time_; }
  double secondsSinceMidnight() override { return 7.0; }

  std::vector<Wait> begun;
  bool fastPauses = false;
  int fastPausesTaken = 0;

 private:
  struct Pressed {
    milliseconds at;
    platform::Key key;
  };
  std::deque<Pressed> pressed_;
  milliseconds time_{0};
};

}  // namespace zoret::testing
