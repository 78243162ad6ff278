#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "app/command_line.h"

namespace zoret::app {
namespace {

Options headless() {
  Options options;
  options.display = Display::Headless;
  return options;
}

void printArgs(const std::vector<std::string>& args, std::ostream* os) {
  *os << "{";
  for (const std::string& arg : args) {
    *os << " '" << arg << "'";
  }
  *os << " }";
}

struct GoodCase {
  std::vector<std::string> args;
  Options expected;
};

void PrintTo(const GoodCase& c, std::ostream* os) {
  printArgs(c.args, os);
}

class GoodCommandLine : public ::testing::TestWithParam<GoodCase> {};

TEST_P(GoodCommandLine, GivesTheOptions) {
  const CommandLine parsed = parseCommandLine(GetParam().args);
  const auto* error = std::get_if<CommandLineError>(&parsed);
  ASSERT_EQ(error, nullptr) << error->message;
  EXPECT_EQ(std::get<Options>(parsed), GetParam().expected);
}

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

GoodCase keysFrom(std::vector<std::string> args, std::optional<std::string> file,
                  std::optional<std::string> script) {
  Options options = headless();
  options.keysFile = std::move(file);
  options.keysScript = std::move(script);
  return {std::move(args), options};
}

GoodCase clockAt(std::string text, double seconds) {
  Options options = headless();
  options.clockSeconds = seconds;
  return {{"--headless", "--clock", std::move(text)}, options};
}

GoodCase windowWithOutputs() {
  Options options;
  options.screenshotFile = "shot.png";
  options.dumpText = true;
  return {{"--dump-text", "--screenshot", "shot.png"}, options};
}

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
  good.expected.clockSeconds = 5.0;
  return good;
}

GoodCase autoplayed() {
  Options options = headless();
  options.autoplay = true;
  return {{"--autoplay", "--headless"}, options};
}

GoodCase simulate(std::vector<std::string> args, int games, int players, int seed,
                  std::optional<int> jobs) {
  Options options = headless();
  options.request = Request::Simulate;
  options.autoplay = true;
  options.simulation = Options::Simulation{games, players, seed, jobs};
  return {std::move(args), options};
}

GoodCase request(std::vector<std::string> args, Request kind) {
  Options options;
  options.request = kind;
  return {std::move(args), options};
}

INSTANTIATE_TEST_SUITE_P(
    Table, GoodCommandLine,
    ::testing::Values(
        GoodCase{{}, Options{}}, GoodCase{{"--headless"}, headless()}, everything(),
        keysFrom({"--keys", "-", "--headless"}, "-", std::nullopt),
        keysFrom({"--headless", "--keys-text", R"(5\n3\ny\n42\n\n)"}, std::nullopt,
                 "5\n3\ny\n42\n\n"),
        // A key script may begin like an option: it is typed as it stands.
        keysFrom({"--headless", "--keys-text", "-1"}, std::nullopt, "-1"), clockAt("0", 0.0),
        clockAt("86399.99", 86399.99), clockAt("1e3", 1000.0), clockAt(".5", 0.5),
        clockAt("5.", 5.0), windowWithOutputs(),
        recordAndReplay({"--record", "a.rec"}, Display::Window, "a.rec", std::nullopt),
        recordAndReplay({"--replay", "a.rec", "--headless", "--record", "b.rec"}, Display::Headless,
                        "b.rec", "a.rec"),
        replayWithClock(), autoplayed(), simulate({"--simulate", "100"}, 100, 4, 1, std::nullopt),
        simulate({"--jobs", "2", "--seed", "9990", "--players", "3", "--simulate", "10"}, 10, 3,
                 9990, 2),
        request({"--help"}, Request::Help), request({"--version", "--help"}, Request::Version),
        // Whatever follows --help is not looked at.
        request({"--frames", "out", "--help", "--bogus"}, Request::Help)));

struct BadCase {
  std::vector<std::string> args;
  std::string messagePart;
};

void PrintTo(const BadCase& c, std::ostream* os) {
  printArgs(c.args, os);
}

class BadCommandLine : public ::testing::TestWithParam<BadCase> {};

TEST_P(BadCommandLine, GivesOneLineSayingWhy) {
  const CommandLine parsed = parseCommandLine(GetParam().args);
  const auto* error = std::get_if<CommandLineError>(&parsed);
  ASSERT_NE(error, nullptr);
  EXPECT_NE(error->message.find(GetParam().messagePart), std::string::npos) << error->message;
  EXPECT_EQ(error->message.find('\n'), std::string::npos) << error->message;
}

INSTANTIATE_TEST_SUITE_P(
    Table, BadCommandLine,
    ::testing::Values(
        BadCase{{"--bogus"}, "unknown option '--bogus'"},
        BadCase{{"--bogus", "--help"}, "unknown option"},
        BadCase{{"--keys=a.txt"}, "unknown option"}, BadCase{{"game"}, "unexpected argument"},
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
        BadCase{{"--headless", "--clock", "+5"}, "--clock needs seconds"},
        BadCase{{"--headless", "--clock", "0x10"}, "--clock needs seconds"},
        BadCase{{"--headless", "--clock", "1e-400"}, "--clock needs seconds"},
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
        BadCase{{"--simulate", "5", "--record", "a.rec"}, "--simulate and --record cannot"}));

struct EscapeCase {
  std::string text;
  std::string script;
};

void PrintTo(const EscapeCase& c, std::ostream* os) {
  *os << "'" << c.text << "'";
}

class KeysTextEscape : public ::testing::TestWithParam<EscapeCase> {};

TEST_P(KeysTextEscape, StandsForItsByte) {
  std::string error;
  const std::optional<std::string> script = decodeKeysText(GetParam().text, error);
  ASSERT_TRUE(script) << error;
  EXPECT_EQ(*script, GetParam().script);
}

using namespace std::string_literals;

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
  std::string error;
  EXPECT_FALSE(decodeKeysText(GetParam(), error));
  EXPECT_FALSE(error.empty());
}

INSTANTIATE_TEST_SUITE_P(Table, BadKeysText,
                         ::testing::Values(R"(\q)", R"(\N)", R"(\)", R"(ab\)", R"(\x)", R"(\x4)",
                                           R"(\x4g)", R"(\xg1)", R"(\u0041)"));

// The window's display options and the colour aid.
Options window(void (*set)(Options&)) {
  Options options;
  set(options);
  return options;
}

INSTANTIATE_TEST_SUITE_P(
    Display, GoodCommandLine,
    ::testing::Values(GoodCase{{"--fullscreen"}, window([](Options& o) { o.fullscreen = true; })},
                      GoodCase{{"--scale", "3"}, window([](Options& o) { o.scale = 3; })},
                      GoodCase{{"--scale", "16", "--square-pixels"}, window([](Options& o) {
                                 o.scale = 16;
                                 o.squarePixels = true;
                               })},
                      GoodCase{{"--window", "1280x960", "--fullscreen"}, window([](Options& o) {
                                 o.windowSize = platform::WindowSize{1280, 960};
                                 o.fullscreen = true;
                               })},
                      GoodCase{{"--square-pixels", "--window", "640x350"}, window([](Options& o) {
                                 o.squarePixels = true;
                                 o.windowSize = platform::WindowSize{640, 350};
                               })},
                      GoodCase{{"--colour-letters"},
                               window([](Options& o) { o.colourLetters = true; })},
                      request({"--rules"}, Request::Rules),
                      request({"--rules", "--scale", "0"}, Request::Rules)));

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
        BadCase{{"--headless", "--colour-letters"}, "--colour-letters works only in the window"}));

}  // namespace
}  // namespace zoret::app
