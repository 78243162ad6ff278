#include "app/command_line.h"

#include <algorithm>
#include <string>

#include "platform/hosts/number_parse.h"
#include "platform/session/key_escapes.h"

namespace zoret::app {

namespace {

constexpr double kSecondsPerDay = 86400.0;

// What an option's argument may be.
enum class Argument { File, KeyFile, Text };

std::optional<double> parseClock(const std::string& text) {
  const std::optional<double> seconds = platform::parseDecimal(text);
  if (!seconds || !(*seconds >= 0.0 && *seconds < kSecondsPerDay)) {
    return std::nullopt;
  }
  return seconds;
}

bool isDisplayOption(const std::string& arg) {
  return arg == "--fullscreen" || arg == "--scale" || arg == "--window" ||
         arg == "--square-pixels" || arg == "--colour-letters";
}

// A whole number written with digits alone, from `least` to `most`.
std::optional<int> parseWhole(std::string_view text, int least, int most) {
  if (text.empty()) {
    return std::nullopt;
  }
  long value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') {
      return std::nullopt;
    }
    value = value * 10 + (c - '0');
    if (value > most) {
      return std::nullopt;
    }
  }
  if (value < least) {
    return std::nullopt;
  }
  return static_cast<int>(value);
}

// A window size written as WIDTHxHEIGHT, such as 1280x960.
std::optional<platform::WindowSize> parseWindowSize(const std::string& text) {
  const auto cross = text.find('x');
  if (cross == std::string::npos) {
    return std::nullopt;
  }
  const auto width = parseWhole(std::string_view(text).substr(0, cross), 1, kLargestWindowSide);
  const auto height = parseWhole(std::string_view(text).substr(cross + 1), 1, kLargestWindowSide);
  if (!width || !height) {
    return std::nullopt;
  }
  return platform::WindowSize{*width, *height};
}

class Reader {
 public:
  explicit Reader(const std::vector<std::string>& args) : args_(args) {}

  CommandLine read();

 private:
  // The argument of the option at index_, which it steps over; nothing (with error_ set) when it
  // is missing or cannot be one.
  std::optional<std::string> argumentOf(const std::string& option, Argument kind);
  // Stores the argument of a file or text option that may be given only once.
  bool storeOnce(std::optional<std::string>& slot, const std::string& option, Argument kind);
  bool checkCombination(const Options& options);
  // The window's display options, read and checked on their own.
  bool readDisplayOption(const std::string& option, Options& options);
  bool checkDisplayCombination(const Options& options);
  bool readRecordingOption(const std::string& arg, Options& options, bool& good);
  bool checkRecordingCombination(const Options& options);
  bool readAutoplayOption(const std::string& arg, Options& options, bool& good);
  bool checkSimulation(Options& options);
  std::optional<int> wholeNumberOf(const std::string& option, int lowest, int highest);

  // --simulate's own options, kept until the end so that they may come in any order.
  std::optional<int> simulateGames_;
  std::optional<int> simulatePlayers_;
  std::optional<int> simulateSeed_;
  std::optional<int> simulateJobs_;

  const std::vector<std::string>& args_;
  std::size_t index_ = 0;
  std::string error_;
};

std::optional<std::string> Reader::argumentOf(const std::string& option, Argument kind) {
  if (index_ + 1 >= args_.size()) {
    error_ = option + " needs an argument";
    return std::nullopt;
  }
  const std::string& value = args_[++index_];
  if (kind == Argument::Text) {
    return value;
  }
  if (value.empty()) {
    error_ = option + " needs a file name, not an empty one";
    return std::nullopt;
  }
  // A name that looks like an option is refused rather than taken as a file, so that a forgotten
  // argument does not swallow the next option; "./-name" still reaches such a file.
  if (value[0] == '-' && !(kind == Argument::KeyFile && value == "-")) {
    error_ = option + " needs a file name, not '" + value + "'";
    return std::nullopt;
  }
  return value;
}

