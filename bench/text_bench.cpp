#include <benchmark/benchmark.h>

#include "platform/framebuffer.h"
#include "platform/text_screen.h"

namespace {

// Printing a full screen of text: the cost of the opaque 8x8 cells.
void BM_PrintFullScreen(benchmark::State& state) {
  zoret::platform::Framebuffer screen;
  zoret::platform::TextScreen text(screen);
  const std::string row(80, 'Z');
  for (auto _ : state) {
    text.moveCursor(1, 1);
    for (int r = 1; r < 43; ++r) {
      text.printText(row);
    }
    benchmark::DoNotOptimize(screen.pixels().data());
  }
}
BENCHMARK(BM_PrintFullScreen);

}  // namespace
