#pragma once

#include <cstdint>
#include <memory>

#include "game/game.h"
#include "game/questions.h"
#include "platform/hosts/host.h"
#include "platform/screen/framebuffer.h"
#include "players/advisor.h"
#include "players/answers.h"

namespace zoret::flow {

// The human's seat in a playout: at the first "Action:" it types the choice being weighed, and
// from then on what the decision list would type, as the autoplayer does. Its waits take no time.
class PlayoutSeat final : public platform::MachineHost {
 public:
  // A new playout from `state`, the seat's random numbers from `seed`. `probing`: a second
  // "Action:" means the choice was refused.
  void start(const GameState& state, const players::ComputerMove& choice, float seed, bool probing);

  std::optional<platform::Key> takeKey() override;
  bool keyWaiting() override { return taken_ < typed_.size(); }
  void beginWait(platform::WaitKind kind, platform::QuestionId id) override;
  bool waitForKey(platform::WaitKind kind,
                  std::optional<std::chrono::milliseconds> timeout) override;
  bool fastPause(std::chrono::milliseconds) override { return true; }
  platform::SteadyTime now() override { return clock_; }
  double secondsSinceMidnight() override { return 0; }

 private:
  players::TypedKeys answer(Question question);

  const GameState* state_ = nullptr;
  players::ComputerMove choice_;
  bool choiceDue_ = false;
  bool probing_ = false;
  players::TurnPlan plan_;
  Random random_;
  players::TypedKeys typed_;
  std::size_t taken_ = 0;
  int answers_ = 0;
  platform::SteadyTime clock_{};
};

// The playouts of the advisor, on one undrawn game of their own.
class GamePlayouts final : public players::Playouts {
 public:
  GamePlayouts() = default;
  GamePlayouts(const GamePlayouts&) = delete;
  GamePlayouts& operator=(const GamePlayouts&) = delete;

  bool accepted(const GameState& sample, const players::ComputerMove& choice) override;
  double playOut(const GameState& sample, const players::ComputerMove& choice,
                 std::uint64_t seed) override;

  static players::PlayoutsMaker maker() {
    return [] { return std::make_unique<GamePlayouts>(); };
  }

 private:
  platform::Framebuffer screen_{platform::Drawing::Off};
  PlayoutSeat seat_;
  platform::Console console_{screen_, seat_};
  Game game_{console_};
};

}  // namespace zoret::flow
