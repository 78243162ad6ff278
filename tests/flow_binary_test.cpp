#include <gtest/gtest.h>

#include <string>

#include "support/run_zoret.h"

namespace zoret::testing {
namespace {

// The whole dialog through the real program: three players, the fixed seed 42, the norm kept, a
// key at the deal, "q" at the prompt, a key, and "Y", which declines another game.
TEST(FlowBinary, AbandonedGameOffersTheSeedForAReplay) {
  const RunResult run =
      runZoret({"--headless", "--keys-text", R"(3\ny\n42\n\n qzY)", "--dump-text"});
  EXPECT_EQ(run.exitStatus, 0) << run.err;
  const std::string expected =
      "         OK, game is abandoned\n"
      "\n"
      "  You chose a fixed random seed.  In case\n"
      "  you want a replay, the number was 42\n"
      "  If you want another game, press <y>\n";
  EXPECT_NE(run.out.find(expected), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("ZORET TARGET - 4"), std::string::npos) << run.out;
}

}  // namespace
}  // namespace zoret::testing
