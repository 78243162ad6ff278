// The advisor's speed: the advice at the first "Action:" of games of four on one thread at the
// default budget, and the playouts it plays per second.
#include <benchmark/benchmark.h>

#include "flow/playout.h"
#include "players/advisor.h"
#include "support/human_prompts.h"

namespace zoret {
namespace {

void BM_AdviceAtFirstActionOfFour(benchmark::State& state) {
  std::vector<testing::HumanPrompt> prompts;
  for (int seed = 1; seed <= 8; ++seed) {
    prompts.push_back(testing::humanActionPrompts(4, seed, 1).front());
  }
  std::size_t i = 0;
  long long playouts = 0;
  for (auto _ : state) {
    const testing::HumanPrompt& prompt = prompts[i++ % prompts.size()];
    const auto advice = players::adviseAt(prompt.state, {}, prompt.seatRandom,
                                          {.budget = static_cast<int>(state.range(0))},
                                          flow::GamePlayouts::maker());
    playouts += advice ? advice->playouts : 0;
    benchmark::DoNotOptimize(advice);
  }
  state.counters["playouts/s"] =
      benchmark::Counter(static_cast<double>(playouts), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_AdviceAtFirstActionOfFour)
    ->Arg(players::kDefaultAdvisorBudget)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace zoret
