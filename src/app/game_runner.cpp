#include "app/game_runner.h"

#include <utility>

#include "flow/playout.h"
#include "players/advisor.h"

namespace zoret::app {

namespace {

std::optional<platform::RecordingHost> recorderOver(platform::Host& host, std::ostream* out) {
  if (out == nullptr) {
    return std::nullopt;
  }
  return std::optional<platform::RecordingHost>(std::in_place, host, *out);
}

}  // namespace

std::string setUpKeys(int players, int seed) {
  return std::to_string(players) + "\ny\n" + std::to_string(seed) + "\n\n";
}

GameRunner::GameRunner(const RunnerSetup& setup)
    : screen(setup.drawing),
      host(platform::keysFromScript(setup.keys), 0.0),
      autoplayer(host, players::AutoplayPace::Instant, setup.anotherGame, setup.autoplaySeed),
      recorder(recorderOver(autoplayer, setup.recording)),
      console(screen, recorder ? static_cast<platform::Host&>(*recorder) : autoplayer),
      game(console) {
  autoplayer.watch(game.state);
  if (setup.advisorBudget > 0) {
    autoplayer.adviseWith(seatAdviser(setup.advisorBudget, 1));
  }
}

players::Autoplayer::Adviser seatAdviser(int budget, int threads) {
  return [budget, threads](const GameState& state,
                           const Random& random) -> std::optional<players::ComputerMove> {
    const std::optional<players::Advice> advice = players::adviseAt(
        state, {}, random, {.budget = budget, .threads = threads}, flow::GamePlayouts::maker());
    if (!advice) {
      return std::nullopt;
    }
    return advice->choices[static_cast<std::size_t>(advice->best)].move;
  };
}

int GameRunner::winner() const {
  const GameState& state = game.state;
  return state.zoretsHeld[state.currentPlayer] == state.targetZorets ? state.currentPlayer : 0;
}

}  // namespace zoret::app
