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
    std::vector<std::string> lines = teller.atWait(test.game, test.host.question());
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

TEST(WhatHappened, TheGameScreenTellsThePlayPaneWithTheCardsOfTypedSlots) {
  const Told told = toldOver(kTrade);
  EXPECT_TRUE(toldInOrder(told, {
                                    {"Your Turn"},
                                    {"Action:"},
                                    {"Action: Trading", "Which 2 cards?"},
                                    {"Which 2 cards? 1,9: G CO, no card", "No card.  Try again"},
                                    {"Which 2 cards?"},
                                    {"Which 2 cards? 1,4: G CO, R CO", "You pick up the"},
                                    {"Going on?"},
                                    {"Going on? n"},
                                    {"Player 2's turn"},
                                }));
}

}  // namespace
}  // namespace zoret::testing
