#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "flow/what_happened.h"
#include "support/program_script.h"

namespace zoret::testing {
namespace {

using Told = std::vector<std::vector<std::string>>;

// What is told at each wait of the program on `script`, for the waits that tell anything.
Told toldOver(std::string_view script) {
  TestGame test;
  flow::WhatHappened teller;
  Told told;
  test.host.setWaitObserver([&](platform::WaitKind) {
    std::vector<std::string> lines = teller.atWait(test.game, questionOf(test.host.question()));
    if (!lines.empty()) {
      told.push_back(std::move(lines));
    }
  });
  test.type(script);
  runScript(test);
  return told;
}

// Whether `told` holds each of `expected`, in this order, as whole waits.
::testing::AssertionResult toldInOrder(const Told& told, const Told& expected) {
  std::size_t at = 0;
  for (const std::vector<std::string>& wait : told) {
    if (at < expected.size() && wait == expected[at]) {
      ++at;
    }
  }
  if (at == expected.size()) {
    return ::testing::AssertionSuccess();
  }
  std::string all;
  for (const std::vector<std::string>& wait : told) {
    for (const std::string& line : wait) {
      all += line + "\n";
    }
    all += "--\n";
  }
  return ::testing::AssertionFailure() << "not told: " << expected[at].front() << "\n" << all;
}

// Three players, the fixed seed 7 (the human starts with G CO, B CO, G CO, R CO, T CO, B CO),
// the norm, the key after the deal; then a trade named with a slot that holds no card, the
// question asked again and answered with two cards, and the end of the turn.
constexpr std::string_view kTrade = "3\ny\n7\n\n t1,9\n1,4\nn";

TEST(WhatHappened, TheSetUpTellsEveryRowThatChanged) {
  const Told told = toldOver(kTrade);
  EXPECT_TRUE(toldInOrder(
      told, {
                {"ZORET  -  a card game", "of trades and leaps,", "designed and written",
                 "by the Zoret makers"},
                {"How many players (3/4)?"},
                {"How many players (3/4)? 3", "Do you want a fixed random seed (y/n)?"},
                {"Do you want a fixed random seed (y/n)? y", "Enter a number between 1 & 9999?"},
                {"OK, you are player no.1.", "You start"},
                {"The cards are dealt. F4 tells where things stand."},
            }));
}

// The cards of typed slot numbers are named as the hand held them, and the pictures shown at
// their places, the computer player's as the human's.
TEST(WhatHappened, TheGameScreenTellsThePlayPaneWithItsCards) {
  const Told told = toldOver(kTrade);
  EXPECT_TRUE(
      toldInOrder(told, {
                            {"Your Turn"},
                            {"Action:"},
                            {"Action: Trading", "Which 2 cards?"},
                            {"Which 2 cards? 1,9: G CO, no card", "No card.  Try again"},
                            {"Which 2 cards?"},
                            {"Which 2 cards? 1,4: G CO, R CO", "You pick up the G BI"},
                            {"Going on?"},
                            {"Going on? n"},
                            {"Player 2's turn"},
                            {"Player 2  (6 Cards)", "Trading T CO, O CO", "I pick up the B BI"},
                        }));
}

// Pictures on a row of their own are named with the positions shown under them; a row that only
// loses its text says nothing.
TEST(WhatHappened, PicturesAloneOnARowAreNamedWithTheirPositions) {
  GameState state;
  flow::TextRows rows;
  rows[0] = "                  YOUR CARDS                            LAYOUT";
  rows[15] = "          Choose order of discards";
  flow::WhatHappened teller;
  const std::vector<flow::CardOnRow> order{{24, 32, "T BI", 2}, {24, 28, "O BI", 1}};
  EXPECT_EQ(teller.atWait(rows, order, 18, 25, state, Question::Order),
            (std::vector<std::string>{"The cards are dealt. F4 tells where things stand.",
                                      "Choose order of discards", "1 O BI, 2 T BI"}));
  rows[15].clear();
  EXPECT_TRUE(teller.atWait(rows, {}, 18, 25, state, Question::None).empty());
}

}  // namespace
}  // namespace zoret::testing
