// The whole program, headless, fed any stream of keys: it never crashes, every step leaves the
// game sound, and it ends by itself or when the keys run out. Each input is one run of the
// program from its title. F1 opens the help as in the window, its page turns included, and every
// page it shows is drawn.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/help_text.h"
#include "flow/cycle_check.h"
#include "flow/program.h"
#include "game/game.h"
#include "platform/hosts/console.h"
#include "platform/hosts/headless_host.h"

namespace {

// More keys than this in one input are not typed: long inputs would only slow the search down.
constexpr std::size_t kMostKeys = 4000;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zoret;
  // A script the program refuses (its last NUL has no scan code) plays no game.
  std::string error;
  const std::optional<platform::KeyQueue> script =
      platform::KeyQueue::fromScript(std::string(reinterpret_cast<const char*>(data), size), error);
  if (!script) {
    return 0;
  }
  std::vector<platform::Key> keys = script->keys();
  if (keys.size() > kMostKeys) {
    keys.resize(kMostKeys);
  }
  platform::Framebuffer screen;
  platform::HeadlessHost host(keys, 0.0);
  host.setHelpPages(app::helpPages());
  // The help shown while the game waits is drawn over the screen, as the window draws it.
  platform::RgbImage picture;
  std::uint64_t drawn = 0;
  const auto drawHelp = [&] {
    const platform::Overlay& overlay = host.overlay();
    if (overlay.helpOpen() && overlay.generation() != drawn) {
      overlay.drawPicture(screen, {}, picture);
      drawn = overlay.generation();
    }
  };
  host.setWaitObserver([&](platform::WaitKind) { drawHelp(); });
  platform::Console console(screen, host);
  Game game(console);
  flow::CycleCheck check;
  const auto checkStep = [&check](const Game& played, Step next) {
    const std::string fault = check.afterStep(played.state, next);
    if (!fault.empty()) {
      std::fprintf(stderr, "%s\n", fault.c_str());
      std::abort();
    }
  };
  try {
    flow::runProgram(game, checkStep);
  } catch (const platform::ProgramEnd& end) {
    if (end.exitStatus != platform::kExitScriptUsedUp) {
      std::abort();
    }
  }
  drawHelp();
  return 0;
}
