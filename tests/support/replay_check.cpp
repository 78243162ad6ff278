/*
 * Replays a recorded session in this process and turns it into text by which two runs can be
 * compared. The replay host, wrapped in a recording host when a new recording is wanted, stands
 * between the game and the headless host, whose observer adds one line at every wait. When the
 * program ends, by itself or through ProgramEnd, the final state is dumped in a fixed layout.
 */
#include "support/replay_check.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <optional>
#include <sstream>

#include "platform/hosts/frame_recorder.h"
#include "platform/hosts/recording_host.h"
#include "platform/hosts/replay_host.h"
#include "platform/screen/screen_hash.h"
#include "support/program_script.h"

namespace zoret::testing {

namespace {

// Sixteen digits with leading zeros, and the closing null as the seventeenth byte: 255 gives
// 00000000000000ff.
std::string hex(std::uint64_t value) {
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
  return text;
}

// The cards of a pile or hand, separated by commas; a count beyond the table shows only the
// table's cards.
std::string cards(const CardCode* first, int count, int capacity) {
  count = std::clamp(count, 0, capacity);
  std::string line;
  for (int i = 0; i < count; ++i) {
    // The list opens with a space and goes on with commas, so it can follow the dump's colon
    // directly, and an empty pile leaves nothing after the colon.
    line += (i == 0 ? " " : ",") + first[i];
  }
  return line;
}

}  // namespace

ReplayOutcome replaySession(const platform::Recording& recording, std::ostream* recordTo) {
  TestGame test;
  platform::ReplayHost replay(test.host, recording, platform::ReplayPace::Instant);
  std::optional<platform::RecordingHost> record;
  platform::Host* host = &replay;
  if (recordTo != nullptr) {
    host = &record.emplace(replay, *recordTo);
  }
  platform::Console console(test.screen, *host);
  Game game(console);
  ReplayOutcome outcome;
  std::uint64_t running = platform::kScreenHashStart;
  // The screen is hashed again only when it has changed since the last wait.
  std::uint64_t hashedGeneration = ~0ULL;
  std::uint64_t lastScreen = 0;
  test.host.setWaitObserver([&](platform::WaitKind kind) {
    if (test.screen.generation() != hashedGeneration) {
      lastScreen = platform::screenHash(test.screen);
      hashedGeneration = test.screen.generation();
    }
    // The screen's hash is mixed in at every wait, changed or not, so the number of waits counts
    // as well, and a differing screen carries into the lines that follow.
    running = platform::mixIntoHash(running, lastScreen);
    char number[16];
    // This wait's line is not in the list yet, hence the plus one: the first wait is 00001.
    std::snprintf(number, sizeof number, "%05zu", outcome.waits.size() + 1);
    outcome.waits.push_back("wait " + std::string(number) + " " +
                            std::string(platform::waitKindName(kind)) + " " + hex(running));
  });
  int status = 0;
  try {
    flow::runProgram(game, checkEveryStep());
  } catch (const platform::ProgramEnd& end) {
    status = end.exitStatus;
  }
  outcome.endDump = dumpGameEnd(game.state, status);
  return outcome;
}

std::string dumpGameEnd(const GameState& state, int exitStatus) {
  std::ostringstream out;
  out << "status " << exitStatus << "\n";
  out << "players " << state.playerCount << ", target " << state.targetZorets << ", current player "
      << state.currentPlayer << ", fixed seed " << state.fixedSeed << "\n";
  out << "zorets";
  for (int p = 1; p <= state.playerCount; ++p) {
    out << " " << state.zoretsHeld[p];
  }
  out << "\n";
  for (int p = 1; p <= state.playerCount; ++p) {
    out << "hand " << p << " (" << state.handCount[p]
        << "):" << cards(&state.hand[p][1], state.handCount[p], kHandSlots) << "\n";
  }
  out << "deck (" << state.deckCount
      << "):" << cards(&state.deck[1], state.deckCount, kPileCapacity) << "\n";
  out << "discards (" << state.discardCount
      << "):" << cards(&state.discards[1], state.discardCount, kPileCapacity) << "\n";
  for (int c = 1; c <= kColumnCount; ++c) {
    out << "column " << c << " (" << state.layoutHeight[c]
        << "):" << cards(&state.layout[c][1], state.layoutHeight[c], kColumnCapacity) << "\n";
  }
  out << "zorets left " << state.layoutHeight[0] << "\n";
  return out.str();
}

}  // namespace zoret::testing
