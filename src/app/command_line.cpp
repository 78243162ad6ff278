#include "app/command_line.h"

#include "platform/number_parse.h"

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

int hexDigit(char c) {
  if (c >= '0' && c <= '9') {
    return c - '0';
  }
  if (c >= 'a' && c <= 'f') {
    return c - 'a' + 10;
  }
  if (c >= 'A' && c <= 'F') {
    return c - 'A' + 10;
  }
  return -1;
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

bool Reader::checkCombination(const Options& options) {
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

CommandLine Reader::read() {
  Options options;
  std::optional<std::string> keysText;
  std::optional<std::string> clockText;
  for (index_ = 0; index_ < args_.size(); ++index_) {
    const std::string& arg = args_[index_];
    bool good = true;
    if (arg == "--help" || arg == "--version") {
      Options request;
      request.request = arg == "--help" ? Request::Help : Request::Version;
      return request;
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
  if (!checkCombination(options)) {
    return CommandLineError{error_};
  }
  return options;
}

}  // namespace

CommandLine parseCommandLine(const std::vector<std::string>& args) {
  return Reader(args).read();
}

std::optional<std::string> decodeKeysText(std::string_view text, std::string& error) {
  std::string script;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\') {
      script += text[i];
      continue;
    }
    if (++i == text.size()) {
      error = "--keys-text ends with a lone backslash (write \\\\ for one)";
      return std::nullopt;
    }
    switch (text[i]) {
      case 'n':
        script += '\n';
        break;
      case 'r':
        script += '\r';
        break;
      case 'b':
        script += '\b';
        break;
      case 'e':
        script += '\x1b';
        break;
      case 't':
        script += '\t';
        break;
      case '\\':
        script += '\\';
        break;
      case 'x': {
        const int high = i + 1 < text.size() ? hexDigit(text[i + 1]) : -1;
        const int low = i + 2 < text.size() ? hexDigit(text[i + 2]) : -1;
        if (high < 0 || low < 0) {
          error = "--keys-text: \\x needs exactly two hex digits";
          return std::nullopt;
        }
        script += static_cast<char>(high * 16 + low);
        i += 2;
        break;
      }
      default:
        error = std::string("--keys-text: unknown escape \\") + text[i] +
                " (known: \\n \\r \\b \\e \\t \\\\ \\xHH)";
        return std::nullopt;
    }
  }
  return script;
}

std::string helpText() {
  return R"(Usage: zoret [--headless] [--keys FILE | --keys-text TEXT] [--screenshot FILE.png]
             [--dump-text] [--frames DIR] [--clock SECONDS] [--help] [--version]

Zoret: one human against two or three computer players, trading, buying and
leaping for zorets. Without --headless the game opens a window and reads the
keyboard; closing the window ends the program.

Options:
  --headless         Run without a window: the clock is virtual, so pauses take
                     no time, and the keys come only from --keys or --keys-text.
  --keys FILE        (headless) Type the bytes of FILE ("-" for standard input),
                     one key per byte, all waiting from the start; LF and CR are
                     both Enter.
  --keys-text TEXT   (headless) The same keys given inline, with the escapes
                     \n and \r (Enter), \b (Backspace), \e (Escape), \t (Tab),
                     \\ (a backslash) and \xHH (the byte of two hex digits).
  --screenshot FILE  (window or headless) At exit, write the screen to FILE as
                     a 640x350 indexed PNG of the 16 screen colours.
  --dump-text        (window or headless) At exit, print the 43 text rows read
                     back from the screen on standard output.
  --frames DIR       (headless) At the start of every pause and key wait, write
                     the screen to DIR/NNNNN-KIND.png and its text to
                     DIR/NNNNN-KIND.txt, KIND being pause, key, blink or line.
                     DIR is created when missing.
  --clock SECONDS    (headless) Seconds since midnight that the clock reads at
                     start, from 0 to below 86400; without it, the local time.
  --help             Print this help.
  --version          Print the version.

Exit status: 0 the game ended by itself or the window was closed; 1 no display
could be opened, or an unexpected failure; 2 a bad command line, or a file that
could not be read or written; 3 a headless run's keys were used up while the
game waited for a key.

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
  Alt+Enter or F11 switches the window to full screen and back.
)";
}

}  // namespace zoret::app
