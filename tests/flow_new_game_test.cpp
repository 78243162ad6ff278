/*
 * Plays the opening dialog of a new game from typed scripts, and checks the screen at each wait
 * and the settings the game ends up with. The answers go in a fixed order: number of players,
 * whether to fix the seed, the seed itself after "y", and the target, where an empty line keeps
 * the norm. A refused answer brings its question back, so the number of line waits tells how many
 * answers were refused. Most tests go through DialogRun, which stops when the script is used up
 * and keeps the snapshots; their rows count from 0.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "display/palette.h"
#include "support/program_script.h"

namespace zoret::testing {
namespace {

using platform::WaitKind;

struct DialogRun {
  // The script starts empty because run() types it later. The clock matters when no seed is fixed,
  // as it then seeds the random numbers.
  explicit DialogRun(double clockSeconds = 0.0) : test("", clockSeconds) {}
  // Runs the program on `script`; it stops at the deal's key wait when the script ends there.
  int run(std::string_view script) {
    // Recording has to start before the script runs, since the snapshots are taken during the run.
    recordWaits(test, waits);
    test.type(script);
    return runScript(test);
  }
  std::vector<WaitSnapshot> lineWaits() const { return waitsOfKind(waits, WaitKind::Line); }
  const GameState& state() const { return test.game.state; }

  TestGame test;
  std::vector<WaitSnapshot> waits;
};

// The last line of a script of answers, without its Enter.
std::string lastAnswer(std::string_view answers) {
  // Drops the final Enter, then takes what follows the Enter before it: "6\n2\n" gives "2" and
  // "\n" gives an empty answer. With a single answer rfind finds nothing, and npos + 1 wraps to 0,
  // the start of the text. The input must not be empty.
  answers.remove_suffix(1);
  return std::string(answers.substr(answers.rfind('\n') + 1));
}

// Compares the other rows with blank ones too, so text left over from an earlier question makes it
// false.
bool onlyRow(const WaitSnapshot& snapshot, std::size_t row, const std::string& text) {
  for (std::size_t r = 0; r < snapshot.rows.size(); ++r) {
    if (snapshot.rows[r] != (r == row ? text : "")) {
      return false;
    }
  }
  return true;
}

// Sets its own observer instead of using DialogRun because it also needs the pixels and palette of
// the first wait. The empty script ends at the question for the players.
TEST(Dialog, StartUpShowsTheCreditsThenAsksForThePlayers) {
  TestGame test;
  std::vector<WaitSnapshot> waits;
  std::optional<platform::Framebuffer> titleScreen;
  test.host.setWaitObserver([&](platform::WaitKind kind) {
    waits.push_back({kind, platform::readTextRows(test.screen)});
    // Only the first wait fills the copy; by the end of the run the screen shows the question and
    // the title is gone.
    if (!titleScreen) {
      titleScreen = test.screen;
    }
  });
  EXPECT_EQ(runScript(test), platform::kExitScriptUsedUp);
  ASSERT_GE(waits.size(), 2u);
  // The credits stand during the title pause: four lines at column 50 between two blank ones.
  const WaitSnapshot& title = waits[0];
  EXPECT_EQ(title.kind, WaitKind::Pause);
  EXPECT_EQ(title.rows[31], "");
  EXPECT_EQ(title.rows[36], "");
  for (std::size_t row = 32; row <= 35; ++row) {
    const std::string& line = title.rows[row];
    // With 49 leading blanks and a length of 50 to 73, the text starts no further left than column
    // 50 and ends by column 73.
    EXPECT_GT(line.size(), 49u) << row;
    EXPECT_LE(line.size(), 73u) << row;
    EXPECT_EQ(line.substr(0, 49).find_first_not_of(' '), std::string::npos) << row;
  }
  int creditPixels = 0;
  // The same six rows and 24 columns in pixels, at 8 by 8 to a character: y from 248 to 295 and x
  // from 392 to 583.
  for (int y = 31 * 8; y < 37 * 8; ++y) {
    for (int x = 49 * 8; x < 73 * 8; ++x) {
      const int pixel = titleScreen->pixel(x, y);
      EXPECT_TRUE(pixel == 0 || pixel == 6) << x << "," << y;
      creditPixels += pixel == 6 ? 1 : 0;
    }
  }
  // Without this, an area wholly in colour 0 would pass the check above.
  EXPECT_GT(creditPixels, 0);
  EXPECT_EQ(titleScreen->pixel(380, 240), 2);
  EXPECT_EQ(titleScreen->pixel(596, 303), 2);
  EXPECT_EQ(titleScreen->palette(), display::gamePalette());
  EXPECT_EQ(test.game.state.colourAttrString, "XXBRTOGY");
  EXPECT_TRUE(onlyRow(waits[1], 6, atColumn(20, "How many players (3/4)?")));
}

// Each snapshot is taken before its answer is read, so lines[1] shows the screen after "2",
// lines[2] after "5" and lines[3] after "x". The last two of the six waits are for the seed and
// the target.
TEST(Dialog, PlayersAskedUntilThreeOrFour) {
  DialogRun dialog;
  EXPECT_EQ(dialog.run("2\n5\nx\n4\nn\n\n"), platform::kExitScriptUsedUp);
  const auto lines = dialog.lineWaits();
  ASSERT_EQ(lines.size(), 6u);
  // After 2 and after 5 the screen is cleared and the question stands alone on row 7.
  EXPECT_TRUE(onlyRow(lines[1], 6, atColumn(20, "How many players (3/4)?")));
  EXPECT_TRUE(onlyRow(lines[2], 6, atColumn(20, "How many players (3/4)?")));
  // A line that is no number is answered by the line input itself.
  EXPECT_EQ(lines[3].rows[6], atColumn(20, "How many players (3/4)? x"));
  EXPECT_EQ(lines[3].rows[7], "Redo from start");
  EXPECT_EQ(lines[3].rows[8], "How many players (3/4)?");
  EXPECT_EQ(dialog.state().playerCount, 4);
  // The empty last answer keeps the norm, which is 3 for four players.
  EXPECT_EQ(dialog.state().targetZorets, 3);
}

// `fixedSeed` is 0 when no seed is fixed, and `numberQuestions` counts the refused numbers as well
// as the accepted one.
struct SeedCase {
  const char* answers;
  float fixedSeed;
  int numberQuestions;
};

TEST(Dialog, OnlyLowerCaseYAsksForTheSeedFromOneTo9999) {
  constexpr double kClock = 45678;
  const SeedCase cases[] = {
      {"n\n", 0, 0},
      {"Y\n", 0, 0},
      {"y\n0\n1\n", 1, 2},
      {"y\n42\n", 42, 1},
      {"y\n10000\n9999\n", 9999, 2},
      {"y\n10000\n5\n", 5, 2},
  };
  for (const SeedCase& c : cases) {
    SCOPED_TRACE(c.answers);
    DialogRun dialog(kClock);
    // The final Enter answers the target question, so that the dialog runs on to the deal.
    EXPECT_EQ(dialog.run(std::string("3\n") + c.answers + "\n"), platform::kExitScriptUsedUp);
    EXPECT_EQ(dialog.state().fixedSeed, c.fixedSeed);
    const auto lines = dialog.lineWaits();
    // Three questions come in every case: players, fixed seed and target. "y\n0\n1\n" adds two for
    // the number, which makes five.
    ASSERT_EQ(lines.size(), 3u + static_cast<std::size_t>(c.numberQuestions));
    for (int i = 0; i < c.numberQuestions; ++i) {
      // rfind with position 0 tests for a prefix. The first two line waits are for players and
      // seed, so the number questions start at index 2.
      EXPECT_EQ(lines[2 + i].rows[9].rfind(atColumn(20, "Enter a number between 1 & 9999?"), 0),
                0u);
    }
    // Only the accepted answer stands after the question, none of a refused one.
    if (c.numberQuestions > 0) {
      EXPECT_EQ(waitsOfKind(dialog.waits, WaitKind::Pause).back().rows[9],
                atColumn(20, "Enter a number between 1 & 9999? " + lastAnswer(c.answers)));
    }
    // A fixed seed is used negated; otherwise the clock seeds the numbers.
    Random expected;
    // 42 typed in is used as -42; with no fixed seed the number is 45678, the clock. The starter
    // is compared with the first number up to 3 that this seed gives, so another number drawn
    // earlier in the program would shift it.
    expected.seed(c.fixedSeed != 0 ? -c.fixedSeed : static_cast<float>(kClock));
    EXPECT_EQ(dialog.state().currentPlayer, expected.upTo(3));
  }
}

// The starter, the hands, the layout and the identities all depend on random numbers, so each is
// compared between the two runs.
TEST(Dialog, SameSeedSameGame) {
  DialogRun first;
  DialogRun again;
  first.run("4\ny\n77\n\n");
  again.run("4\ny\n77\n\n");
  EXPECT_EQ(first.state().currentPlayer, again.state().currentPlayer);
  EXPECT_EQ(first.state().hand, again.state().hand);
  EXPECT_EQ(first.state().layout, again.state().layout);
  EXPECT_EQ(first.state().playerColourNumber, again.state().playerColourNumber);
}

// `questions` counts how often the target is asked for, refused answers included.
struct TargetCase {
  int players;
  const char* answers;
  int target;
  int questions;
};

// The norm is 4 for three players and 3 for four. An answer of 0 keeps it just as an empty line
// does, while 6, 10, -1 and 2.5 are refused and the question comes again.
TEST(Dialog, TargetKeepsTheNormOrTakesOneToFive) {
  const TargetCase cases[] = {
      {3, "\n", 4, 1},     {4, "\n", 3, 1},           {4, "0\n", 3, 1},
      {3, "6\n2\n", 2, 2}, {3, "2.5\n-1\n5\n", 5, 3}, {4, "10\n2\n", 2, 2},
  };
  for (const TargetCase& c : cases) {
    SCOPED_TRACE(c.answers);
    DialogRun dialog;
    dialog.run(std::to_string(c.players) + "\nn\n" + c.answers);
    EXPECT_EQ(dialog.state().targetZorets, c.target);
    const auto lines = dialog.lineWaits();
    // The players and seed questions come first, hence the 2; "2.5\n-1\n5\n" adds three more.
    ASSERT_EQ(lines.size(), 2u + static_cast<std::size_t>(c.questions));
    const WaitSnapshot& question = lines.back();
    EXPECT_EQ(question.rows[11], atColumn(20, "Target no. of zorets"));
    EXPECT_EQ(question.rows[12], atColumn(20, "(just press return if you don't"));
    EXPECT_EQ(question.rows[13].rfind(atColumn(23, "want to change the norm)?"), 0u), 0u);
    const std::string answered = atColumn(23, "want to change the norm)? " + lastAnswer(c.answers));
    // The rows carry no trailing blanks. With an empty answer the expected text would end in "? ",
    // so its last blank is cut off before comparing.
    EXPECT_EQ(waitsOfKind(dialog.waits, WaitKind::Pause).back().rows[13],
              answered.substr(0, answered.find_last_not_of(' ') + 1));
  }
}

struct StarterCase {
  int players;
  int starter;
  const char* line;
};

TEST(Dialog, AnnouncesWhoStarts) {
  const StarterCase cases[] = {
      {3, 1, "You start"},
      {3, 3, "Player no. 3 starts"},
      {4, 2, "Player no. 2 starts"},
  };
  for (const StarterCase& c : cases) {
    SCOPED_TRACE(c.line);
    // Who starts depends on the seed, so one is looked up that gives the wanted player. It may not
    // be 0, which the dialog refuses.
    const int seed = seedWhoseStarterIs(c.players, c.starter);
    ASSERT_NE(seed, 0);
    DialogRun dialog;
    dialog.run(std::to_string(c.players) + "\ny\n" + std::to_string(seed) + "\n\n");
    EXPECT_EQ(dialog.state().currentPlayer, c.starter);
    // The announcement stands during the pause after the last answer.
    const auto pauses = waitsOfKind(dialog.waits, WaitKind::Pause);
    // The first pause is the title's and the second the announcement's.
    ASSERT_EQ(pauses.size(), 2u);
    EXPECT_EQ(pauses[1].rows[14], "");
    EXPECT_EQ(pauses[1].rows[15], atColumn(20, "OK, you are player no.1."));
    EXPECT_EQ(pauses[1].rows[16], "");
    EXPECT_EQ(pauses[1].rows[17], atColumn(20, c.line));
    EXPECT_EQ(dialog.test.host.elapsed(), std::chrono::seconds(2));
  }
}

}  // namespace
}  // namespace zoret::testing
