#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "game/game_state.h"
#include "platform/screen/framebuffer.h"
#include "platform/session/recording.h"

namespace zoret::testing {

// What a replay of a recorded session showed: at every wait a line with the wait's number, its
// kind and the running hash of the screens so far, and at the end a readable dump of the game.
struct ReplayOutcome {
  std::vector<std::string> waits;
  std::string endDump;
};

// Plays the recording headless, as zoret --headless --replay does; with `recordTo`, as
// zoret --headless --replay --record does, recording the session once more into it.
ReplayOutcome replaySession(const platform::Recording& recording, std::ostream* recordTo = nullptr);

// The scores, hands, piles and layout, one item a line, with the run's exit status first.
std::string dumpGameEnd(const GameState& state, int exitStatus);

}  // namespace zoret::testing
