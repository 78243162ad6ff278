#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/hosts/window_host.h"

namespace zoret::app {

enum class Request { Play, Simulate, Help, Version, Rules };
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

  // The human's seat played by the computer players' decision list, and --simulate's games.
  bool autoplay = false;
  struct Simulation {
    int games = 0;
    int players = 4;
    int firstSeed = 1;
    std::optional<int> jobs;  // every core when not given
    friend bool operator==(const Simulation&, const Simulation&) = default;
  };
  std::optional<Simulation> simulation;

  friend bool operator==(const Options&, const Options&) = default;
};

// Why a command line cannot be used, in one line without the program's name.
struct CommandLineError {
  std::string message;
};

using CommandLine = std::variant<Options, CommandLineError>;

// Reads the arguments after the program's name, from left to right. The first --help, --version
// or --rules ends the reading: what follows it is not looked at, and the options before it need
// not fit together.
CommandLine parseCommandLine(const std::vector<std::string>& args);

// The key script that --keys-text gives: \n \r \b \e \t \\ and \xHH (two hex digits) stand for
// their bytes; any other backslash is an error, described in `error`.
std::optional<std::string> decodeKeysText(std::string_view text, std::string& error);

// The largest --scale; a larger picture would not fit any screen.
inline constexpr int kLargestScale = 16;
inline constexpr int kLargestWindowSide = 16384;

// The text that --help prints: the usage, the options and the keys of the game.
std::string helpText();

}  // namespace zoret::app
