// Where the program meets the system: a signal that ends a run waits for the frame or the entry
// of the recording under way and then ends it by that signal, a killed run leaves a recording
// that replays, and --simulate plays on the threads it can start.
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "support/png_read.h"
#include "support/run_zoret.h"

namespace zoret::testing {
namespace {

// A whole autoplayed game of four players, which writes about a thousand frames.
std::vector<std::string> longRun(const ScratchDir& scratch) {
  return {"--headless",   "--autoplay",
          "--keys-text",  "4\\ny\\n42\\n\\n",
          "--frames",     (scratch / "frames").string(),
          "--record",     (scratch / "game.rec").string(),
          "--screenshot", (scratch / "shot.png").string(),
          "--dump-text"};
}

// Waits until the run has written `count` files of frames. Not a measure of time: the run is
// only given the chance to be under way when the signal comes.
void awaitFrames(const ScratchDir& scratch, std::size_t count) {
  for (int tries = 0; tries < 60000; ++tries) {
    std::error_code ignored;
    const auto entries = std::filesystem::directory_iterator(scratch / "frames", ignored);
    if (!ignored && static_cast<std::size_t>(std::distance(entries, {})) >= count) {
      return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  FAIL() << "the run wrote no frames";
}

// The recording that a run left replays up to its last key: the game goes on as recorded until
// the keys run out.
void expectRecordingReplays(const ScratchDir& scratch) {
  const std::string recording = readFile(scratch / "game.rec");
  EXPECT_TRUE(recording.starts_with("zoret recording 1\n")) << recording;
  EXPECT_TRUE(recording.ends_with("\n"));
  const RunResult replay = runZoret({"--headless", "--replay", (scratch / "game.rec").string()});
  EXPECT_EQ(replay.exitStatus, 3) << replay.err;
  EXPECT_EQ(replay.err, "");
}

class EndingSignal : public ::testing::TestWithParam<int> {};

TEST_P(EndingSignal, EndsTheRunByItselfWithEveryFrameWholeAndNoScreenshot) {
  const ScratchDir scratch;
  RunningZoret run(longRun(scratch), (scratch / "out.txt").string());
  awaitFrames(scratch, 20);
  run.signal(GetParam());
  EXPECT_EQ(run.wait(), 128 + GetParam());
  // No screenshot and no dump are begun after the signal.
  EXPECT_FALSE(std::filesystem::exists(scratch / "shot.png"));
  EXPECT_EQ(readFile(scratch / "out.txt"), "");
  // Every frame has both its files, each whole, and no temporary file is left.
  std::size_t pictures = 0;
  std::size_t texts = 0;
  for (const auto& entry : std::filesystem::directory_iterator(scratch / "frames")) {
    const std::filesystem::path file = entry.path();
    SCOPED_TRACE(file.filename().string());
    std::filesystem::path other = file;
    if (file.extension() == ".png") {
      ++pictures;
      const std::string bytes = readFile(file);
      const auto png = decodePng(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
      ASSERT_TRUE(png.has_value());
      EXPECT_EQ(png->width, 640u);
      EXPECT_EQ(png->height, 350u);
      EXPECT_TRUE(std::filesystem::exists(other.replace_extension(".txt")));
    } else {
      ASSERT_EQ(file.extension(), ".txt");
      ++texts;
      const std::string text = readFile(file);
      EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 43);
      EXPECT_TRUE(std::filesystem::exists(other.replace_extension(".png")));
    }
  }
  EXPECT_GE(pictures, 10u);
  EXPECT_EQ(pictures, texts);
  expectRecordingReplays(scratch);
}

INSTANTIATE_TEST_SUITE_P(Signals, EndingSignal, ::testing::Values(SIGINT, SIGTERM, SIGHUP),
                         [](const ::testing::TestParamInfo<int>& signal) {
                           return std::string(sigabbrev_np(signal.param));
                         });

TEST(Signals, AKilledRunLeavesARecordingThatReplaysUpToItsLastKey) {
  const ScratchDir scratch;
  RunningZoret run(longRun(scratch), (scratch / "out.txt").string());
  awaitFrames(scratch, 20);
  run.signal(SIGKILL);
  EXPECT_EQ(run.wait(), 128 + SIGKILL);
  expectRecordingReplays(scratch);
}

// A signal that comes while an output is being written waits for it: a screenshot written into
// a pipe that is read slowly is whole when the signal ends the run.
TEST(Signals, WaitForTheOutputBeingWrittenToEnd) {
  const ScratchDir scratch;
  const std::filesystem::path pipe = scratch / "shot.fifo";
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  // Open for writing too, so that the pipe can be made small before the run writes into it: the
  // screenshot, larger than the pipe, is then being written until this test reads it all.
  const int both = open(pipe.c_str(), O_RDWR);
  ASSERT_GE(both, 0);
  ASSERT_GE(fcntl(both, F_SETPIPE_SZ, 4096), 0);
  RunningZoret run({"--headless", "--autoplay", "--keys-text", "4\\ny\\n42\\n\\n", "--screenshot",
                    pipe.string()},
                   "/dev/null");
  std::string bytes(8, '\0');
  ASSERT_EQ(read(both, bytes.data(), bytes.size()), 8);
  const int reader = open(pipe.c_str(), O_RDONLY);
  close(both);
  run.signal(SIGTERM);
  // The run is given the chance to end before the rest is read, as it would if it did not wait.
  for (int tries = 0; tries < 1000; ++tries) {
    siginfo_t ended{};
    if (waitid(P_PID, static_cast<id_t>(run.pid()), &ended, WEXITED | WNOHANG | WNOWAIT) == 0 &&
        ended.si_pid != 0) {
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  char buffer[1024];
  for (ssize_t n = 0; (n = read(reader, buffer, sizeof buffer)) > 0;) {
    bytes.append(buffer, static_cast<std::size_t>(n));
  }
  close(reader);
  EXPECT_EQ(run.wait(), 128 + SIGTERM);
  EXPECT_GT(bytes.size(), 4096u);
  const auto png = decodePng(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
  ASSERT_TRUE(png.has_value()) << bytes.size() << " bytes";
  EXPECT_EQ(png->width, 640u);
}

std::string withoutTheSpeed(const std::string& report) {
  return report.substr(0, report.find("Speed: "));
}

// When the system gives no more threads, --simulate plays on those that started and on its own,
// with the same results, and names the threads it played on; a game needs no thread but its own.
TEST(Threads, SimulatePlaysOnTheThreadsThatStarted) {
  const std::vector<std::string> args{"--simulate", "12", "--jobs", "4"};
  const RunResult all = runZoret(args);
  ASSERT_EQ(all.exitStatus, 0) << all.err;
  EXPECT_NE(all.out.find(" on 4 threads\n"), std::string::npos) << all.out;
  for (const int started : {0, 2}) {
    SCOPED_TRACE(started);
    StandardStreams streams;
    streams.environment = {"LD_PRELOAD=" ZORET_THREADS_REFUSED,
                           "ZORET_TEST_THREADS_THAT_START=" + std::to_string(started)};
    const RunResult few = runZoret(args, streams);
    EXPECT_EQ(few.exitStatus, 0) << few.err;
    EXPECT_EQ(few.err, "");
    EXPECT_EQ(withoutTheSpeed(few.out), withoutTheSpeed(all.out));
    const std::string threads = started == 0 ? " on 1 thread\n" : " on 3 threads\n";
    EXPECT_NE(few.out.find(threads), std::string::npos) << few.out;
  }
  // A game plays on as well without the thread that waits for signals.
  StandardStreams none;
  none.environment = {"LD_PRELOAD=" ZORET_THREADS_REFUSED};
  const RunResult game = runZoret({"--headless", "--keys-text", "3\\n", "--dump-text"}, none);
  EXPECT_EQ(game.exitStatus, 3) << game.err;
  EXPECT_EQ(game.err, "");
  EXPECT_NE(game.out.find("Do you want a fixed random seed (y/n)?"), std::string::npos);
}

}  // namespace
}  // namespace zoret::testing
