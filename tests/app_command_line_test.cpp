/*
 * Drives the command line through tables: a row pairs the arguments with what must come back, and
 * one short test body serves a whole table. Accepted lines are compared with a complete Options
 * value put together by small builder functions, while refused ones are matched on a fragment of
 * the error message. The escapes of the key script are then decoded on their own, without the
 * parser. The last part runs the whole program on captured streams, with a window opener that
 * always fails, and checks the exit status and the printed text. A new spelling or rule usually
 * needs just a row, but one that changes the wording shown to the user may touch both a parser
 * table and the table of whole runs.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/run.h"
#include "app/version.h"
#include "support/run_zoret.h"

namespace zoret::app {
namespace {

// The base for the headless rows. Fields that a row does not name stay at their defaults, so
// comparing the complete value also catches an option that was set without being asked for.
Options headless() {
  Options options;
  options.display = Display::Headless;
  return options;
}

// Quotes each argument on its own, so that one with a space in it is not mistaken for two: --pace
// with "as made" prints as { '--pace' 'as made' }.
void printArgs(const std::vector<std::string>& args, std::ostream* os) {
  *os << "{";
  for (const std::string& arg : args) {
    *os << " '" << arg << "'";
  }
  *os << " }";
}

// The arguments start at the first option, without the program's name, so an empty list means the
// program was started bare and must give the default Options.
struct GoodCase {
  std::vector<std::string> args;
  Options expected;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// GoodCase. Without it a failing row would be shown as raw bytes instead of its arguments.
void PrintTo(const GoodCase& c, std::ostream* os) {
  printArgs(c.args, os);
}

class GoodCommandLine : public ::testing::TestWithParam<GoodCase> {};

// Two tables feed this test, one here and one for the window's options. Their instantiation names,
// Table and Display, must differ because they are part of the test names.
TEST_P(GoodCommandLine, GivesTheOptions) {
  const CommandLine parsed = parseCommandLine(GetParam().args);
  const auto* error = std::get_if<CommandLineError>(&parsed);
  // Has to be an ASSERT: if the parser gave an error, std::get on the next line would throw
  // instead of reporting it. The message is read only when the assertion fails, and then error is
  // not null.
  ASSERT_EQ(error, nullptr) << error->message;
  EXPECT_EQ(std::get<Options>(parsed), GetParam().expected);
}

// Options that must be accepted side by side in one headless run. Not all can join: --keys-text is
// refused beside --keys, and --speak beside --dump-text. The clock value 3600.5 has an exact
// binary form, so it can be compared without a tolerance.
GoodCase everything() {
  Options options = headless();
  options.keysFile = "keys.txt";
  options.screenshotFile = "shot.png";
  options.dumpText = true;
  options.framesDirectory = "frames";
  options.clockSeconds = 3600.5;
  return {{"--headless", "--keys", "keys.txt", "--screenshot", "shot.png", "--dump-text",
           "--frames", "frames", "--clock", "3600.5"},
          options};
}

// A row passes nullopt for the source it does not use, which also proves that a file name never
// lands in the script or the other way round. The script is expected already decoded: the typed
// characters \n in the arguments stand for one line break in the result.
GoodCase keysFrom(std::vector<std::string> args, std::optional<std::string> file,
                  std::optional<std::string> script) {
  Options options = headless();
  options.keysFile = std::move(file);
  options.keysScript = std::move(script);
  return {std::move(args), options};
}

// Takes the typed text and the number apart, so a row can show several spellings of one value:
// "5." and "+5" both have to give 5.0.
GoodCase clockAt(std::string text, double seconds) {
  Options options = headless();
  options.clockSeconds = seconds;
  return {{"--headless", "--clock", std::move(text)}, options};
}

// Leaves the display at its default, because a screenshot and a text dump are allowed with the
// window too, unlike --frames and --clock, which are refused without --headless.
GoodCase windowWithOutputs() {
  Options options;
  options.screenshotFile = "shot.png";
  options.dumpText = true;
  return {{"--dump-text", "--screenshot", "shot.png"}, options};
}

// Speech goes with either display, so the row says which one its arguments ask for.
GoodCase spoken(std::vector<std::string> args, Display display) {
  Options options;
  options.display = display;
  options.speak = true;
  return {std::move(args), options};
}

// The record file comes before the replay file here, and both have the same type, so swapping them
// compiles without a word. One run may do both: replaying a.rec while recording b.rec is the call
// with "b.rec", "a.rec".
GoodCase recordAndReplay(std::vector<std::string> args, Display display,
                         std::optional<std::string> record, std::optional<std::string> replay) {
  Options options;
  options.display = display;
  options.recordFile = std::move(record);
  options.replayFile = std::move(replay);
  return {std::move(args), options};
}

// A headless replay goes on with the clock of --clock after the recording's last reading.
GoodCase replayWithClock() {
  GoodCase good = recordAndReplay({"--headless", "--replay", "a.rec", "--clock", "5"},
                                  Display::Headless, std::nullopt, "a.rec");
  // The builder has no parameter for the clock, so the expected value is completed after the call.
  good.expected.clockSeconds = 5.0;
  return good;
}

// Puts --headless last, to show that the mode does not have to come before the options used with
// it.
GoodCase autoplayed() {
  Options options = headless();
  options.autoplay = true;
  return {{"--autoplay", "--headless"}, options};
}

// Expects headless and autoplay even when the arguments name neither, since --simulate must switch
// both on. Options that are not typed count as 4 players and seed 1, and jobs stays nullopt.
// Games, players and seed are three ints in a row, so their order in a call matters. Leading zeros
// are plain decimal: "0042" is seed 42, not octal 34.
GoodCase simulate(std::vector<std::string> args, int games, int players, int seed,
                  std::optional<int> jobs) {
  Options options = headless();
  options.request = Request::Simulate;
  options.autoplay = true;
  options.simulation = Options::Simulation{games, players, seed, jobs};
  return {std::move(args), options};
}

// Only the request differs from the defaults, so these rows also prove that the other options on
// the line are dropped: "--frames out --help --fullscreen" leaves neither a folder nor full screen
// behind. When two requests are given the first one wins, as "--version --help" gives the version.
GoodCase request(std::vector<std::string> args, Request kind) {
  Options options;
  options.request = kind;
  return {std::move(args), options};
}

// Several rows stand on a limit whose other side is in the table of refusals. Ten games from seed
// 9990 use seeds 9990 to 9999, the last one allowed. The clock takes 86399.99 but not 86400. It
// also takes -1e-400, which is too small for a double and becomes zero, while -1 is refused.
INSTANTIATE_TEST_SUITE_P(
    Table, GoodCommandLine,
    ::testing::Values(
        GoodCase{{}, Options{}}, GoodCase{{"--headless"}, headless()}, everything(),
        keysFrom({"--keys", "-", "--headless"}, "-", std::nullopt),
        keysFrom({"--headless", "--keys-text", R"(5\n3\ny\n42\n\n)"}, std::nullopt,
                 "5\n3\ny\n42\n\n"),
        // A key script may begin like an option: it is typed as it stands.
        keysFrom({"--headless", "--keys-text", "-1"}, std::nullopt, "-1"),
        keysFrom({"--headless", "--keys-text", "--help"}, std::nullopt, "--help"),
        // Every option with a value takes it after "=" too, an empty one included.
        keysFrom({"--headless", "--keys=a.txt"}, "a.txt", std::nullopt),
        keysFrom({"--keys=-", "--headless"}, "-", std::nullopt),
        keysFrom({"--headless", "--keys-text="}, std::nullopt, ""),
        keysFrom({"--keys-text=-x=y", "--headless"}, std::nullopt, "-x=y"), clockAt("0", 0.0),
        clockAt("86399.99", 86399.99), clockAt("1e3", 1000.0), clockAt(".5", 0.5),
        clockAt("5.", 5.0),
        // A sign is allowed, and a number too small to hold is 0.
        clockAt("+5", 5.0), clockAt("-0", 0.0), clockAt("1e-400", 0.0), clockAt("-1e-400", 0.0),
        clockAt("4.5E+4", 45000.0), windowWithOutputs(),
        recordAndReplay({"--record", "a.rec"}, Display::Window, "a.rec", std::nullopt),
        recordAndReplay({"--replay", "a.rec", "--headless", "--record", "b.rec"}, Display::Headless,
                        "b.rec", "a.rec"),
        spoken({"--speak"}, Display::Window), spoken({"--headless", "--speak"}, Display::Headless),
        replayWithClock(), autoplayed(), simulate({"--simulate", "100"}, 100, 4, 1, std::nullopt),
        simulate({"--jobs", "2", "--seed", "9990", "--players", "3", "--simulate", "10"}, 10, 3,
                 9990, 2),
        simulate({"--simulate=10", "--players=3", "--seed=0042", "--jobs=1"}, 10, 3, 42, 1),
        // --simulate's games are headless and autoplayed anyway.
        simulate({"--headless", "--simulate", "3", "--autoplay"}, 3, 4, 1, std::nullopt),
        request({"--help"}, Request::Help), request({"--version", "--help"}, Request::Version),
        // The options beside --help need not fit together.
        request({"--frames", "out", "--help", "--fullscreen"}, Request::Help),
        request({"-h"}, Request::Help), request({"-V", "--rules"}, Request::Version)));

// Holds just the telling part of the message, so a row says which rule must refuse the line
// without fixing the rest of the wording.
struct BadCase {
  std::vector<std::string> args;
  std::string messagePart;
};

// Leaves messagePart out, because the failing assertion prints the whole message anyway.
void PrintTo(const BadCase& c, std::ostream* os) {
  printArgs(c.args, os);
}

class BadCommandLine : public ::testing::TestWithParam<BadCase> {};

TEST_P(BadCommandLine, GivesOneLineSayingWhy) {
  const CommandLine parsed = parseCommandLine(GetParam().args);
  const auto* error = std::get_if<CommandLineError>(&parsed);
  // Stops here when the line was accepted, since the checks below read through the pointer.
  ASSERT_NE(error, nullptr);
  EXPECT_NE(error->message.find(GetParam().messagePart), std::string::npos) << error->message;
  // The message may quote an argument that has a line break in it, so this is checked for all rows
  // and not just for the one made for it.
  EXPECT_EQ(error->message.find('\n'), std::string::npos) << error->message;
}

// The rows fix which check comes first. An unknown option or a stray argument is refused even
// after --help, although --help excuses options that do not fit together. A file option does not
// swallow a following option as its name, so "--screenshot --dump-text" is an error, whereas
// --keys-text takes "--help" as text. Eleven games from seed 9990 would need seed 10000, one past
// the end.
INSTANTIATE_TEST_SUITE_P(
    Table, BadCommandLine,
    ::testing::Values(
        BadCase{{"--bogus"}, "unknown option '--bogus'"},
        BadCase{{"--bogus", "--help"}, "unknown option"}, BadCase{{"game"}, "unexpected argument"},
        // Nothing but options: a stray argument is refused, after --help too.
        BadCase{{"--help", "extra"}, "unexpected argument 'extra'"},
        BadCase{{"--help", "--bogus"}, "unknown option '--bogus'"},
        // Only the spellings that --help shows: no grouped or one-dash long flags, no "--".
        BadCase{{"-hV"}, "unknown option '-hV'"}, BadCase{{"-headless"}, "unknown option"},
        BadCase{{"--"}, "unknown option '--'"}, BadCase{{"--hel"}, "unknown option '--hel'"},
        BadCase{{"--Help"}, "unknown option"}, BadCase{{"-x"}, "unknown option '-x'"},
        BadCase{{"--headless=1"}, "--headless takes no value"},
        BadCase{{"--keys-text"}, "--keys-text needs an argument"},
        BadCase{{"--screenshot="}, "--screenshot needs a file name, not an empty one"},
        BadCase{{"--screenshot=", "shot.png"}, "unexpected argument 'shot.png'"},
        BadCase{{"--headless", "--keys"}, "--keys needs an argument"},
        BadCase{{"--screenshot"}, "--screenshot needs an argument"},
        BadCase{{"--screenshot", "--dump-text"}, "needs a file name, not '--dump-text'"},
        BadCase{{"--headless", "--frames", ""}, "needs a file name"},
        BadCase{{"--headless", "--keys", "a", "--keys-text", "b"}, "cannot be used together"},
        BadCase{{"--headless", "--keys", "a", "--keys", "b"}, "--keys is given twice"},
        BadCase{{"--keys", "a"}, "--keys works only with --headless"},
        BadCase{{"--keys-text", "a"}, "--keys-text works only with --headless"},
        BadCase{{"--frames", "out"}, "--frames works only with --headless"},
        BadCase{{"--clock", "5"}, "--clock works only with --headless"},
        BadCase{{"--headless", "--clock", "86400"}, "not '86400'"},
        BadCase{{"--headless", "--clock", "-1"}, "not '-1'"},
        BadCase{{"--headless", "--clock", "noon"}, "--clock needs seconds"},
        BadCase{{"--headless", "--clock", "12x"}, "--clock needs seconds"},
        BadCase{{"--headless", "--clock", " 5"}, "--clock needs seconds"},
        BadCase{{"--headless", "--clock", ""}, "--clock needs seconds"},
        BadCase{{"--headless", "--clock", "nan"}, "--clock needs seconds"},
        BadCase{{"--headless", "--clock", "inf"}, "--clock needs seconds"},
        BadCase{{"--headless", "--clock", "0x10"}, "--clock needs seconds"},
        BadCase{{"--headless", "--clock", "+-5"}, "--clock needs seconds"},
        BadCase{{"--headless", "--clock", "1e400"}, "--clock needs seconds"},
        BadCase{{"--headless", "--keys-text", R"(a\q)"}, R"(unknown escape \q)"},
        BadCase{{"--headless", "--keys-text", R"(\x4)"}, "two hex digits"},
        // Found by the fuzzer: the message stays on one line.
        BadCase{{"--headless", "--keys-text", "a\\\n"}, R"(unknown escape \ before byte 0x0a)"},
        BadCase{{"--record"}, "--record needs an argument"},
        BadCase{{"--replay", "--headless"}, "needs a file name, not '--headless'"},
        BadCase{{"--replay", "a", "--replay", "b"}, "--replay is given twice"},
        BadCase{{"--headless", "--replay", "a", "--keys-text", "3"},
                "--replay and --keys-text cannot be used together"},
        BadCase{{"--headless", "--keys", "k", "--replay", "a"}, "--replay and --keys cannot"},
        BadCase{{"--players", "3"}, "--players works only with --simulate"},
        BadCase{{"--simulate"}, "--simulate needs an argument"},
        BadCase{{"--simulate", "0"}, "--simulate needs a whole number from 1 to 9999, not '0'"},
        BadCase{{"--simulate", "5x"}, "not '5x'"},
        BadCase{{"--simulate", "5", "--players", "2"},
                "--players needs a whole number from 3 to 4"},
        BadCase{{"--simulate", "5", "--jobs", "0"}, "--jobs needs a whole number from 1"},
        BadCase{{"--simulate", "11", "--seed", "9990"}, "needs seeds past 9999"},
        BadCase{{"--simulate", "5", "--simulate", "6"}, "--simulate is given twice"},
        BadCase{{"--simulate", "5", "--keys-text", "3"}, "--simulate and --keys-text cannot"},
        BadCase{{"--simulate", "5", "--record", "a.rec"}, "--simulate and --record cannot"},
        // Each of these writes on standard output.
        BadCase{{"--speak", "--simulate", "5"}, "--simulate and --speak cannot be used together"},
        BadCase{{"--headless", "--speak", "--dump-text"},
                "--dump-text and --speak cannot be used together"},
        BadCase{{"--dump-text", "--speak"}, "--dump-text and --speak cannot be used together"}));

// The text is what the user types after --keys-text, and the script is the bytes it must become.
struct EscapeCase {
  std::string text;
  std::string script;
};

// Prints the typed form, which is readable, rather than the decoded bytes, which may be control
// characters.
void PrintTo(const EscapeCase& c, std::ostream* os) {
  *os << "'" << c.text << "'";
}

class KeysTextEscape : public ::testing::TestWithParam<EscapeCase> {};

TEST_P(KeysTextEscape, StandsForItsByte) {
  std::string error;
  const std::optional<std::string> script = decodeKeysText(GetParam().text, error);
  // An ASSERT again, because reading *script from an empty optional is undefined behaviour.
  ASSERT_TRUE(script) << error;
  EXPECT_EQ(*script, GetParam().script);
}

using namespace std::string_literals;

// A hex escape takes exactly two digits, in either case: \x414 is the byte 0x41, "A", followed by
// a plain "4". Escapes are read from left to right, so \\n is a backslash and then the letter n,
// not a line break. The s suffix on "\0;" keeps the leading zero byte, at which an ordinary string
// literal would be cut off when turned into a std::string.
INSTANTIATE_TEST_SUITE_P(Table, KeysTextEscape,
                         ::testing::Values(EscapeCase{"ab", "ab"}, EscapeCase{R"(\n)", "\n"},
                                           EscapeCase{R"(\r)", "\r"}, EscapeCase{R"(\b)", "\b"},
                                           EscapeCase{R"(\e)", "\x1b"}, EscapeCase{R"(\t)", "\t"},
                                           EscapeCase{R"(\\)", "\\"}, EscapeCase{R"(\x41)", "A"},
                                           EscapeCase{R"(\xfF)", "\xff"},
                                           EscapeCase{R"(\x414)", "A4"},
                                           EscapeCase{R"(\x00\x3b)", "\0;"s},
                                           EscapeCase{R"(\\n)", "\\n"}));

class BadKeysText : public ::testing::TestWithParam<std::string> {};

TEST_P(BadKeysText, IsRefused) {
  // Starts out empty, so the second check below proves that the refusal wrote a reason into it.
  std::string error;
  EXPECT_FALSE(decodeKeysText(GetParam(), error));
  EXPECT_FALSE(error.empty());
}

// Covers the ways an escape can break: an unknown letter, a capital where only the small letter
// counts (\N), a backslash with nothing after it, and a hex escape that ends early or has a wrong
// first or second digit.
INSTANTIATE_TEST_SUITE_P(Table, BadKeysText,
                         ::testing::Values(R"(\q)", R"(\N)", R"(\)", R"(ab\)", R"(\x)", R"(\x4)",
                                           R"(\x4g)", R"(\xg1)", R"(\u0041)"));

// The window's display options and the colour aid.
Options window(void (*set)(Options&)) {
  // The parameter is a plain function pointer, so a row can pass a lambda only if it captures
  // nothing. The lambda names just the fields that its arguments change.
  Options options;
  set(options);
  return options;
}

// Repeating a flag is harmless, but repeating an option with a value is refused, even with the
// same value. A window size may go with --fullscreen and both are kept, while --scale and --window
// exclude each other.
INSTANTIATE_TEST_SUITE_P(
    Display, GoodCommandLine,
    ::testing::Values(
        GoodCase{{"--fullscreen"}, window([](Options& o) { o.fullscreen = true; })},
        GoodCase{{"--scale", "3"}, window([](Options& o) { o.scale = 3; })},
        GoodCase{{"--scale=2"}, window([](Options& o) { o.scale = 2; })},
        GoodCase{{"--window=800x600"}, window([](Options& o) {
                   o.windowSize = platform::WindowSize{800, 600};
                 })},
        // A flag given twice is the flag.
        GoodCase{{"--fullscreen", "--fullscreen"}, window([](Options& o) { o.fullscreen = true; })},
        GoodCase{{"--scale", "16", "--square-pixels"}, window([](Options& o) {
                   o.scale = 16;
                   o.squarePixels = true;
                 })},
        GoodCase{{"--window", "1280x960", "--fullscreen"}, window([](Options& o) {
                   o.windowSize = platform::WindowSize{1280, 960};
                   o.fullscreen = true;
                 })},
        GoodCase{{"--square-pixels", "--window", "640x350"}, window([](Options& o) {
                   // With square pixels 640x350 is the smallest window accepted. Without them the
                   // least height is 480, so 640x400 is refused.
                   o.squarePixels = true;
                   o.windowSize = platform::WindowSize{640, 350};
                 })},
        GoodCase{{"--colour-letters"}, window([](Options& o) { o.colourLetters = true; })},
        GoodCase{{"--pace", "quick"}, window([](Options& o) { o.pace = platform::Pace::Quick; })},
        GoodCase{{"--pace=none", "--fullscreen"}, window([](Options& o) {
                   o.pace = platform::Pace::None;
                   o.fullscreen = true;
                 })},
        GoodCase{{"--pace", "made"}, window([](Options& o) { o.pace = platform::Pace::AsMade; })},
        request({"--rules"}, Request::Rules),
        request({"--rules", "--scale", "0"}, Request::Rules)));

// Here "-1" after --scale is taken as its value and refused as a bad number, not as a missing
// argument. Sizes are tried one pixel under the limit: 639 wide, and 349 high with square pixels.
// The size must be two numbers around a small x, so a capital X or a third number fails.
INSTANTIATE_TEST_SUITE_P(
    Display, BadCommandLine,
    ::testing::Values(
        BadCase{{"--scale"}, "--scale needs an argument"},
        BadCase{{"--scale", "0"}, "--scale needs a whole number from 1 to 16, not '0'"},
        BadCase{{"--scale", "17"}, "not '17'"}, BadCase{{"--scale", "2.5"}, "not '2.5'"},
        BadCase{{"--scale", "+2"}, "not '+2'"}, BadCase{{"--scale", "-1"}, "not '-1'"},
        BadCase{{"--scale", ""}, "not ''"},
        BadCase{{"--scale", "2", "--scale", "3"}, "--scale is given twice"},
        BadCase{{"--window", "1280"}, "--window needs a size such as 1280x960, not '1280'"},
        BadCase{{"--window", "x960"}, "not 'x960'"},
        BadCase{{"--window", "1280x960x2"}, "not '1280x960x2'"},
        BadCase{{"--window", "1280X960"}, "not '1280X960'"},
        BadCase{{"--window", "99999x960"}, "not '99999x960'"},
        BadCase{{"--window", "639x480"}, "--window needs at least 640x480, not 639x480"},
        BadCase{{"--window", "640x400"}, "at least 640x480"},
        BadCase{{"--square-pixels", "--window", "640x349"}, "at least 640x350"},
        BadCase{{"--window", "800x600", "--window", "800x600"}, "--window is given twice"},
        BadCase{{"--scale", "2", "--window", "1280x960"}, "cannot be used together"},
        BadCase{{"--headless", "--fullscreen"}, "--fullscreen works only in the window"},
        BadCase{{"--scale", "2", "--headless"}, "--scale works only in the window"},
        BadCase{{"--headless", "--window", "800x600"}, "--window works only in the window"},
        BadCase{{"--headless", "--square-pixels"}, "--square-pixels works only in the window"},
        BadCase{{"--headless", "--colour-letters"}, "--colour-letters works only in the window"},
        BadCase{{"--pace"}, "--pace needs an argument"},
        BadCase{{"--pace", "fast"}, "--pace needs made, quick or none, not 'fast'"},
        BadCase{{"--pace", "as made"}, "not 'as made'"},
        BadCase{{"--pace", "quick", "--pace", "none"}, "--pace is given twice"},
        BadCase{{"--headless", "--pace", "none"}, "--pace works only in the window"},
        // A conflict names the options that make it.
        BadCase{{"--simulate", "2", "--fullscreen"},
                "--fullscreen works only in the window, not with --simulate"},
        BadCase{{"--scale=2", "--headless"},
                "--scale works only in the window, not with --headless"},
        BadCase{{"--simulate", "2", "--window", "800x600"}, "not with --simulate"},
        BadCase{{"--simulate", "2", "--screenshot", "a.png"},
                "--simulate and --screenshot cannot be used together"},
        BadCase{{"--simulate", "2", "--dump-text"}, "--simulate and --dump-text cannot"},
        BadCase{{"--seed", "5", "--headless"}, "--seed works only with --simulate"},
        BadCase{{"--jobs=2"}, "--jobs works only with --simulate"},
        BadCase{{"--scale="}, "--scale needs a whole number from 1 to 16, not ''"}));

// Whole command lines, the new spellings and the old, as the program answers them: the status and
// the first line it prints (on standard error when it fails). A window that would open finds no
// display here.
struct RunCase {
  // The status is written as a bare number: 0 when the program did what was asked, 1 when the
  // window could not open, 2 when the command line was refused.
  std::vector<std::string> args;
  int status;
  std::string firstLine;
};

void PrintTo(const RunCase& c, std::ostream* os) {
  printArgs(c.args, os);
}

class CommandLineRun : public ::testing::TestWithParam<RunCase> {};

TEST_P(CommandLineRun, GivesItsStatusAndFirstLine) {
  // A named object and not a temporary, so that it lasts until the end of the test, past the run
  // of the program.
  const testing::FreshStateFolders places;
  std::ostringstream out;
  std::ostringstream err;
  // Stands in for the real window: it gives a reason and returns no host. A row whose arguments
  // are good thus gets as far as opening the window and ends there, on a machine with or without a
  // display.
  const WindowOpener noDisplay = [](const platform::Framebuffer&, const platform::WindowSettings&,
                                    std::string& reason) {
    // These words come back inside kNoDisplay, so the two have to be changed together.
    reason = "none in this test";
    return std::unique_ptr<platform::Host>();
  };
  const int status = zoretMain(GetParam().args, noDisplay, {out, err});
  EXPECT_EQ(status, GetParam().status);
  // Success is read from standard output and failure from standard error, so text sent to the
  // wrong stream fails the comparison of the first line.
  const std::string printed = status == kExitDone ? out.str() : err.str();
  // If nothing ends the line, find gives npos and substr keeps the whole text, so output without a
  // line break is still compared.
  EXPECT_EQ(printed.substr(0, printed.find('\n')), GetParam().firstLine);
  // A failure must be a single finished line with nothing on standard output. Successful runs are
  // left out because the help and the rules may run over many lines.
  if (status != kExitDone) {
    EXPECT_EQ(std::count(printed.begin(), printed.end(), '\n'), 1) << printed;
    EXPECT_EQ(out.str(), "");
  }
  const std::string all = out.str() + err.str();
  // Besides the line break only the range from space to "~" passes, so tabs and escape bytes fail.
  // Bytes from 0x80 up fail whether char is signed or not: they are either negative, and so below
  // the space, or above "~".
  EXPECT_TRUE(std::all_of(all.begin(), all.end(),
                          [](char c) { return c == '\n' || (c >= ' ' && c <= '~'); }))
      << "not plain ASCII: " << all;
}

// The opener's reason stands in the middle, between the program's own words. Rows that only have
// to prove that their options were accepted expect this line with status 1.
const std::string kNoDisplay =
    "zoret: no display for the game window: none in this test; use --headless to play without a "
    "window";

// A quoted value is cut after 40 characters as shown, not as typed. In the last row "--bogus"
// takes 7, the line break written as \x0a takes 4, and 29 of the 100 x's fill the rest before the
// "...". The 10000 nines are cut to 40 in the same way. Whole-number options refuse a plus sign,
// as "+3" for --seed shows, although --clock accepts one.
INSTANTIATE_TEST_SUITE_P(
    Table, CommandLineRun,
    ::testing::Values(
        RunCase{{"--help"},
                0,
                "Usage: zoret [--fullscreen] [--scale N | --window WxH] [--square-pixels]"},
        RunCase{
            {"-h"}, 0, "Usage: zoret [--fullscreen] [--scale N | --window WxH] [--square-pixels]"},
        RunCase{{"--version"}, 0, std::string("zoret ") + version()},
        RunCase{{"-V"}, 0, std::string("zoret ") + version()},
        RunCase{{"--rules", "--scale", "0"}, 0, "ZORET: THE GAME"},
        RunCase{{"--scale", "2"}, 1, kNoDisplay}, RunCase{{"--scale=2"}, 1, kNoDisplay},
        RunCase{{"--window=800x600", "--square-pixels"}, 1, kNoDisplay},
        RunCase{{"--help", "extra"}, 2, "zoret: unexpected argument 'extra' (see --help)"},
        RunCase{{"-hV"}, 2, "zoret: unknown option '-hV' (see --help)"},
        RunCase{{"--headless=yes"}, 2, "zoret: --headless takes no value"},
        RunCase{{"--simulate", "2", "--fullscreen"},
                2,
                "zoret: --fullscreen works only in the window, not with --simulate"},
        RunCase{{"--headless", "--scale", "2"},
                2,
                "zoret: --scale works only in the window, not with --headless"},
        RunCase{{"--keys", "k.txt"}, 2, "zoret: --keys works only with --headless"},
        RunCase{{"--headless", "--keys=k", "--keys-text=1"},
                2,
                "zoret: --keys and --keys-text cannot be used together"},
        RunCase{{"--headless", "--clock", "0x10"},
                2,
                "zoret: --clock needs seconds from 0 to below 86400, not '0x10'"},
        RunCase{{"--simulate", "5", "--jobs", "1.5"},
                2,
                "zoret: --jobs needs a whole number from 1 to 256, not '1.5'"},
        RunCase{{"--seed", "+3", "--simulate", "1"},
                2,
                "zoret: --seed needs a whole number from 1 to 9999, not '+3'"},
        // A bad value is shown cut short, and bytes outside printable ASCII as \xHH.
        RunCase{{"--scale", std::string(10000, '9')},
                2,
                "zoret: --scale needs a whole number from 1 to 16, not '" + std::string(40, '9') +
                    "...'"},
        RunCase{{"--window", "\xc3\xa9"},
                2,
                R"(zoret: --window needs a size such as 1280x960, not '\xc3\xa9')"},
        RunCase{
            {"--bogus\n" + std::string(100, 'x')},
            2,
            R"(zoret: unknown option '--bogus\x0a)" + std::string(29, 'x') + "...' (see --help)"}));

}  // namespace
}  // namespace zoret::app
