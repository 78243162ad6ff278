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

}  // namespace
}  // namespace zoret::testing
