// The whole program, headless, fed any stream of keys: it never crashes or loses a card, and it
// ends by itself or when the keys run out. Each input is one run of the program from its title.
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "flow/program.h"
#include "game/game.h"
#include "platform/console.h"
#include "platform/headless_host.h"

namespace {

// More keys than this in one input are not typed: long inputs would only slow the search down.
constexpr std::size_t kMostKeys = 4000;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zoret;
  std::vector<platform::Key> keys =
      platform::keysFromScript(std::string_view(reinterpret_cast<const char*>(data), size));
  if (keys.size() > kMostKeys) {
    keys.resize(kMostKeys);
  }
  platform::Framebuffer screen;
  platform::HeadlessHost host(std::move(keys), 0.0);
  platform::Console console(screen, host);
  Game game(console);
  const GameState& state = game.state;
  host.setWaitObserver([&state](platform::WaitKind kind) {
    // At the single-key waits of the turns every card is somewhere.
    if (kind != platform::WaitKind::Key) {
      return;
    }
    if (state.commonsInPlay() != 6 * state.playerCount) {
      std::abort();
    }
    for (int p = 1; p <= state.playerCount; ++p) {
      if (state.handCount[p] < 0 || state.handCount[p] > kHandSlots) {
        std::abort();
      }
    }
    if (state.deckCount < 0 || state.deckCount > kPileCapacity || state.discardCount < 0 ||
        state.discardCount > kPileCapacity) {
      std::abort();
    }
  });
  try {
    flow::runProgram(game);
  } catch (const platform::ProgramEnd& end) {
    if (end.exitStatus != platform::kExitScriptUsedUp) {
      std::abort();
    }
  }
  return 0;
}