bool Reader::storeOnce(std::optional<std::string>& slot, const std::string& option, Argument kind) {
  if (slot) {
    error_ = option + " is given twice";
    return false;
  }
  slot = argumentOf(option, kind);
  return slot.has_value();
}

// --record and --replay.
bool Reader::readRecordingOption(const std::string& arg, Options& options, bool& good) {
  if (arg == "--record") {
    good = storeOnce(options.recordFile, arg, Argument::File);
    return true;
  }
  if (arg == "--replay") {
    good = storeOnce(options.replayFile, arg, Argument::File);
    return true;
  }
  return false;
}

bool Reader::checkRecordingCombination(const Options& options) {
  if (!options.replayFile) {
    return true;
  }
  // A recording brings its own keys and clock readings; --clock is the clock that a headless
  // replay goes on with after the recording's last reading.
  const char* clash = options.keysFile ? "--keys" : options.keysScript ? "--keys-text" : nullptr;
  if (clash != nullptr) {
    error_ = std::string("--replay and ") + clash + " cannot be used together";
    return false;
  }
  return true;
}

// --autoplay, and --simulate with --players, --seed and --jobs.
std::optional<int> Reader::wholeNumberOf(const std::string& option, int lowest, int highest) {
  const std::optional<std::string> text = argumentOf(option, Argument::Text);
  if (!text) {
    return std::nullopt;
  }
  const bool digits =
      !text->empty() && text->size() <= 9 &&
      std::all_of(text->begin(), text->end(), [](char c) { return c >= '0' && c <= '9'; });
  const int value = digits ? std::stoi(*text) : -1;
  if (!digits || value < lowest || value > highest) {
    error_ = option + " needs a whole number from " + std::to_string(lowest) + " to " +
             std::to_string(highest) + ", not '" + *text + "'";
    return std::nullopt;
  }
  return value;
}

bool Reader::readAutoplayOption(const std::string& arg, Options& options, bool& good) {
  if (arg == "--autoplay") {
    options.autoplay = true;
    return true;
  }
  std::optional<int>* slot = arg == "--simulate"  ? &simulateGames_
                             : arg == "--players" ? &simulatePlayers_
                             : arg == "--seed"    ? &simulateSeed_
                             : arg == "--jobs"    ? &simulateJobs_
                                                  : nullptr;
  if (slot == nullptr) {
    return false;
  }
  if (slot->has_value()) {
    error_ = arg + " is given twice";
    good = false;
    return true;
  }
  const int lowest = arg == "--players" ? 3 : 1;
  const int highest = arg == "--players" ? 4 : arg == "--jobs" ? 256 : 9999;
  *slot = wholeNumberOf(arg, lowest, highest);
  good = slot->has_value();
  return true;
}

bool Reader::checkSimulation(Options& options) {
  if (!simulateGames_) {
    const char* alone = simulatePlayers_ ? "--players"
                        : simulateSeed_  ? "--seed"
                        : simulateJobs_  ? "--jobs"
                                         : nullptr;
    if (alone != nullptr) {
      error_ = std::string(alone) + " works only with --simulate";
      return false;
    }
    return true;
  }
  // The games are played without a screen and without keys.
  const char* clash = options.keysFile          ? "--keys"
                      : options.keysScript      ? "--keys-text"
                      : options.screenshotFile  ? "--screenshot"
                      : options.dumpText        ? "--dump-text"
                      : options.framesDirectory ? "--frames"
                      : options.clockSeconds    ? "--clock"
                      : options.recordFile      ? "--record"
                      : options.replayFile      ? "--replay"
                                                : nullptr;
  if (clash != nullptr) {
    error_ = std::string("--simulate and ") + clash + " cannot be used together";
    return false;
  }
  Options::Simulation simulation;
  simulation.games = *simulateGames_;
  simulation.players = simulatePlayers_.value_or(4);
  simulation.firstSeed = simulateSeed_.value_or(1);
  simulation.jobs = simulateJobs_;
  // The games use the seeds of the set-up dialog, 1 to 9999.
  if (simulation.firstSeed + simulation.games - 1 > 9999) {
    error_ = "--simulate " + std::to_string(simulation.games) + " from seed " +
             std::to_string(simulation.firstSeed) + " needs seeds past 9999";
    return false;
  }
  options.request = Request::Simulate;
  options.display = Display::Headless;
  options.autoplay = true;
  options.simulation = simulation;
  return true;
}

