/*
 * Holds the program's command line as one constant table of rows, together with the functions that
 * turn an option's value into fields of Options. A spelling is looked up to get its row, and the
 * row's read function then either stores the value and returns nothing, or returns a one-line
 * refusal that quotes the value through echoValue. The readers share no state but the Options they
 * are handed, and the simulation readers meet in one optional set of games inside it, so options
 * may come in any order. Limits that concern two options at once are not weighed here, because a
 * reader sees one value at a time.
 */
#include "app/option_table.h"

#include <algorithm>
#include <array>

#include "app/command_line.h"
#include "platform/session/key_escapes.h"
#include "platform/session/number_parse.h"

namespace zoret::app {

namespace {

// 24 * 60 * 60, the first value that is too large for --clock. The refusal in readClock and the
// row's text spell out 86400 themselves, so a change here has to be made there too.
constexpr double kSecondsPerDay = 86400.0;
// The games of --simulate use the seeds of the set-up dialog.
constexpr int kLargestSeed = 9999;
// The --jobs row repeats this limit in its text.
constexpr int kMostJobs = 256;
// The smallest and largest --advisor-budget, both allowed. The row's text names both numbers in
// words of its own.
constexpr int kLeastAdvisorBudget = 100;
constexpr int kMostAdvisorBudget = 100000;

// "--scale needs a whole number from 1 to 16, not '0'"
std::string needs(const OptionRow& row, std::string_view what, std::string_view value) {
  // The string_views are turned into strings because + does not join a std::string and a
  // string_view. The value goes through echoValue, so a control byte typed on the command line
  // reaches the message as an escape and not raw.
  return std::string(row.name) + " needs " + std::string(what) + ", not '" + echoValue(value) + "'";
}

// Shared by the readers of whole numbers; both bounds are allowed values and both appear in the
// refusal. With bounds 3 and 4, "--players 5" gives "--players needs a whole number from 3 to 4,
// not '5'".
std::optional<std::string> readWhole(const OptionRow& row, const std::string& value, int least,
                                     int most, int& slot) {
  const std::optional<int> number = platform::parseWholeNumber(value, least, most);
  if (!number) {
    return needs(
        row, "a whole number from " + std::to_string(least) + " to " + std::to_string(most), value);
  }
  // Reached only with a number in range, so after a refusal the slot still holds what it held
  // before. Callers may therefore pass a field that already has its default.
  slot = *number;
  return std::nullopt;
}

}  // namespace

// Splits at the cross and reads each side by itself: in "1280x960" the cross is at index 4, so the
// sides are "1280" and "960". A missing cross and a side out of range both give nullopt, without
// telling which it was.
std::optional<platform::WindowSize> parseWindowSize(std::string_view text) {
  // Only a small x counts, so "1280X960" is no size. The first one splits the text: "10x20x30"
  // leaves "20x30" as the height.
  const auto cross = text.find('x');
  if (cross == std::string_view::npos) {
    return std::nullopt;
  }
  const auto width = platform::parseWholeNumber(text.substr(0, cross), 1, kLargestWindowSide);
  // When the x is the last character, cross + 1 equals the length, for which substr gives an empty
  // view; it throws only beyond that.
  const auto height = platform::parseWholeNumber(text.substr(cross + 1), 1, kLargestWindowSide);
  if (!width || !height) {
    return std::nullopt;
  }
  return platform::WindowSize{*width, *height};
}

namespace {

// A name that looks like an option is refused rather than taken as a file, so that a forgotten
// argument does not swallow the next option; "./-name" still reaches such a file.
std::optional<std::string> refuseAsFileName(const OptionRow& row, const std::string& value) {
  // Tested before the first character is looked at: value[0] of an empty std::string is the null
  // character, not '-', so an empty name would otherwise be accepted.
  if (value.empty()) {
    return std::string(row.name) + " needs a file name, not an empty one";
  }
  // This refuses a lone "-" as well, so an option that gives "-" a meaning must deal with it
  // before coming here, as readKeyFile does.
  if (value[0] == '-') {
    return needs(row, "a file name", value);
  }
  return std::nullopt;
}

// The field is a template argument, so each use is a plain function that fits the ReadOption
// pointer of a row; a lambda that captured the field could not be stored there. The field is
// written only when the name is accepted.
template <std::optional<std::string> Options::*slot>
std::optional<std::string> readFile(const OptionRow& row, const std::string& value,
                                    Options& options) {
  std::optional<std::string> refusal = refuseAsFileName(row, value);
  if (!refusal) {
    options.*slot = value;
  }
  return refusal;
}

// Made per field like readFile. It can only switch a flag on and has nothing to refuse, so the row
// and the value go unused.
template <bool Options::*flag>
std::optional<std::string> setFlag(const OptionRow&, const std::string&, Options& options) {
  options.*flag = true;
  return std::nullopt;
}

// Set through a reader, while the row's own request stays at Play, unlike --help, --version and
// --rules. The rest of the options still matter to this request: the statistics are read from the
// folder that --state names.
std::optional<std::string> readStatistics(const OptionRow&, const std::string&, Options& options) {
  options.request = Request::Statistics;
  return std::nullopt;
}

// Sets the display only. That the option also asks for the headless run is said by selects in its
// row, and the two have to agree.
std::optional<std::string> readHeadless(const OptionRow&, const std::string&, Options& options) {
  options.display = Display::Headless;
  return std::nullopt;
}

// "-" is standard input.
std::optional<std::string> readKeyFile(const OptionRow& row, const std::string& value,
                                       Options& options) {
  // Has to come before readFile, whose check would refuse "-" for its leading dash. The dash is
  // stored as it is, and readKeyScript recognises it when the run starts.
  if (value == "-") {
    options.keysFile = value;
    return std::nullopt;
  }
  return readFile<&Options::keysFile>(row, value, options);
}

// A key script may begin like an option: it is typed as it stands.
std::optional<std::string> readKeysText(const OptionRow&, const std::string& value,
                                        Options& options) {
  std::string error;
  // The field itself takes the result, so a text that cannot be decoded leaves keysScript empty,
  // even if it held a script before.
  options.keysScript = decodeKeysText(value, error);
  if (!options.keysScript) {
    // The decoder's message is passed on as the whole refusal, without the option's name being put
    // in front as needs() would do.
    return error;
  }
  return std::nullopt;
}

// Takes decimals and exponents: 4.5e4 is 45000 seconds, half past twelve. Text that is no number
// and a number out of range get the same refusal.
std::optional<std::string> readClock(const OptionRow& row, const std::string& value,
                                     Options& options) {
  const std::optional<double> seconds = platform::parseSignedDecimal(value);
  // Written as "not inside the range" so that a NaN, for which both comparisons are false, would
  // be refused too. 0 and 86399.9 pass; 86400 does not, as it is already the next midnight.
  if (!seconds || !(*seconds >= 0.0 && *seconds < kSecondsPerDay)) {
    return needs(row, "seconds from 0 to below 86400", value);
  }
  options.clockSeconds = seconds;
  return std::nullopt;
}

std::optional<std::string> readScale(const OptionRow& row, const std::string& value,
                                     Options& options) {
  // readWhole writes to an int, while options.scale is an optional that must stay empty unless a
  // scale was really given: withStoredSettings takes the stored window size only when neither
  // --scale nor --window is set.
  int scale = 0;
  std::optional<std::string> refusal = readWhole(row, value, 1, kLargestScale, scale);
  if (!refusal) {
    options.scale = scale;
  }
  return refusal;
}

std::optional<std::string> readPace(const OptionRow& row, const std::string& value,
                                    Options& options) {
  // Stored before it is tested, so an unknown word leaves the pace empty. The words in the refusal
  // are written out by hand and have to match what paceOfOption accepts and what the row shows as
  // its argument.
  options.pace = platform::paceOfOption(value);
  if (!options.pace) {
    return needs(row, "made, quick or none", value);
  }
  return std::nullopt;
}

std::optional<std::string> readWindowSize(const OptionRow& row, const std::string& value,
                                          Options& options) {
  // As with the pace, a refused value leaves the field empty. One message serves for every kind of
  // bad size, since parseWindowSize does not say what was wrong.
  options.windowSize = parseWindowSize(value);
  if (!options.windowSize) {
    return needs(row, "a size such as 1280x960", value);
  }
  return std::nullopt;
}

// --simulate and its own options fill in one set of games, whatever their order.
Options::Simulation& simulationOf(Options& options) {
  // Created once and then reused: a fresh set each time would lose the seed of "--seed 5
  // --simulate 10" when the second option is read. A set may thus exist without --simulate, as
  // after "--players 3" alone; its games are then still 0, a count that readGames does not accept.
  // The reference returned points into options and holds until the simulation is replaced or
  // reset.
  if (!options.simulation) {
    options.simulation = Options::Simulation{};
  }
  return *options.simulation;
}

// The count shares its limit with the seeds because each game takes the next seed: 9999 games fit
// only from seed 1. The count and the first seed are each checked alone here, as either may be
// read first. The set of games is created even when the value is refused, since simulationOf runs
// before readWhole looks at the value.
std::optional<std::string> readGames(const OptionRow& row, const std::string& value,
                                     Options& options) {
  return readWhole(row, value, 1, kLargestSeed, simulationOf(options).games);
}

std::optional<std::string> readPlayers(const OptionRow& row, const std::string& value,
                                       Options& options) {
  return readWhole(row, value, 3, 4, simulationOf(options).players);
}

std::optional<std::string> readSeed(const OptionRow& row, const std::string& value,
                                    Options& options) {
  return readWhole(row, value, 1, kLargestSeed, simulationOf(options).firstSeed);
}

std::optional<std::string> readJobs(const OptionRow& row, const std::string& value,
                                    Options& options) {
  // Read into a local because jobs is optional, and empty means one thread for every core. Only an
  // accepted value touches the set of games here. The number is an upper limit: runSimulation
  // lowers it to the count of games, so 256 jobs for 10 games become 10.
  int jobs = 0;
  std::optional<std::string> refusal = readWhole(row, value, 1, kMostJobs, jobs);
  if (!refusal) {
    simulationOf(options).jobs = jobs;
  }
  return refusal;
}

// Fills the budget of Options itself, not the field of the same name in Simulation, where 0 means
// that the decision list plays the seat.
std::optional<std::string> readAdvisorBudget(const OptionRow& row, const std::string& value,
                                             Options& options) {
  int budget = 0;
  std::optional<std::string> refusal =
      readWhole(row, value, kLeastAdvisorBudget, kMostAdvisorBudget, budget);
  if (!refusal) {
    options.advisorBudget = budget;
  }
  return refusal;
}

// The order of the rows is what the user sees in --help, and an excluded option placed right after
// its row is shown as its alternative in the usage. An exclusion is written on one side only:
// --scale names --window, but --window does not name --scale, so a check has to apply it both
// ways. Rows that only print, such as --help, have no reader, and their read is nullptr. A new row
// must give its fields in the order OptionRow declares them, at most three exclusions, and limits
// in its text that match the constants its reader uses.
const std::array kOptionTable{
    // The window.
    OptionRow{.name = "--fullscreen",
              .modes = kWindowOnly,
              .text = "Start on the full screen (F11 or Alt+Enter switches back).",
              .more = "The window then comes back at the size and place it had.",
              .read = setFlag<&Options::fullscreen>},
    OptionRow{.name = "--scale",
              .argument = "N",
              .modes = kWindowOnly,
              .excludes = {"--window"},
              .text = "Open the window with its picture exactly N times 640x480, N from 1 to 16 "
                      "(with --square-pixels, N times 640x350).",
              .more = "640x480 is the sharpest 4:3 size.",
              .read = readScale},
    OptionRow{.name = "--window",
              .argument = "WxH",
              .modes = kWindowOnly,
              .text = "Open the window at W by H, at least 640x480 (640x350 with "
                      "--square-pixels).",
              .read = readWindowSize},
    OptionRow{.name = "--square-pixels",
              .modes = kWindowOnly,
              .text = "Show the raw 640x350 screen enlarged by whole numbers with black bars, "
                      "without the 4:3 shape of the default picture.",
              .more = "It stays so when the window is resized.",
              .read = setFlag<&Options::squarePixels>},
    OptionRow{.name = "--colour-letters",
              .modes = kWindowOnly,
              .text = "Start with each card's colour letter shown beside it (F2).",
              .read = setFlag<&Options::colourLetters>},
    OptionRow{.name = "--pace",
              .argument = "made|quick|none",
              .modes = kWindowOnly,
              .text = "Start with the game's pauses at this pace (F3): made, as the game makes "
                      "them (the default); quick, a quarter of each; none, pauses end at once "
                      "while the questions still wait.",
              .more = "The pace changes only how long you wait: the same keys give the same "
                      "game and the same recording at any pace. The window's title names a pace "
                      "other than as made.",
              .read = readPace},

    // Headless runs, the files of a run, and --simulate.
    OptionRow{.name = "--headless",
              .modes = {.headless = true, .simulation = true},
              .selects = Run::Headless,
              .text = "Run without a window: the clock is virtual, so pauses take no time, and "
                      "the keys come only from --keys or --keys-text.",
              .more = "The window options do not work with it.",
              .read = readHeadless},
    OptionRow{.name = "--keys",
              .argument = "FILE",
              .modes = kHeadlessOnly,
              .excludes = {"--keys-text"},
              .text = "Type the bytes of FILE (\"-\" for standard input), one key per byte, all "
                      "waiting from the start; LF and CR are both Enter. A key file holds at most "
                      "16 MB.",
              .read = readKeyFile},
    OptionRow{.name = "--keys-text",
              .argument = "TEXT",
              .modes = kHeadlessOnly,
              .text = R"(The same keys given inline, with the escapes \n and \r (Enter), \b )"
                      R"((Backspace), \e (Escape), \t (Tab), \\ (a backslash) and \xHH (the )"
                      R"(byte of two hex digits).)",
              .read = readKeysText},
    OptionRow{.name = "--screenshot",
              .argument = "FILE",
              .modes = kWindowOrHeadless,
              .text = "At exit, write the screen to FILE as a 640x350 indexed PNG of the 16 "
                      "screen colours.",
              .read = readFile<&Options::screenshotFile>},
    OptionRow{.name = "--dump-text",
              .modes = kWindowOrHeadless,
              // Both write on standard output.
              .excludes = {"--speak"},
              .text = "At exit, print the 43 text rows read back from the screen on standard "
                      "output.",
              .read = setFlag<&Options::dumpText>},
    OptionRow{.name = "--speak",
              .modes = kWindowOrHeadless,
              .text = "Tell the game in words on standard output, a line at a time, for a screen "
                      "reader or another program: at every wait the rows that changed, and where "
                      "things stand (F4), the help (F1) and the hint (F5) when they are shown.",
              .more = "Each line is flushed as it is written. On the game screen the rows told "
                      "are those of the PLAY pane, with the cards that typed slot numbers name. "
                      "A line that cannot be written ends the run with status 2.",
              .read = setFlag<&Options::speak>},
    OptionRow{.name = "--frames",
              .argument = "DIR",
              .modes = kHeadlessOnly,
              .text = "At the start of every pause and key wait, write the screen to "
                      "DIR/NNNNN-KIND.png and its text to DIR/NNNNN-KIND.txt, KIND being pause, "
                      "key, blink or line, at most 99,999 frames. DIR is created when missing; one "
                      "that already holds frames, or that another run is writing frames into, is "
                      "refused, so that the frames of two runs never mix.",
              .read = readFile<&Options::framesDirectory>},
    OptionRow{.name = "--clock",
              .argument = "SECONDS",
              .modes = kHeadlessOnly,
              .text = "Seconds since midnight that the clock reads at start, from 0 to below "
                      "86400, such as 3600 or 4.5e4; without it, the local time. With --replay, "
                      "the clock that goes on after the recording's last clock reading.",
              .read = readClock},
    OptionRow{.name = "--record",
              .argument = "FILE",
              .modes = kWindowOrHeadless,
              .text = "Write every key the game takes and every clock reading it uses to FILE, a "
                      "text file that --replay plays back exactly; send it with a bug report. "
                      "Each entry is written at once, so a run that is killed leaves a recording "
                      "that replays up to its last key. Every entry ends with a newline: a last "
                      "line without one was cut off as it was written, and --replay leaves it "
                      "out and says so in one line on standard error. A file that another run is "
                      "writing is refused.",
              .read = readFile<&Options::recordFile>},
    OptionRow{.name = "--replay",
              .argument = "FILE",
              .modes = kWindowOrHeadless,
              // A recording brings its own keys and clock readings; --clock is the clock that a
              // headless replay goes on with after the recording's last reading.
              .excludes = {"--keys", "--keys-text"},
              .text = "Play back a recording: headless at once, in the window at the game's "
                      "pace. When it runs out, the window's keyboard carries on; headless, the "
                      "run ends as when a key script is used up.",
              .more = "A file that is no recording of this version ends the program with "
                      "status 2, and so does a headless game that reads the clock past the "
                      "recording's readings, unless --clock is given.",
              .read = readFile<&Options::replayFile>},
    OptionRow{.name = "--state",
              .argument = "DIR",
              .modes = kWindowOrHeadless,
              .text = "Keep the game in progress and the record of your games in DIR, made when "
                      "first needed, in place of $XDG_STATE_HOME/zoret (~/.local/state/zoret). "
                      "Headless, nothing is kept or read without it.",
              .more = "A kept game found there is offered at the start: Enter carries it on, n "
                      "begins a new game. Headless, that answer is the first key of the keys. "
                      "Carried on with --autoplay, the autoplayed seat plays on as it would have.",
              .read = readFile<&Options::stateFolder>},
    OptionRow{.name = "--keep-nothing",
              .modes = kWindowOrHeadless,
              .excludes = {"--state"},
              .text = "Keep and read nothing for this run: no game carried on or kept, no "
                      "settings remembered, nothing added to the record of games.",
              .read = setFlag<&Options::keepNothing>},
    OptionRow{.name = "--statistics",
              .modes = kWindowOrHeadless,
              .text = "Print the statistics of your games from the record, per number of "
                      "players, and end.",
              .more = "The record is the one the window keeps, or the one in the folder that "
                      "--state names.",
              .read = readStatistics},
    OptionRow{.name = "--autoplay",
              .modes = kEveryRun,
              .text = "The computer players' decision list plays your seat, typing its choices "
                      "into your own prompts; the set-up answers stay yours. In the window it "
                      "plays at the game's pace and any key hands the seat back; headless it "
                      "plays at once and declines another game.",
              .read = setFlag<&Options::autoplay>},
    OptionRow{.name = "--advisor",
              .modes = kEveryRun,
              .text = "With --autoplay or --simulate, the advisor plays your seat: at every "
                      "\"Action:\" it weighs each choice by playing the rest of the game out "
                      "many times, with the cards you cannot see shared out afresh each time, and "
                      "makes the one that wins most often. It never looks at a hidden card.",
              .read = setFlag<&Options::advisor>},
    OptionRow{.name = "--advisor-budget",
              .argument = "N",
              .modes = kEveryRun,
              .text = "The playouts the advisor shares between the choices of one \"Action:\", "
                      "100 to 100000 (default 1000), at the second F5 as well.",
              .read = readAdvisorBudget},
    OptionRow{.name = "--simulate",
              .argument = "N",
              .modes = kSimulationOnly,
              .selects = Run::Simulation,
              .text = "Play N autoplayed games, 1 to 9999, from the fixed seeds S, S+1, ... "
                      "without a screen, and print each seat's wins with the mean length of the "
                      "games it won, the unfinished (stalled) games and the speed.",
              .more = "The same arguments give the same results whatever the number of threads.",
              .read = readGames},
    OptionRow{.name = "--players",
              .argument = "3|4",
              .modes = kSimulationOnly,
              .text = "The players of each game, 3 or 4 (default 4).",
              .read = readPlayers},
    OptionRow{.name = "--seed",
              .argument = "S",
              .modes = kSimulationOnly,
              .text = "The seed of the first game, from 1 (the default) to 9999; the last game's "
                      "seed may not pass 9999.",
              .read = readSeed},
    OptionRow{.name = "--jobs",
              .argument = "J",
              .modes = kSimulationOnly,
              .text = "Play the games on J threads, 1 to 256 (default one for every core).",
              .read = readJobs},

    // What the program prints instead of playing.
    OptionRow{.name = "--help",
              .shortName = "-h",
              .modes = kEveryRun,
              .request = Request::Help,
              .text = "Print the usage, the options and the keys."},
    OptionRow{.name = "--version",
              .shortName = "-V",
              .modes = kEveryRun,
              .request = Request::Version,
              .text = "Print the version and the licence."},
    OptionRow{.name = "--rules",
              .modes = kEveryRun,
              .request = Request::Rules,
              .text = "Print the rules and the keys, the text of the F1 help."},
};

}  // namespace

// The table lives as long as the program, so the span, and the row pointers that findOption gives,
// can be kept.
std::span<const OptionRow> optionTable() {
  return kOptionTable;
}

// Compares whole spellings one row after another, so a shortened "--sc" or a joined "--scale=2"
// finds nothing.
const OptionRow* findOption(std::string_view spelling) {
  const auto found =
      std::find_if(kOptionTable.begin(), kOptionTable.end(), [spelling](const OptionRow& row) {
        // Most rows have an empty shortName. Without the test for it, an empty argument would
        // match the first of them, --fullscreen.
        return spelling == row.name || (!row.shortName.empty() && spelling == row.shortName);
      });
  return found == kOptionTable.end() ? nullptr : &*found;
}

std::string echoValue(std::string_view value) {
  // Counts the characters before the dots, so a shortened echo can be 43 long.
  constexpr std::size_t kLongestEcho = 40;
  std::string echo;
  for (std::size_t i = 0; i < value.size(); ++i) {
    // Where char is signed, a byte such as 0xc3 would be negative, and shifting it would not give
    // its upper digit 12.
    const auto byte = static_cast<unsigned char>(value[i]);
    std::string shown(1, value[i]);
    if (byte < 0x20 || byte > 0x7e) {
      // The shift leaves the upper four bits for the first digit, so byte 0x07 is shown as \x07. A
      // letter that UTF-8 writes in two bytes becomes two escapes, eight characters in all.
      shown = std::string("\\x") + platform::hexDigitOf(byte >> 4) + platform::hexDigitOf(byte);
    }
    // Tested before anything is added, so an escape is shown whole or not at all: after 38
    // characters a four-character escape would make 42, and the echo ends at 38 with the dots. A
    // value of exactly 40 printable characters is shown in full.
    if (echo.size() + shown.size() > kLongestEcho) {
      return echo + "...";
    }
    echo += shown;
  }
  return echo;
}

}  // namespace zoret::app
