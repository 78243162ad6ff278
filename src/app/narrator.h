#pragma once

#include <chrono>
#include <functional>
#include <optional>

#include "flow/what_happened.h"
#include "game/questions.h"
#include "game/random.h"
#include "platform/hosts/forwarding_host.h"
#include "players/advisor.h"
#include "players/answers.h"

namespace zoret::players {
class Autoplayer;
}

namespace zoret {
struct Game;
}

namespace zoret::app {

// Tells the game in words, for a player who cannot see the screen. It stands in front of the
// hosts that play the game and, at the start of each wait, hands the words (what just happened,
// where things stand and the hint, as plain text) down the line to the machine's host (the
// window, the page, or a headless run that speaks); everything else it passes on untouched. The
// game and its keys are only read, so a game told in words is the same game.
//
// The hint at the human's prompts is what the autoplayed seat would type there: the seat's answer
// worked out with copies of its plan and its generator, so that nothing of its play advances.
// Without an autoplayer the narrator follows the seat's plan itself, answering each prompt as the
// seat would with a generator seeded with 1, of which it only ever uses copies.
class Narrator final : public platform::ForwardingHost {
 public:
  // `adviceBudget`: the playouts of the advisor's weighing at the second F5.
  explicit Narrator(platform::Host& inner, int adviceBudget = players::kDefaultAdvisorBudget)
      : ForwardingHost(inner), adviceBudget_(adviceBudget) {}

  // The game whose words it tells; nothing is told before this is set. From then on the game
  // keeps the record of its moves, from which the words are told.
  void watch(Game& game);
  // The autoplayer that plays the human's seat, if one does: the hint is its answer.
  void hintFrom(const players::Autoplayer* autoplayer) { autoplayer_ = autoplayer; }

  std::optional<platform::Key> takeKey() override;
  void beginWait(platform::WaitKind kind, platform::QuestionId id) override;
  bool fastPause(std::chrono::milliseconds length) override;

 private:
  // Tells the words of the wait that begins, of this kind.
  void tell(platform::WaitKind kind, Question question);
  std::string hint(Question question);
  std::function<std::string(const platform::Weighing&)> advice(Question question) const;
  // The seat's plan and generator, of which the hint and the advice only use copies.
  const players::TurnPlan& seatPlan() const;
  const Random& seatRandom() const;

  const Game* game_ = nullptr;
  int adviceBudget_;
  const players::Autoplayer* autoplayer_ = nullptr;
  flow::WhatHappened happened_;
  players::TurnPlan plan_;
  Random random_ = seededWithOne();
  static Random seededWithOne() {
    Random random;
    random.seed(1.0f);
    return random;
  }

  // A pause whose words were told on its fast path, which then took the full way after all.
  bool pauseTold_ = false;
  // The line typed at the last line input, as the game took its keys, and whether that input
  // is still being typed; told at the wait after it.
  std::optional<std::string> typed_;
  bool typing_ = false;
};

}  // namespace zoret::app