bool Reader::checkCombination(const Options& options) {
  if (!checkRecordingCombination(options)) {
    return false;
  }
  if (options.keysFile && options.keysScript) {
    error_ = "--keys and --keys-text cannot be used together";
    return false;
  }
  if (options.display == Display::Headless) {
    return true;
  }
  // In the window the keys come from the keyboard and the clock is the real one.
  const char* headlessOnly = options.keysFile          ? "--keys"
                             : options.keysScript      ? "--keys-text"
                             : options.framesDirectory ? "--frames"
                             : options.clockSeconds    ? "--clock"
                                                       : nullptr;
  if (headlessOnly != nullptr) {
    error_ = std::string(headlessOnly) + " works only with --headless";
    return false;
  }
  return true;
}

bool Reader::readDisplayOption(const std::string& option, Options& options) {
  const auto once = [&](bool given) {
    if (given) {
      error_ = option + " is given twice";
    }
    return !given;
  };
  if (option == "--fullscreen") {
    options.fullscreen = true;
  } else if (option == "--square-pixels") {
    options.squarePixels = true;
  } else if (option == "--colour-letters") {
    options.colourLetters = true;
  } else if (option == "--scale") {
    if (!once(options.scale.has_value())) {
      return false;
    }
    const auto text = argumentOf(option, Argument::Text);
    if (!text) {
      return false;
    }
    options.scale = parseWhole(*text, 1, kLargestScale);
    if (!options.scale) {
      error_ = "--scale needs a whole number from 1 to " + std::to_string(kLargestScale) +
               ", not '" + *text + "'";
      return false;
    }
  } else if (option == "--window") {
    if (!once(options.windowSize.has_value())) {
      return false;
    }
    const auto text = argumentOf(option, Argument::Text);
    if (!text) {
      return false;
    }
    options.windowSize = parseWindowSize(*text);
    if (!options.windowSize) {
      error_ = "--window needs a size such as 1280x960, not '" + *text + "'";
      return false;
    }
  }
  return true;
}

bool Reader::checkDisplayCombination(const Options& options) {
  if (options.display == Display::Headless) {
    const char* windowOnly = options.fullscreen      ? "--fullscreen"
                             : options.scale         ? "--scale"
                             : options.windowSize    ? "--window"
                             : options.squarePixels  ? "--square-pixels"
                             : options.colourLetters ? "--colour-letters"
                                                     : nullptr;
    if (windowOnly != nullptr) {
      error_ = std::string(windowOnly) + " works only in the window, not with --headless";
      return false;
    }
    return true;
  }
  if (options.scale && options.windowSize) {
    error_ = "--scale and --window cannot be used together";
    return false;
  }
  if (options.windowSize) {
    const platform::PictureShape shape = options.squarePixels ? platform::PictureShape::SquarePixels
                                                              : platform::PictureShape::Sharp4By3;
    const int leastWidth = platform::pictureWidth(shape, 1);
    const int leastHeight = platform::pictureHeight(shape, 1);
    if (options.windowSize->width < leastWidth || options.windowSize->height < leastHeight) {
      error_ = "--window needs at least " + std::to_string(leastWidth) + "x" +
               std::to_string(leastHeight) + ", not " + std::to_string(options.windowSize->width) +
               "x" + std::to_string(options.windowSize->height);
      return false;
    }
  }
  return true;
}

