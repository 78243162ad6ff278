#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <vector>

#include "app/simulation.h"
#include "platform/screen/rgb_image.h"

namespace {

using zoret::app::playAutoplayedGame;
using zoret::platform::Drawing;

// The games of the benchmarks: four players, the seeds 1 to 200 in turn.
constexpr int kSeeds = 200;

// Whole autoplayed games as --simulate plays them, without drawing.
void BM_GamesWithoutDrawing(benchmark::State& state) {
  int seed = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(playAutoplayedGame(4, seed % kSeeds + 1, Drawing::Off));
    ++seed;
  }
  state.SetItemsProcessed(state.iterations());  // games
}
BENCHMARK(BM_GamesWithoutDrawing)->Unit(benchmark::kMicrosecond);

// The same games headless with every screen drawn.
void BM_GamesWithDrawing(benchmark::State& state) {
  int seed = 0;
  std::uint64_t bytes = 0;
  for (auto _ : state) {
    std::uint64_t drawn = 0;
    benchmark::DoNotOptimize(playAutoplayedGame(4, seed % kSeeds + 1, Drawing::On, &drawn));
    bytes += drawn;
    ++seed;
  }
  state.SetItemsProcessed(state.iterations());
  state.counters["bytes_drawn_per_game"] =
      static_cast<double>(bytes) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_GamesWithDrawing)->Unit(benchmark::kMicrosecond);

// memset over `bytes` bytes, a screen's worth at a time.
void memsetScreens(std::vector<unsigned char>& screen, std::uint64_t bytes) {
  for (std::uint64_t left = bytes; left > 0;) {
    const std::size_t chunk =
        static_cast<std::size_t>(std::min<std::uint64_t>(left, screen.size()));
    std::memset(screen.data(), static_cast<int>(left & 15), chunk);
    benchmark::ClobberMemory();
    left -= chunk;
  }
}

// memset over as many screen bytes as a game draws on average: the floor for drawing a game.
void BM_MemsetOfAGamesDrawing(benchmark::State& state) {
  std::uint64_t total = 0;
  for (int seed = 1; seed <= kSeeds; ++seed) {
    std::uint64_t drawn = 0;
    playAutoplayedGame(4, seed, Drawing::On, &drawn);
    total += drawn;
  }
  const std::uint64_t perGame = total / kSeeds;
  std::vector<unsigned char> screen(640 * 350);
  for (auto _ : state) {
    memsetScreens(screen, perGame);
  }
  state.counters["bytes_per_game"] = static_cast<double>(perGame);
}
BENCHMARK(BM_MemsetOfAGamesDrawing)->Unit(benchmark::kMicrosecond);

// Each drawn game followed by the memset of the bytes it drew: the two meet the same moments of a
// busy machine, so their ratio holds far better than that of the two benchmarks above, run
// apart. `drawn_over_memset` is the measure of drawing's speed.
void BM_DrawnGameOverItsMemset(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  std::vector<unsigned char> screen(640 * 350);
  Clock::duration playing{};
  Clock::duration setting{};
  int seed = 0;
  for (auto _ : state) {
    std::uint64_t drawn = 0;
    const auto start = Clock::now();
    benchmark::DoNotOptimize(playAutoplayedGame(4, seed % kSeeds + 1, Drawing::On, &drawn));
    const auto played = Clock::now();
    memsetScreens(screen, drawn);
    setting += Clock::now() - played;
    playing += played - start;
    ++seed;
  }
  const auto microseconds = [&state](Clock::duration total) {
    return std::chrono::duration<double, std::micro>(total).count() /
           static_cast<double>(state.iterations());
  };
  state.counters["game_us"] = microseconds(playing);
  state.counters["memset_us"] = microseconds(setting);
  state.counters["drawn_over_memset"] = microseconds(playing) / microseconds(setting);
}
BENCHMARK(BM_DrawnGameOverItsMemset)->Unit(benchmark::kMicrosecond);

// One full screen through its palette into true colour, as a window or a web page shows it.
void BM_ScreenToRgb(benchmark::State& state) {
  zoret::platform::Framebuffer screen;
  screen.fillBox(0, 0, 639, 349, 3);
  zoret::platform::RgbImage picture(640, 350);
  for (auto _ : state) {
    zoret::platform::screenToRgb(screen, picture);
    benchmark::DoNotOptimize(picture.pixels.data());
  }
  state.SetBytesProcessed(state.iterations() * 640 * 350);
}
BENCHMARK(BM_ScreenToRgb);

}  // namespace
