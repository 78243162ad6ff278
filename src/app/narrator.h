#pragma once

#include <chrono>
#include <optional>

#include "flow/what_happened.h"
#include "platform/hosts/host.h"

namespace zoret {
struct Game;
}

namespace zoret::app {

// Tells the game in words, for a player who cannot see the screen. It stands in front of the
// hosts that play the game and, at the start of each wait, hands the machine's host (the window,
// the page, or a headless run that speaks) what just happened, where things stand and the hint,
// as plain text; everything else it passes on untouched. The game and its keys are only read, so
// a game told in words is the same game.
class Narrator final : public platform::Host {
 public:
  // `inner` is the host it stands in front of, `machine` the one at the end of the line, which
  // shows or speaks the words.
  Narrator(platform::Host& inner, platform::Host& machine) : inner_(inner), machine_(machine) {}

  // The game whose words it tells; nothing is told before this is set.
  void watch(const Game& game) { game_ = &game; }

  std::optional<platform::Key> takeKey() override { return inner_.takeKey(); }
  bool keyWaiting() override { return inner_.keyWaiting(); }
  void beginWait(platform::WaitKind kind, platform::Question question) override;
  bool waitForKey(platform::WaitKind kind,
                  std::optional<std::chrono::milliseconds> timeout) override {
    return inner_.waitForKey(kind, timeout);
  }
  bool fastPause(std::chrono::milliseconds length) override;
  platform::SteadyTime now() override { return inner_.now(); }
  double secondsSinceMidnight() override { return inner_.secondsSinceMidnight(); }
  void setColourLabelSource(platform::ColourLabelSource source) override {
    inner_.setColourLabelSource(std::move(source));
  }

 private:
  void tell(platform::Question question);

  platform::Host& inner_;
  platform::Host& machine_;
  const Game* game_ = nullptr;
  flow::WhatHappened happened_;
  // A pause whose words were told on its fast path, which then took the full way after all.
  bool pauseTold_ = false;
};

}  // namespace zoret::app