CommandLine Reader::read() {
  Options options;
  std::optional<std::string> keysText;
  std::optional<std::string> clockText;
  for (index_ = 0; index_ < args_.size(); ++index_) {
    const std::string& arg = args_[index_];
    bool good = true;
    if (arg == "--help" || arg == "--version" || arg == "--rules") {
      Options request;
      request.request = arg == "--help"      ? Request::Help
                        : arg == "--version" ? Request::Version
                                             : Request::Rules;
      return request;
    } else if (isDisplayOption(arg)) {
      good = readDisplayOption(arg, options);
    } else if (arg == "--headless") {
      options.display = Display::Headless;
    } else if (arg == "--dump-text") {
      options.dumpText = true;
    } else if (arg == "--keys") {
      good = storeOnce(options.keysFile, arg, Argument::KeyFile);
    } else if (arg == "--keys-text") {
      good = storeOnce(keysText, arg, Argument::Text);
      if (good) {
        options.keysScript = decodeKeysText(*keysText, error_);
        good = options.keysScript.has_value();
      }
    } else if (arg == "--screenshot") {
      good = storeOnce(options.screenshotFile, arg, Argument::File);
    } else if (arg == "--frames") {
      good = storeOnce(options.framesDirectory, arg, Argument::File);
    } else if (arg == "--clock") {
      good = storeOnce(clockText, arg, Argument::Text);
      if (good) {
        options.clockSeconds = parseClock(*clockText);
        if (!options.clockSeconds) {
          error_ = "--clock needs seconds from 0 to below 86400, not '" + *clockText + "'";
          good = false;
        }
      }
    } else if (readRecordingOption(arg, options, good)) {
      // read above
    } else if (readAutoplayOption(arg, options, good)) {
      // read above
    } else if (!arg.empty() && arg[0] == '-') {
      error_ = "unknown option '" + arg + "' (see --help)";
      good = false;
    } else {
      error_ = "unexpected argument '" + arg + "' (see --help)";
      good = false;
    }
    if (!good) {
      return CommandLineError{error_};
    }
  }
  if (!checkSimulation(options) || !checkCombination(options) ||
      !checkDisplayCombination(options)) {
    return CommandLineError{error_};
  }
  return options;
}

}  // namespace

CommandLine parseCommandLine(const std::vector<std::string>& args) {
  return Reader(args).read();
}

std::optional<std::string> decodeKeysText(std::string_view text, std::string& error) {
  std::optional<std::string> script = platform::unescapeKeys(text, error);
  if (!script) {
    error = "--keys-text: " + error;
  }
  return script;
}

