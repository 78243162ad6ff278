// Recorded sessions in tests/replays that together show every screen of the game. For each
// NAME.rec, NAME.expected holds the running hash of the screen at every wait and a readable dump
// of the game at the end; both must match exactly. After a change that is meant to alter what the
// game shows, regenerate them with
//   ZORET_UPDATE_REPLAYS=1 build/dev/tests/zoret_tests --gtest_filter='*ReplayCorpus*'
// and review the changed dumps (and the screens, with zoret --headless --replay NAME.rec
// --frames DIR) before committing them. CI never regenerates them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/replay_check.h"
#include "support/run_zoret.h"

namespace zoret::testing {
namespace {

const std::filesystem::path kReplays = ZORET_REPLAYS;

std::vector<std::string> corpusNames() {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(kReplays)) {
    if (entry.path().extension() == ".rec") {
      names.push_back(entry.path().stem().string());
    }
  }
  std::sort(names.begin(), names.end());
  return names;
}

struct Expected {
  std::vector<std::string> waits;
  std::string endDump;
};

Expected readExpected(const std::string& text) {
  Expected expected;
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    if (line.starts_with("#")) {
      continue;
    }
    if (line.starts_with("wait ")) {
      expected.waits.push_back(line);
    } else {
      expected.endDump += line + "\n";
    }
  }
  return expected;
}

std::string expectedFile(const std::string& name, const ReplayOutcome& outcome) {
  std::string text = "# The screens of " + name +
                     ".rec: at each wait its number, its kind and the running hash of the\n"
                     "# screens so far; then the game at the end. Regenerate with\n"
                     "#   ZORET_UPDATE_REPLAYS=1 build/dev/tests/zoret_tests "
                     "--gtest_filter='*ReplayCorpus*'\n";
  for (const std::string& wait : outcome.waits) {
    text += wait + "\n";
  }
  return text + outcome.endDump;
}

// The waits of a replay and its end against NAME.expected.
void expectAsExpected(const std::string& name, const ReplayOutcome& outcome) {
  const std::filesystem::path expectedPath = kReplays / (name + ".expected");
  ASSERT_TRUE(std::filesystem::exists(expectedPath)) << expectedPath << " is missing";
  const Expected expected = readExpected(readFile(expectedPath));
  const std::size_t common = std::min(expected.waits.size(), outcome.waits.size());
  const auto firstDifference =
      std::mismatch(expected.waits.begin(), expected.waits.begin() + static_cast<long>(common),
                    outcome.waits.begin());
  if (firstDifference.first != expected.waits.begin() + static_cast<long>(common)) {
    ADD_FAILURE() << name << ": the first wait that differs is\n  expected "
                  << *firstDifference.first << "\n  but got  " << *firstDifference.second;
  } else {
    EXPECT_EQ(outcome.waits.size(), expected.waits.size())
        << name << ": the waits agree as far as they go, but their number differs";
  }
  EXPECT_EQ(outcome.endDump, expected.endDump) << name;
}

platform::Recording readCorpusRecording(const std::string& name) {
  std::string error;
  const auto recording = platform::parseRecording(readFile(kReplays / (name + ".rec")), error);
  EXPECT_TRUE(recording.has_value()) << name << ".rec: " << error;
  return recording.value_or(platform::Recording{});
}

class ReplayCorpus : public ::testing::TestWithParam<std::string> {};

TEST_P(ReplayCorpus, ShowsTheSameScreensAndEndsTheSame) {
  const std::string name = GetParam();
  const ReplayOutcome outcome = replaySession(readCorpusRecording(name));
  if (std::getenv("ZORET_UPDATE_REPLAYS") != nullptr) {
    std::ofstream(kReplays / (name + ".expected"), std::ios::binary) << expectedFile(name, outcome);
    return;
  }
  expectAsExpected(name, outcome);
}

// Recorded once more on the way (--replay with --record), the session waits and shows exactly
// as it did, and the new recording holds the same keys and clock readings: the recording host
// changes none of the waits, pauses included, that the host behind it sees.
TEST_P(ReplayCorpus, RecordedOnceMoreWaitsTheSameAndRecordsTheSameSession) {
  const std::string name = GetParam();
  const platform::Recording recording = readCorpusRecording(name);
  std::ostringstream recordedAgain;
  expectAsExpected(name, replaySession(recording, &recordedAgain));
  std::string error;
  const auto again = platform::parseRecording(recordedAgain.str(), error);
  ASSERT_TRUE(again.has_value()) << name << ": " << error;
  EXPECT_EQ(again->keys, recording.keys) << name;
  EXPECT_EQ(again->clockReadings, recording.clockReadings) << name;
}

INSTANTIATE_TEST_SUITE_P(Sessions, ReplayCorpus, ::testing::ValuesIn(corpusNames()),
                         [](const auto& session) {
                           std::string name = session.param;
                           std::replace(name.begin(), name.end(), '-', '_');
                           return name;
                         });

}  // namespace
}  // namespace zoret::testing
