#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "platform/screen/framebuffer.h"

namespace zoret::app {

// One autoplayed game from a fixed seed: who won (0 when it was abandoned unfinished) and how
// many turns it took (one turn is one player's turn).
struct GameResult {
  int winner = 0;
  int turns = 0;
  friend bool operator==(const GameResult&, const GameResult&) = default;
};

// Plays a whole game headless, the human's seat autoplayed, with the default target and the
// fixed seed `seed`; the offer of another game is declined. With Drawing::Off nothing is drawn.
// `bytesDrawn`, when given, receives the number of screen bytes the game wrote.
// With `advisorBudget` above 0 the advisor plays the seat, on one thread, with that many
// playouts at each "Action:".
GameResult playAutoplayedGame(int players, int seed, platform::Drawing drawing,
                              std::uint64_t* bytesDrawn = nullptr, int advisorBudget = 0);

// --simulate's games, from the seeds firstSeed, firstSeed + 1, ..., played on `jobs` threads,
// the calling thread among them. Each game's result lands in its own place, so the results are
// the same for any number of threads. When the system cannot start as many threads, the games
// are played on those that did start; `threadsUsed`, when given, receives their number.
std::vector<GameResult> simulateGames(const Options::Simulation& simulation, int jobs,
                                      int* threadsUsed = nullptr);

// The report: one line per seat with its wins and the mean length of the games it won, a line
// with the unfinished games, and the speed.
std::string simulationReport(const std::vector<GameResult>& results, int players, double seconds,
                             int jobs);

}  // namespace zoret::app
