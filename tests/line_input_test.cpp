/*
 * Checks how typed text becomes numbers and lines, first in the parsing functions alone and then
 * through a Console reading scripted keys from a HeadlessHost. The host's clock is virtual: pauses
 * move it on without real waiting, which lets the tests compare times exactly.
 */
#include <gtest/gtest.h>

#include "game/questions.h"
#include "platform/hosts/console.h"
#include "platform/hosts/headless_host.h"
#include "platform/session/number_parse.h"

namespace zoret::platform {
namespace {

// The lines read here answer no question of the game.
constexpr QuestionId kNamesNothing = questionId(Question::Unnamed);

TEST(NumberParse, WhatCanBeRead) {
  // Blank text reads as 0. The values are floats, so 16777217, which is 2^24 + 1, has no exact
  // form and comes out as 16777216.
  const std::pair<const char*, float> readable[] = {
      {"", 0},       {"   ", 0},           {"3", 3},
      {" 42 ", 42},  {"-7", -7},           {"+5", 5},
      {"2.5", 2.5f}, {".5", 0.5f},         {"4.", 4},
      {"1e3", 1000}, {"2.5E-1", 0.25f},    {"0", 0},
      {"007", 7},    {"9999999", 9999999}, {"16777217", 16777216},
  };
  for (auto [text, value] : readable) {
    const auto parsed = parseNumber(text);
    ASSERT_TRUE(parsed.has_value()) << '"' << text << '"';
    EXPECT_EQ(*parsed, value) << text;
  }
  // The whole text must be a number, so "3x" fails instead of giving 3. 1e39 is a sound number but
  // beyond the largest float, about 3.4e38.
  for (const char* text : {"x", "3x", "3 4", "--1", ".", "1e", "e5", "+", "1.2.3", "0x10", "4,",
                           "1e39", "-1e39", "1e999"}) {
    EXPECT_FALSE(parseNumber(text).has_value()) << '"' << text << '"';
  }
}

// The count must match exactly, yet an empty place reads as 0: "4," gives 4 and 0, while "3" lacks
// its second place. Wholly empty text gives zeros for both.
TEST(NumberParse, CommaSeparatedCounts) {
  EXPECT_EQ(parseNumbers("3,5", 2), (std::vector<float>{3, 5}));
  EXPECT_EQ(parseNumbers(" 9 , 0 ", 2), (std::vector<float>{9, 0}));
  EXPECT_EQ(parseNumbers("", 2), (std::vector<float>{0, 0}));
  EXPECT_EQ(parseNumbers("4,", 2), (std::vector<float>{4, 0}));
  EXPECT_FALSE(parseNumbers("3", 2).has_value());
  EXPECT_FALSE(parseNumbers("1,2,3", 2).has_value());
  EXPECT_FALSE(parseNumbers("a,2", 2).has_value());
}

// The console is built on the screen and the host, so it must stay declared after them.
struct LineInput : ::testing::Test {
  void type(std::string_view script) { host.addKeys(KeyQueue::ofScript(script)); }
  Framebuffer screen;
  HeadlessHost host;
  Console console{screen, host};
};

TEST_F(LineInput, PromptGetsQuestionMarkAndBlankAndEndsTheLine) {
  type("42\n");
  console.text().moveCursor(7, 20);
  EXPECT_EQ(console.inputNumber("How many", kNamesNothing), 42);
  EXPECT_EQ(console.text().cursorRow(), 8);
  EXPECT_EQ(console.text().cursorColumn(), 1);
}

// The prompt and "abc" take row 5, the message row 6 and the new prompt row 7, so the final Enter
// leaves the cursor on row 8.
TEST_F(LineInput, UnreadableLineRedoesFromStartOnTheNextLines) {
  type("abc\n7\n");
  console.text().moveCursor(5, 10);
  EXPECT_EQ(console.inputNumber("N", kNamesNothing), 7);
  // The prompt came back at the start of the line after "Redo from start".
  EXPECT_EQ(console.text().cursorRow(), 8);
}

TEST_F(LineInput, BackspaceTakesBackTheLastCharacter) {
  type("x\b3\n");
  EXPECT_EQ(console.inputNumber("", kNamesNothing), 3);
  // The first two backspaces meet an empty line and do nothing; the third takes back the b.
  type("\b\bab\bc\n");
  EXPECT_EQ(console.inputText("", kNamesNothing), "ac");
}

TEST_F(LineInput, TextIsTrimmedAndExact) {
  type("  y \nY\n\n");
  EXPECT_EQ(console.inputText("Q", kNamesNothing), "y");
  EXPECT_EQ(console.inputText("Q", kNamesNothing), "Y");
  EXPECT_EQ(console.inputText("Q", kNamesNothing), "");
}

TEST_F(LineInput, SpecialKeysAreIgnored) {
  // The length is given because the zero byte would otherwise end the string. Zero and \x48 form
  // one key; read apart, \x48 would type an H.
  type(std::string("1\x1b\t") + std::string("\0\x48", 2) + "2\n");
  EXPECT_EQ(console.inputNumber("", kNamesNothing), 12);
}

TEST_F(LineInput, TwoNumbersOnOneLine) {
  // "3" alone is one number short, so the question is asked again and "3,5" answers it.
  type("3\n3,5\n");
  EXPECT_EQ(console.inputNumbers("Which 2 cards", 2, kNamesNothing), (std::vector<float>{3, 5}));
}

TEST_F(LineInput, ScriptUsedUpMidLineEndsTheRun) {
  type("12");
  try {
    console.inputNumber("", kNamesNothing);
    FAIL() << "the line input returned without Enter";
  } catch (const ProgramEnd& end) {
    EXPECT_EQ(end.exitStatus, kExitScriptUsedUp);
  }
}

TEST_F(LineInput, PauseEndsEarlyOnAKeyThatStaysWaiting) {
  console.pauseSeconds(3);
  EXPECT_EQ(host.elapsed(), std::chrono::seconds(3));
  type("k");
  console.pauseSeconds(3);
  // Still three seconds in all: the waiting key ended the second pause before it took any time.
  EXPECT_EQ(host.elapsed(), std::chrono::seconds(3));
  EXPECT_EQ(console.pollKey(), "k");
  EXPECT_EQ(console.pollKey(), "");
}

TEST(HeadlessClock, PausesMoveItOnAndItTurnsOverAtMidnight) {
  Framebuffer screen;
  HeadlessHost host({}, 86398.5);
  Console console(screen, host);
  EXPECT_EQ(host.secondsSinceMidnight(), 86398.5);
  console.pauseSeconds(1);
  EXPECT_EQ(host.secondsSinceMidnight(), 86399.5);
  console.pauseSeconds(2);
  // 86399.5 + 2 is 86401.5, less the 86400 seconds of a day.
  EXPECT_EQ(host.secondsSinceMidnight(), 1.5);
}

}  // namespace
}  // namespace zoret::platform