std::string helpText() {
  return R"(Usage: zoret [--fullscreen] [--scale N | --window WxH] [--square-pixels]
             [--colour-letters] [--screenshot FILE.png] [--dump-text]
       zoret --headless [--keys FILE | --keys-text TEXT] [--screenshot FILE.png]
             [--dump-text] [--frames DIR] [--clock SECONDS]
       zoret --simulate N [--players 3|4] [--seed S] [--jobs J]
       zoret --help | --version | --rules
       (each of the first two also takes [--record FILE] [--replay FILE]
       [--autoplay])

Zoret: one human against two or three computer players, trading, buying and
leaping for zorets. Without --headless the game opens a window and reads the
keyboard; closing the window ends the program.

Window options:
  --fullscreen       Start on the full screen (F11 or Alt+Enter switches back).
  --scale N          Open the window with its picture exactly N times 640x480,
                     N from 1 to 16 (with --square-pixels, N times 640x350).
  --window WxH       Open the window at W by H, at least 640x480 (640x350 with
                     --square-pixels).
  --square-pixels    Show the raw 640x350 screen enlarged by whole numbers with
                     black bars, without the 4:3 shape of the default picture.
  --colour-letters   Start with the colour letters shown on the cards (F2).

Other options:
  --headless         Run without a window: the clock is virtual, so pauses take
                     no time, and the keys come only from --keys or --keys-text.
  --keys FILE        (headless) Type the bytes of FILE ("-" for standard input),
                     one key per byte, all waiting from the start; LF and CR are
                     both Enter. A key file holds at most 16 MB.
  --keys-text TEXT   (headless) The same keys given inline, with the escapes
                     \n and \r (Enter), \b (Backspace), \e (Escape), \t (Tab),
                     \\ (a backslash) and \xHH (the byte of two hex digits).
  --screenshot FILE  (window or headless) At exit, write the screen to FILE as
                     a 640x350 indexed PNG of the 16 screen colours.
  --dump-text        (window or headless) At exit, print the 43 text rows read
                     back from the screen on standard output.
  --frames DIR       (headless) At the start of every pause and key wait, write
                     the screen to DIR/NNNNN-KIND.png and its text to
                     DIR/NNNNN-KIND.txt, KIND being pause, key, blink or line,
                     at most 99,999 frames. DIR is created when missing; one
                     that already holds frames is refused, so that the frames
                     of two runs never mix.
  --clock SECONDS    (headless) Seconds since midnight that the clock reads at
                     start, from 0 to below 86400; without it, the local time.
                     With --replay, the clock that goes on after the
                     recording's last clock reading.
  --record FILE      (window or headless) Write every key the game takes and
                     every clock reading it uses to FILE, a text file that
                     --replay plays back exactly; send it with a bug report.
                     Each entry is written at once, so a run that is killed
                     leaves a recording that replays up to its last key.
  --replay FILE      (window or headless) Play back a recording: headless at
                     once, in the window at the game's pace. When it runs out,
                     the window's keyboard carries on; headless, the run ends
                     as when a key script is used up. Headless without --clock,
                     a game that reads the clock past the recording's readings
                     ends with status 2, as it could not be played the same.
  --autoplay         (window or headless) The computer players' decision list
                     plays your seat, typing its choices into your own
                     prompts; the set-up answers stay yours. In the window it
                     plays at the game's pace and any key hands the seat back;
                     headless it plays at once and declines another game.
  --simulate N       Play N autoplayed games from the fixed seeds S, S+1, ...
                     (--seed S, default 1; up to 9999) with --players 3 or 4
                     (default 4) on J threads (--jobs J, default every core),
                     without a screen, and print each seat's wins, the
                     unfinished games and the speed.
  --help             Print this help.
  --version          Print the version.
  --rules            Print the rules and the keys, the text of the F1 help.

The window options do not work with --headless. The game reads and writes no
files but those named on its command line and, while writing one of them, a
temporary file beside it that then replaces it. It keeps no scores and no saved
games.

Exit status: 0 the game ended by itself or the window was closed; 1 no display
could be opened, or an unexpected failure; 2 a bad command line, a file or
standard output that could not be read or written (an unreadable or foreign
recording too), a key file or recording over 16 MB, a --frames folder that
already holds frames or a run past 99,999 frames, an output that names an input
or another output, or a headless replay that reads the clock past its recording
without --clock; 3 a headless run's keys were used up while the game waited for
a key. An output that fails turns a 0 or a 3 into 2. SIGINT, SIGTERM and SIGHUP
end a run by that signal, once the frame or the recording entry being written is
whole, and without the screenshot or the text dump.

Keys of the game:
  Set-up       Type each answer and press Enter: the number of players (3 or
               4), y for a fixed random seed and then the seed (1 to 9999),
               the target number of zorets (Enter alone keeps the norm).
  Action:      t trade, b buy, l leap (after an exchange in the same turn),
               d draw, f flip the discards into a new deck, p pass,
               q abandon the game.
  Card numbers Type the slot numbers shown under your cards, such as 3,5, and
               press Enter; Backspace takes back a character; 0 cancels.
  y / n        Answer the questions: n at "Going on?" ends your turn, y at the
               end of a game starts another.
  e            At the key wait before a computer player's turn, ends the
               program.

Keys of the window (they never reach the game):
  F1           The rules and the keys. Any key turns the page, Escape closes
               the help; the game waits meanwhile.
  F2           Shows or hides each card's colour letter (B R T O G Y).
  F11, Alt+Enter  Full screen and back.
  Ctrl+C       Ends the program, as closing the window does.
)";
}

}  // namespace zoret::app
