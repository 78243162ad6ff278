#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "app/narrator.h"
#include "platform/hosts/host.h"
#include "platform/hosts/keeping_host.h"
#include "platform/hosts/recording_host.h"
#include "platform/hosts/replay_host.h"
#include "platform/session/recording.h"
#include "players/autoplayer.h"

namespace zoret {
struct Game;
}

namespace zoret::platform {
class Speech;
}

namespace zoret::app {

// The hosts a run puts between the game and the machine.
struct StackSetup {
  // The recording played back first, at its pace, and what happens when the game reads the
  // clock past its readings.
  std::optional<platform::Recording> replay;
  platform::ReplayPace replayPace = platform::ReplayPace::Instant;
  platform::ClockAfterReplay clockAfterReplay = platform::ClockAfterReplay::CarriesOn;
  // The autoplayed seat, when the human's seat is played for the player.
  struct Autoplay {
    players::AutoplayPace pace = players::AutoplayPace::Instant;
    players::AnotherGame anotherGame = players::AnotherGame::Declined;
    float seed = 1.0f;
    // Above 0, the advisor plays the seat with this many playouts at each "Action:", on
    // `advisorThreads` threads.
    int advisorBudget = 0;
    int advisorThreads = 1;
  };
  std::optional<Autoplay> autoplay;
  // Where the game in progress is kept, and the screen whose notes it holds; a kept game carried
  // on is played from `replay`, its keys and clock readings already kept.
  struct CarriedOn {
    std::size_t keys = 0;
    std::size_t clockReadings = 0;
    std::optional<std::uint64_t> screen;
    // For each key, whether the autoplayed seat typed it.
    std::vector<bool> ownKeys;
  };
  struct Keep {
    platform::KeptGameSink* sink = nullptr;
    const platform::Framebuffer* screen = nullptr;
    std::optional<CarriedOn> carriedOn;
  };
  std::optional<Keep> keep;
  // Where the session is recorded, entry by entry; nowhere when empty.
  platform::EntryWriter record;
  // Whether the game is told in words, and where the words go as lines of text besides what the
  // machine shows (nullptr: nowhere).
  bool told = false;
  platform::Speech* speech = nullptr;
  // The playouts of the advisor's weighing when the player asks for it.
  int adviceBudget = players::kDefaultAdvisorBudget;
};

// The one line of hosts from the game to the machine, for the window, the page, headless runs
// and the game runner alike. From the machine up: the replay, then the autoplayer (whose keys
// follow the recording's, as the player's would), then the keeping of the game in progress and
// the recording of every key the game takes, whoever typed it, then the narrator, which only
// reads the game. Each is there only
// when the setup asks for it.
class HostStack {
 public:
  HostStack(platform::Host& machine, StackSetup setup);
  // Takes back from the machine what watch() and the speech gave it.
  ~HostStack();
  HostStack(const HostStack&) = delete;
  HostStack& operator=(const HostStack&) = delete;

  // The host the game plays on: the last one of the line.
  platform::Host& top() { return *top_; }
  players::Autoplayer* autoplayer() { return autoplayer_ ? &*autoplayer_ : nullptr; }
  platform::KeepingHost* keeping() { return keeping_ ? &*keeping_ : nullptr; }

  // The game the line plays: the autoplayer and the narrator watch it (the narrator has it keep
  // the record of its moves), and the machine reads its colour letters and what its screen shows
  // from it, until the stack goes; the machine is told what a tap types at each question.
  void watch(Game& game);

 private:
  std::optional<platform::ReplayHost> replay_;
  std::optional<players::Autoplayer> autoplayer_;
  std::optional<platform::KeepingHost> keeping_;
  std::optional<platform::RecordingHost> record_;
  std::optional<Narrator> narrator_;
  platform::Host* top_;
  int advisorBudget_ = 0;
  int advisorThreads_ = 1;
  bool sourcesGiven_ = false;
  bool speechGiven_ = false;
};

}  // namespace zoret::app
