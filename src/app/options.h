#pragma once

#include <optional>
#include <string>

#include "platform/hosts/window_host.h"
#include "players/advisor.h"

namespace zoret::app {

enum class Request { Play, Simulate, Help, Version, Rules, Statistics };
enum class Display { Window, Headless };

// What the command line asks for. The key script, the key file and the clock are for headless
// runs only; the screenshot and the text dump are taken at exit in either display.
struct Options {
  Request request = Request::Play;
  Display display = Display::Window;
  std::optional<std::string> keysFile;    // "-" is standard input
  std::optional<std::string> keysScript;  // --keys-text, its escapes already decoded
  std::optional<std::string> screenshotFile;
  bool dumpText = false;
  std::optional<std::string> framesDirectory;
  std::optional<double> clockSeconds;  // seconds since midnight at start
  // The game told in words on standard output, a line at a time, in the window or headless.
  bool speak = false;

  // The window's display, its colour aid and its pace; none of them works with --headless.
  bool fullscreen = false;
  std::optional<int> scale;
  std::optional<platform::WindowSize> windowSize;
  bool squarePixels = false;
  bool colourLetters = false;
  std::optional<platform::Pace> pace;
  // Sessions written down and played back, in the window or headless.
  std::optional<std::string> recordFile;
  std::optional<std::string> replayFile;
  // The player's own state: the folder of the kept game and the record of games in place of
  // $XDG_STATE_HOME/zoret (headless, the only one), or nothing at all kept or read.
  std::optional<std::string> stateFolder;
  bool keepNothing = false;

  // The human's seat played by the computer players' decision list, and --simulate's games.
  bool autoplay = false;
  // The seat played by the advisor instead (with --autoplay or --simulate), and the playouts it
  // shares between the choices of one "Action:", here and for F5's advice.
  bool advisor = false;
  int advisorBudget = players::kDefaultAdvisorBudget;
  struct Simulation {
    int games = 0;
    int players = 4;
    int firstSeed = 1;
    std::optional<int> jobs;  // every core when not given
    // The playouts of the advisor that plays the seat; 0: the decision list plays it.
    int advisorBudget = 0;
    friend bool operator==(const Simulation&, const Simulation&) = default;
  };
  std::optional<Simulation> simulation;

  friend bool operator==(const Options&, const Options&) = default;
};

// The largest --scale; a larger picture would not fit any screen.
inline constexpr int kLargestScale = 16;
inline constexpr int kLargestWindowSide = 16384;

}  // namespace zoret::app
