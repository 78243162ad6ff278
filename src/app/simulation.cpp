/*
 * Plays whole games without a player at the keys, shares a batch of them among threads, and puts
 * the results into words. Each game gets its own runner and a seed from its place in the batch.
 * The workers share a counter that deals out the games, a results vector sized beforehand, and a
 * slot for the first failure. The report then groups the results by winner, with 0 standing for
 * unfinished games.
 */
#include "app/simulation.h"

#include <atomic>
#include <cstdio>
#include <exception>
#include <system_error>
#include <thread>

#include "app/game_runner.h"

namespace zoret::app {

GameResult playAutoplayedGame(int players, int seed, platform::Drawing drawing,
                              std::uint64_t* bytesDrawn, int advisorBudget) {
  const std::string keys = setUpKeys(players, seed);
  GameRunner runner({.keys = keys,
                     .autoplaySeed = static_cast<float>(seed),
                     .drawing = drawing,
                     .advisorBudget = advisorBudget});
  GameResult result;
  // A game whose seat was handed back ends when the set-up keys are used up: unfinished.
  runner.run([&result](const Game&, Step next) {
    // Turns are counted as they start, so the last one counts even if the game stops during it.
    if (next == Step::StartTurn) {
      ++result.turns;
    }
  });
  result.winner = runner.winner();
  if (bytesDrawn != nullptr) {
    *bytesDrawn = runner.screen.bytesWritten();
  }
  return result;
}

std::vector<GameResult> simulateGames(const Options::Simulation& simulation, int jobs,
                                      int* threadsUsed) {
  std::vector<GameResult> results(static_cast<std::size_t>(simulation.games));
  std::atomic<int> next{0};
  std::exception_ptr failure;
  std::atomic<bool> failed{false};
  const auto work = [&] {
    try {
      // The atomic counter gives each index to one worker, which writes only that element, so no
      // lock is needed. With firstSeed 7, game 3 uses seed 10 and fills results[3], whichever
      // thread plays it. A failure stops workers from starting further games, but those under way
      // finish.
      for (int i = next++; i < simulation.games && !failed; i = next++) {
        results[static_cast<std::size_t>(i)] =
            playAutoplayedGame(simulation.players, simulation.firstSeed + i, platform::Drawing::Off,
                               nullptr, simulation.advisorBudget);
      }
    } catch (...) {
      // Only the first worker to fail gets false from exchange, so `failure` is written once; it
      // is read after the joins.
      if (!failed.exchange(true)) {
        failure = std::current_exception();
      }
    }
  };
  std::vector<std::thread> threads;
  try {
    // Counts from 1 because the calling thread works too: 4 jobs start 3 threads.
    for (int t = 1; t < jobs; ++t) {
      threads.emplace_back(work);
    }
  } catch (const std::system_error&) {
    // The system has no more threads to give: the games are shared by those that started.
  }
  if (threadsUsed != nullptr) {
    *threadsUsed = static_cast<int>(threads.size()) + 1;
  }
  work();
  for (std::thread& thread : threads) {
    thread.join();
  }
  // Rethrown only after every join, since destroying a thread still joinable would end the
  // program.
  if (failure) {
    std::rethrow_exception(failure);
  }
  return results;
}

std::string simulationReport(const std::vector<GameResult>& results, int players, double seconds,
                             int jobs) {
  // Indexed by winner, hence the extra element for 0; each winner must lie within 0 to `players`.
  std::vector<int> wins(static_cast<std::size_t>(players) + 1, 0);
  std::vector<long long> turns(static_cast<std::size_t>(players) + 1, 0);
  for (const GameResult& result : results) {
    wins[static_cast<std::size_t>(result.winner)] += 1;
    turns[static_cast<std::size_t>(result.winner)] += result.turns;
  }
  // A seat, or the unfinished games, with no games to its name has no average length.
  const auto meanTurns = [&](int seat, const char* words) {
    const auto s = static_cast<std::size_t>(seat);
    if (wins[s] == 0) {
      return std::string();
    }
    char mean[64];
    std::snprintf(mean, sizeof mean, ", %s %.1f turns on average", words,
                  static_cast<double>(turns[s]) / wins[s]);
    return std::string(mean);
  };
  std::string report;
  char line[160];
  for (int seat = 1; seat <= players; ++seat) {
    std::snprintf(line, sizeof line, "Player %d%s: won %d of %zu games", seat,
                  seat == 1 ? " (autoplayed)" : "", wins[static_cast<std::size_t>(seat)],
                  results.size());
    report += line + meanTurns(seat, "in") + "\n";
  }
  std::snprintf(line, sizeof line, "Unfinished: %d of %zu games", wins[0], results.size());
  report += line + meanTurns(0, "abandoned after") + "\n";
  std::snprintf(line, sizeof line, "Speed: %.0f games per second on %d thread%s\n",
                seconds > 0 ? static_cast<double>(results.size()) / seconds : 0.0, jobs,
                jobs == 1 ? "" : "s");
  return report + line;
}

}  // namespace zoret::app
