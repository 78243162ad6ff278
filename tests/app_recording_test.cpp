// --record and --replay, end to end through the real program.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/run_zoret.h"

namespace zoret::testing {
namespace {

// A clock-seeded game of three players: a key at the deal, a draw or two, "q" to abandon, "n"
// to decline another game, and two keys that the game never takes.
constexpr const char* kSession = R"(3\nn\n\n dpxdq nzz)";

std::size_t linesStartingWith(const std::string& text, const std::string& start) {
  std::size_t count = 0;
  std::size_t at = 0;
  while ((at = text.find("\n" + start, at)) != std::string::npos) {
    ++count;
    ++at;
  }
  return count;
}

TEST(Recording, AReplayGivesTheSameGameWithoutTheClockOrTheKeys) {
  const ScratchDir scratch;
  const std::string recording = (scratch / "session.rec").string();
  const RunResult played = runZoret({"--headless", "--clock", "4321", "--keys-text", kSession,
                                     "--dump-text", "--record", recording});
  ASSERT_EQ(played.exitStatus, 0) << played.err;
  const std::string text = readFile(recording);
  EXPECT_TRUE(text.starts_with("zoret recording 1\n")) << text;
  // The one clock reading of the one clock-seeded game, and the 13 keys the game took.
  EXPECT_EQ(linesStartingWith(text, "clock "), 1u) << text;
  EXPECT_EQ(linesStartingWith(text, "clock 4321"), 1u) << text;
  EXPECT_EQ(linesStartingWith(text, "key "), 13u) << text;

  // Another clock would deal another game; the recording's reading wins.
  const RunResult replayed = runZoret({"--headless", "--replay", recording, "--dump-text"});
  EXPECT_EQ(replayed.exitStatus, 0) << replayed.err;
  EXPECT_EQ(replayed.out, played.out);
  EXPECT_EQ(replayed.err, "");

  // A replay recorded again gives the recording back.
  const std::string again = (scratch / "again.rec").string();
  EXPECT_EQ(runZoret({"--headless", "--replay", recording, "--record", again}).exitStatus, 0);
  EXPECT_EQ(readFile(again), text);
}

TEST(Recording, ARecordingThatRunsOutEndsLikeAUsedUpScript) {
  const ScratchDir scratch;
  std::ofstream(scratch / "short.rec") << "zoret recording 1\n# only the players\nkey 4\nkey \\r\n";
  const RunResult run =
      runZoret({"--headless", "--replay", (scratch / "short.rec").string(), "--dump-text"});
  EXPECT_EQ(run.exitStatus, 3) << run.err;
  EXPECT_NE(run.out.find("Do you want a fixed random seed (y/n)?"), std::string::npos) << run.out;
}

TEST(Recording, AFileThatCannotBeReplayedOrWrittenEndsWithStatus2AndOneLine) {
  const ScratchDir scratch;
  std::ofstream(scratch / "foreign.txt") << "3\nn\n";
  std::ofstream(scratch / "newer.rec") << "zoret recording 9\nkey 3\n";
  std::ofstream(scratch / "broken.rec") << "zoret recording 1\nkey 3\nkey \\xZZ\n";
  std::filesystem::create_directory(scratch / "folder");
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"--replay", (scratch / "missing.rec").string()}, "missing.rec: No such file"},
      {{"--replay", (scratch / "folder").string()}, "it is a folder"},
      {{"--replay", (scratch / "foreign.txt").string()},
       "foreign.txt: it is not a Zoret recording"},
      {{"--replay", (scratch / "newer.rec").string()}, "of version 9"},
      {{"--replay", (scratch / "broken.rec").string()}, "broken.rec: line 3: \\x needs"},
      {{"--record", (scratch / "no" / "such.rec").string()}, "cannot write the recording"},
  };
  for (const auto& [args, reason] : cases) {
    SCOPED_TRACE(reason);
    std::vector<std::string> all{"--headless", "--dump-text", "--screenshot",
                                 (scratch / "shot.png").string()};
    all.insert(all.end(), args.begin(), args.end());
    const RunResult run = runZoret(all);
    EXPECT_EQ(run.exitStatus, 2);
    EXPECT_TRUE(run.err.starts_with("zoret: ")) << run.err;
    EXPECT_NE(run.err.find(reason), std::string::npos) << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    // Nothing was played: no screen was dumped or taken.
    EXPECT_EQ(run.out, "");
    EXPECT_FALSE(std::filesystem::exists(scratch / "shot.png"));
  }
}

}  // namespace
}  // namespace zoret::testing
