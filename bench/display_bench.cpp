#include <benchmark/benchmark.h>

#include "display/hand_pane.h"
#include "display/piles.h"
#include "display/play_pane.h"
#include "display/screen_layout.h"
#include "display/title_picture.h"
#include "rules/deal.h"
#include "support/test_game.h"

namespace {

using zoret::testing::TestGame;

// A dealt game with four players, the start of every game's screen.
void dealGame(TestGame& t) {
  t.game.state.resetForNewGame();
  t.game.state.playerCount = 4;
  t.game.state.targetZorets = 3;
  t.game.random.seed(42);
  t.type("x");
  zoret::rules::deal(t.game);
}

// The whole game screen: panes, headings, identities, and the full layout with its labels.
void BM_GameScreen(benchmark::State& state) {
  TestGame t;
  dealGame(t);
  for (auto _ : state) {
    zoret::display::drawScreenLayout(t.game);
    t.game.state.layoutFullRedraw = true;
    zoret::display::refreshPiles(t.game);
    benchmark::DoNotOptimize(t.screen.pixels().data());
  }
}
BENCHMARK(BM_GameScreen);

// The hand pane, redrawn after every change to the human's hand.
void BM_HandPane(benchmark::State& state) {
  TestGame t;
  dealGame(t);
  t.game.state.shownHandPlayer = 1;
  for (auto _ : state) {
    zoret::display::redrawHandPane(t.game);
    benchmark::DoNotOptimize(t.screen.pixels().data());
  }
}
BENCHMARK(BM_HandPane);

// The whole PLAY pane refilled, as at every change of turn.
void BM_ClearPlayPane(benchmark::State& state) {
  TestGame t;
  for (auto _ : state) {
    zoret::display::clearPlayPane(t.game);
    benchmark::DoNotOptimize(t.screen.pixels().data());
  }
  // The pane inside its rim: 345 by 153 pixels, one byte each.
  state.SetBytesProcessed(state.iterations() * 345 * 153);
}
BENCHMARK(BM_ClearPlayPane);

void BM_TitlePicture(benchmark::State& state) {
  TestGame t;
  for (auto _ : state) {
    zoret::display::drawTitlePicture(t.game);
    benchmark::DoNotOptimize(t.screen.pixels().data());
  }
}
BENCHMARK(BM_TitlePicture);

}  // namespace
