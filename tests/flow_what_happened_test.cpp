/*
 * Plays the whole program in-process, without a window but with speech on, and checks the lines it
 * prints. A key script goes in through the argument list, the printed text comes back split into
 * lines, and a case passes when its expected lines stand in it as one unbroken run. What comes
 * before or after that run does not matter, but a line in between fails the case. The scripts type
 * a fixed seed in the set-up answers, so the expected cards and turns belong to that seed and
 * those keys.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/run.h"
#include "flow/what_happened.h"

namespace zoret::testing {
namespace {

using Lines = std::vector<std::string>;

// The lines said by a headless run of these keys (an escaped script, as --keys-text takes it),
// autoplayed or not.
Lines saidOver(const std::string& script, bool autoplay) {
  // The script is one element of the vector, so its spaces stay key presses and do not split it
  // into further arguments.
  std::vector<std::string> args{"--headless", "--speak", "--clock", "0", "--keys-text", script};
  if (autoplay) {
    args.emplace_back("--autoplay");
  }
  std::ostringstream out;
  std::ostringstream err;
  const app::WindowOpener noWindow = [](const platform::Framebuffer&,
                                        const platform::WindowSettings&,
                                        std::string&) { return std::unique_ptr<platform::Host>(); };
  // The exit status and err are not looked at: a case is judged by the lines in out alone.
  app::zoretMain(args, noWindow, {out, err});
  Lines lines;
  std::istringstream said(out.str());
  for (std::string line; std::getline(said, line);) {
    lines.push_back(line);
  }
  return lines;
}

// Whether `said` holds `expected` as lines in a row.
::testing::AssertionResult saidInARow(const Lines& said, const Lines& expected) {
  // Adding on the left keeps the unsigned sizes from wrapping: with 2 lines said and 3 expected, 0
  // + 3 <= 2 fails at once. An empty expectation matches at 0, so front() below is reached only
  // when there is a first line.
  for (std::size_t at = 0; at + expected.size() <= said.size(); ++at) {
    if (std::equal(expected.begin(), expected.end(), said.begin() + static_cast<long>(at))) {
      return ::testing::AssertionSuccess();
    }
  }
  std::string all;
  for (const std::string& line : said) {
    all += line + "\n";
  }
  return ::testing::AssertionFailure() << "not said in a row: " << expected.front() << " ...\n"
                                       << all;
}

// Four players, the fixed seed 32, the norm, the key after the deal: player 2 trades twice, player
// 3 flips, player 4 trades twice, each take waiting for a key.
const std::string kSeed32 = "4\\ny\\n32\\n\\n ";
// One space for each of the four takes, two by player 2 and two by player 4, which brings the game
// to the human's first prompt.
const std::string kTakes = kSeed32 + "    ";
// The doubled backslashes leave the escapes for the program to decode; a real zero byte here would
// end the literal before the key's second byte.
const std::string kF4 = "\\x00\\x3e";
const std::string kF5 = "\\x00\\x3f";
const std::string kF6 = "\\x00\\x40";
// The hint at the human's first prompt of that game.
const std::string kHint = "Hint: t 1,3 (a column whose two top cards are a bonus combination)";

// One row of the table; said may begin at any line of the output, and what only labels a failure.
struct Wait {
  const char* what;
  std::string script;
  bool autoplay;
  Lines said;
};

// Hands can be followed by position: t1,3 spends the G CO and R CO of G, G, R, B, T, O, the rest
// close up as 1 to 4, and the G BI joins as 5. In the ordering case the final 112 places card 1,
// has the second 1 refused, then places card 2.
const std::vector<Wait> kWaits{
    {"a computer player's draw right after another's is told as well",
     kTakes + "d   ",
     false,
     {"You pick up a Y CO", "Player 2's turn, 4 cards", "Drawing", "Player 3's turn, 6 cards",
      "Drawing", "Player 4's turn, 4 cards", "Drawing", "Your turn"}},
    {"a take waits for a key, and says so",
     kTakes,
     false,
     {"Player 2's turn, 6 cards", "Trading Y CO, T CO", "I pick up the T BI", "Press a key"}},
    {"a computer player that has to pass shows its hand, and the wait says so",
     "4\\ny\\n2\\n\\n",
     true,
     {"Player 3's turn, 7 cards", "I have to pass.",
      "Player 3's hand: 1 T CO, 2 G CO, 3 Y CO, 4 T CO, 5 B CO, 6 B TR, 7 Y CO, press a key",
      "Player 4's turn, 7 cards"}},
    {"the hand at the prompt, once, and not again after a refusal",
     kTakes + "p",
     false,
     {"Your turn", "Your hand: 1 G CO, 2 G CO, 3 R CO, 4 B CO, 5 T CO, 6 O CO.",
      "Action:", "Passing", "You can't.  Try again", "Action:"}},
    {"each question once, then the answer as it was typed, with the cards it names",
     kTakes + "t1,3\\ny",
     false,
     {"Action:", "Trading", "Which 2 cards?", "1,3: G CO, R CO", "You pick up the G BI",
      "Going on?", "y", "Your hand: 1 G CO, 2 B CO, 3 T CO, 4 O CO, 5 G BI.", "Action:"}},
    {"F5 at prompts with only pauses between them says the hint each time",
     kTakes + kF5 + "p" + kF5,
     false,
     {"Action:", kHint, "Passing", "You can't.  Try again", "Action:", kHint}},
    {"F5 typed ahead of the pauses before the prompt gives the hint at the prompt",
     kTakes + kF5,
     false,
     {"Your hand: 1 G CO, 2 G CO, 3 R CO, 4 B CO, 5 T CO, 6 O CO.", "Action:", kHint}},
    {"the second F5 weighs the advice at once, the third shows nothing",
     kTakes + kF5 + kF5 + kF5,
     false,
     {"Action:", kHint, "Weighing the choices: 0%"}},
    {"the order of the spent cards in words, a refused position said",
     kTakes + "t1,3\\nyt1,4\\nyt3,4\\n112",
     false,
     {"3,4: G BI, Y BI", "You pick up the B TR", "Which card goes back first? 1 G BI, 2 Y BI",
      "Which card goes back next? 2 Y BI", "1 is already placed.",
      "Which card goes back next? 2 Y BI", "Taking bonus?"}},
    {"F4 at a take counts the column without the card taken, and closing it asks again",
     kSeed32 + kF4 + " ",
     false,
     {"I pick up the T BI", "Press a key",
      "YOUR CARDS shows your hand: 1 G CO, 2 G CO, 3 R CO, 4 B CO, 5 T CO, 6 O CO.",
      "Cards of B, T and G are of class c, of R, O and Y of class h.",
      "Layout column 1, the BIs, 5 high: Y BI, G BI, O BI, B BI, R BI exposed."}},
    {"F6 says the last lines again",
     kTakes + kF6,
     false,
     {"Your turn", "Your hand: 1 G CO, 2 G CO, 3 R CO, 4 B CO, 5 T CO, 6 O CO.",
      "Action:", "Your hand: 1 G CO, 2 G CO, 3 R CO, 4 B CO, 5 T CO, 6 O CO.", "Action:"}},
};

class WaitWords : public ::testing::TestWithParam<Wait> {};

TEST_P(WaitWords, SayTheirLines) {
  const Wait& wait = GetParam();
  EXPECT_TRUE(saidInARow(saidOver(wait.script, wait.autoplay), wait.said)) << wait.what;
}

// The prefix names this suite Table/WaitWords, so the plain TEST below forms a separate suite and
// needs no parameter.
INSTANTIATE_TEST_SUITE_P(Table, WaitWords, ::testing::ValuesIn(kWaits));

// Closing where things stand says again what the game asks.
TEST(WaitWords, ClosingWhereThingsStandAsksAgain) {
  // The script stops at the first take's key wait: F4 opens the account and the space only closes
  // it. The closing line is therefore expected twice, once ending the account and once as the
  // question asked again.
  const Lines said = saidOver(kSeed32 + kF4 + " ", false);
  EXPECT_TRUE(saidInARow(
      said, {"Target: 3 zorets.", "The game waits for any key.", "The game waits for any key."}));
}

}  // namespace
}  // namespace zoret::testing
