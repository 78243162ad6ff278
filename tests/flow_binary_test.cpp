#include <gtest/gtest.h>

#include <string>

#include "support/program_script.h"
#include "support/run_zoret.h"

namespace zoret::testing {
namespace {

// The whole dialog through the real program: three players, a fixed seed with which the human
// starts, the norm kept, a key at the deal, "q" at the prompt, a key, and "Y", which declines
// another game.
TEST(FlowBinary, AbandonedGameOffersTheSeedForAReplay) {
  const std::string seed = std::to_string(seedWhoseStarterIs(3, 1));
  const RunResult run =
      runZoret({"--headless", "--keys-text", "3\\ny\\n" + seed + "\\n\\n qzY", "--dump-text"});
  EXPECT_EQ(run.exitStatus, 0) << run.err;
  const std::string expected =
      "         OK, game is abandoned\n"
      "\n"
      "  You chose a fixed random seed.  In case\n"
      "  you want a replay, the number was " +
      seed +
      "\n"
      "  If you want another game, press <y>\n";
  EXPECT_NE(run.out.find(expected), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("ZORET TARGET - 4"), std::string::npos) << run.out;
}

// The screen after the deal, as a screenshot of the real program for the given set-up answers.
std::string dealtScreen(const ScratchDir& scratch, const std::string& name,
                        const std::string& answers) {
  const auto shot = scratch / name;
  const RunResult run =
      runZoret({"--headless", "--keys-text", answers, "--screenshot", shot.string()});
  EXPECT_EQ(run.exitStatus, 3) << run.err;  // the script ends at the key wait after the deal
  return readFile(shot);
}

TEST(FlowBinary, SameSeedAndAnswersGiveTheSameScreenAndAnotherSeedAnotherDeal) {
  const ScratchDir scratch;
  const std::string first = dealtScreen(scratch, "a.png", "4\\ny\\n1234\\n\\n");
  const std::string again = dealtScreen(scratch, "b.png", "4\\ny\\n1234\\n\\n");
  const std::string other = dealtScreen(scratch, "c.png", "4\\ny\\n1235\\n\\n");
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(first, again);
  EXPECT_NE(first, other);
}

}  // namespace
}  // namespace zoret::testing
