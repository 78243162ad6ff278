// What the game keeps of the player's own: the game in progress, carried on exactly where it was
// left however the run stopped; the record of games and its statistics; and the faults of the
// folder where they are kept, none of which stops the game or loses what is there. Every run
// here keeps its state in a fresh folder of its own, never in the home of whoever runs the tests.
#include <sys/file.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/command_line.h"
#include "app/game_record.h"
#include "app/help_text.h"
#include "app/keeping.h"
#include "app/run.h"
#include "app/settings_file.h"
#include "platform/hosts/headless_host.h"
#include "platform/hosts/host.h"
#include "platform/hosts/window_keys.h"
#include "platform/screen/overlay_picture.h"
#include "platform/session/recording.h"
#include "support/run_zoret.h"

namespace zoret::testing {
namespace {

namespace fs = std::filesystem;

// The keys of a recording, as the bytes of a key script.
std::string scriptOf(const std::string& recording) {
  std::string error;
  const std::optional<platform::Recording> read = platform::parseRecording(recording, error);
  EXPECT_TRUE(read.has_value()) << error;
  std::string script;
  if (read) {
    for (const platform::Key& key : read->keys.keys()) {
      script += key;
    }
  }
  return script;
}

std::size_t keyEntries(const std::string& recording) {
  std::size_t count = 0;
  for (std::size_t at = recording.find("\nkey "); at != std::string::npos;
       at = recording.find("\nkey ", at + 1)) {
    ++count;
  }
  return count;
}

// The keys of an autoplayed game from these set-up answers, to be typed as a player would.
std::string autoplayedKeys(const ScratchDir& scratch, const std::string& setUp) {
  const fs::path recording = scratch / "autoplayed.rec";
  const RunResult run = runZoret({"--headless", "--autoplay", "--clock", "0", "--keys-text", setUp,
                                  "--record", recording.string()});
  EXPECT_EQ(run.exitStatus, 0) << run.err;
  return scriptOf(readFile(recording));
}

// A headless run that keeps its state in `state`, the keys typed from a file.
struct Played {
  RunResult run;
  // Each frame's kind and a value of its picture, in order.
  std::vector<std::string> frames;
  std::string screenshot;
};

Played play(const ScratchDir& scratch, const std::string& name, const fs::path& state,
            const std::string& keys, bool frames = true) {
  const fs::path keyFile = scratch / (name + ".keys");
  std::ofstream(keyFile, std::ios::binary) << keys;
  std::vector<std::string> args{
      "--headless",     "--clock",      "0",
      "--state",        state.string(), "--keys",
      keyFile.string(), "--screenshot", (scratch / (name + ".png")).string(),
      "--dump-text"};
  if (frames) {
    args.insert(args.end(), {"--frames", (scratch / (name + "-frames")).string()});
  }
  Played played{runZoret(args), {}, readFile(scratch / (name + ".png"))};
  if (frames) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(scratch / (name + "-frames"))) {
      if (entry.path().extension() == ".png") {
        files.push_back(entry.path());
      }
    }
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
      played.frames.push_back(file.stem().string().substr(6) + ":" +
                              std::to_string(std::hash<std::string>{}(readFile(file))));
    }
  }
  return played;
}

std::size_t recordLines(const fs::path& state) {
  const std::string record = readFile(state / "games.txt");
  return static_cast<std::size_t>(std::count(record.begin(), record.end(), '\n'));
}

// Where a kept game is stopped. The stops within a game are cuts of the kept game that a run
// left, as a kill at that moment leaves it, since each entry is written through.
enum class Stop {
  AfterKey,         // just after a key was written
  InPause,          // in the pause after "Going on? n", its screen noted
  AtComputersTurn,  // after the key taken at the computer player's turn that follows
  MidWrite,         // in the middle of writing a key
  AfterE,           // e typed at the key wait before a computer player's turn
  InSecondGame,     // in the second game of one run
  Killed,           // SIGKILL while the game plays
};

struct StopCase {
  const char* name;
  Stop stop;
  // The seed of the game: with 1 a computer player starts, so the key wait after the deal is
  // one before a computer player's turn.
  const char* seed = "7";
};

class CarryingOn : public ::testing::TestWithParam<StopCase> {};

// The offset in `kept` where a cut is made, after the first answer n to "Going on?" that comes
// past the middle of its keys.
std::size_t cutOf(const std::string& kept, Stop stop) {
  const std::size_t goingOnN = kept.find("\nkey n\n", kept.size() / 2);
  EXPECT_NE(goingOnN, std::string::npos);
  const std::size_t afterN = goingOnN + std::string("\nkey n\n").size();
  // The key entry after the n.
  const std::size_t nextKey = kept.find("\nkey ", afterN - 1) + 1;
  switch (stop) {
    case Stop::AfterKey:
      return afterN;
    case Stop::InPause:
      EXPECT_TRUE(kept.substr(afterN).starts_with("# screen ")) << kept.substr(afterN, 40);
      return kept.find('\n', afterN) + 1;
    case Stop::AtComputersTurn:
      return kept.find('\n', nextKey) + 1;
    default:
      break;
  }
  // Torn after its first character.
  return nextKey + std::string("key x").size();
}

// Stopped anywhere and carried on with the rest of the keys, the game gives the same screens at
// every wait as the same keys played in one run, and ends as it does: the same screen, the same
// dump, the game in the record and the place of the game in progress empty.
TEST_P(CarryingOn, GivesTheScreensOfOneRun) {
  const StopCase& stop = GetParam();
  const ScratchDir scratch;
  // Three players with the target of one zoret: a short game.
  std::string keys = autoplayedKeys(scratch, std::string("3\\ny\\n") + stop.seed + "\\n1\\n");
  std::size_t games = 1;
  std::size_t firstGame = 0;
  if (stop.stop == Stop::InSecondGame) {
    // The first game ends with another one asked for, then the second is played.
    keys.back() = 'y';
    firstGame = keys.size();
    keys += autoplayedKeys(scratch, "3\\ny\\n12\\n1\\n");
    games = 2;
  }
  const Played one = play(scratch, "one", scratch / "one-state", keys);
  ASSERT_EQ(one.run.err, "");
  ASSERT_FALSE(fs::exists(scratch / "one-state" / "game-in-progress.rec"));
  ASSERT_EQ(recordLines(scratch / "one-state"), 1 + games);

  const fs::path state = scratch / "state";
  const fs::path kept = state / "game-in-progress.rec";
  std::size_t typed = 0;
  switch (stop.stop) {
    case Stop::AfterE: {
      // The first key whose place, taken by e, ends the program.
      for (std::size_t next = 1; next + 1 < keys.size() && typed == 0; ++next) {
        fs::remove_all(state);
        const Played ended = play(scratch, "e", state, keys.substr(0, next) + "e", false);
        if (ended.run.exitStatus == 0) {
          typed = next;
        }
      }
      ASSERT_NE(typed, 0u) << "e never ended the program";
      EXPECT_EQ(keyEntries(readFile(kept)), typed);
      break;
    }
    case Stop::InSecondGame:
      typed = firstGame + (keys.size() - firstGame) / 2;
      play(scratch, "stopped", state, keys.substr(0, typed), false);
      EXPECT_EQ(recordLines(state), 2u);
      break;
    case Stop::Killed: {
      const fs::path keyFile = scratch / "killed.keys";
      std::ofstream(keyFile, std::ios::binary) << keys;
      RunningZoret run({"--headless", "--clock", "0", "--state", state.string(), "--keys",
                        keyFile.string(), "--frames", (scratch / "killed-frames").string()},
                       (scratch / "killed.out").string());
      // Killed once the game is under way, a third of its keys typed.
      for (int tries = 0; tries < 60000 && keyEntries(readFile(kept)) < keys.size() / 3; ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      }
      run.signal(SIGKILL);
      EXPECT_EQ(run.wait(), 128 + SIGKILL);
      std::string left = readFile(kept);
      left.resize(left.rfind('\n') + 1);
      typed = keyEntries(left);
      ASSERT_GE(typed, keys.size() / 3);
      ASSERT_LT(typed, keys.size());
      break;
    }
    default: {
      // The game played to just before its end, its kept game cut where the stop leaves it.
      const fs::path whole = scratch / "whole";
      play(scratch, "uncut", whole, keys.substr(0, keys.size() - 4), false);
      std::string left = readFile(whole / "game-in-progress.rec");
      left.resize(cutOf(left, stop.stop));
      fs::create_directories(state);
      std::ofstream(kept, std::ios::binary) << left;
      left.resize(left.rfind('\n') + 1);
      typed = keyEntries(left);
      break;
    }
  }
  ASSERT_TRUE(fs::exists(kept));

  const Played carried = play(scratch, "carried", state, "\r" + keys.substr(typed));
  EXPECT_EQ(carried.run.err, "");
  EXPECT_EQ(carried.run.exitStatus, one.run.exitStatus);
  EXPECT_EQ(carried.run.out, one.run.out);
  EXPECT_EQ(carried.screenshot, one.screenshot);
  // The title, then the kept game replayed and played on: the waits of the one run, from the
  // start of the game that was kept.
  ASSERT_GE(one.frames.size(), carried.frames.size());
  ASSERT_GT(carried.frames.size(), 2u);
  EXPECT_EQ(carried.frames.front(), one.frames.front());
  EXPECT_TRUE(std::equal(carried.frames.begin() + 1, carried.frames.end(),
                         one.frames.end() - static_cast<long>(carried.frames.size() - 1)));
  EXPECT_FALSE(fs::exists(kept));
  EXPECT_EQ(recordLines(state), 1 + games);
}

INSTANTIATE_TEST_SUITE_P(Stops, CarryingOn,
                         ::testing::Values(StopCase{"AfterAKey", Stop::AfterKey},
                                           StopCase{"InAPause", Stop::InPause},
                                           StopCase{"AtAComputersTurn", Stop::AtComputersTurn},
                                           StopCase{"InTheMiddleOfWriting", Stop::MidWrite},
                                           StopCase{"AfterE", Stop::AfterE, "1"},
                                           StopCase{"InTheSecondGame", Stop::InSecondGame},
                                           StopCase{"ByAKill", Stop::Killed}),
                         [](const ::testing::TestParamInfo<StopCase>& stopCase) {
                           return std::string(stopCase.param.name);
                         });

// What a window of the program's own run showed: the screen it left as text, how many waits it
// began, its title's note and what it was told of a game not kept, and the program's messages.
struct WindowRun {
  int status = -1;
  std::string screen;
  int waits = 0;
  std::string titleNote;
  std::vector<std::string> notKept;
  std::string err;
  // The player turns the colour letters on during this wait (0: never), and the settings file
  // is looked at as each wait begins: the first wait at which it held them.
  int lettersOnAt = 0;
  int lettersStoredAt = 0;
};

// A window of the program's own run, in this process: it types the set-up keys it is given and
// nothing more, its time passes only in its waits, and it is closed at its wait number
// `closedAt` (from 1; never at 0), or when a wait has gone on for an hour, as by a player who went
// away from a game that waits for a key.
class ScriptedWindow final : public platform::MachineHost {
 public:
  ScriptedWindow(std::string keys, int closedAt, WindowRun& run)
      : keys_(std::move(keys)), closedAt_(closedAt), run_(run) {}

  std::optional<platform::Key> takeKey() override {
    if (keys_.empty()) {
      return std::nullopt;
    }
    platform::Key key(1, keys_.front());
    keys_.erase(0, 1);
    return key;
  }
  bool keyWaiting() override { return !keys_.empty(); }
  void beginWait(platform::WaitKind, platform::QuestionId) override {
    if (++run_.waits == closedAt_) {
      throw platform::ProgramEnd{0};
    }
    waitBegun_ = time_;
    const char* config = std::getenv("XDG_CONFIG_HOME");
    if (run_.lettersStoredAt == 0 && config != nullptr &&
        readFile(fs::path(config) / "zoret" / "settings.txt").find("colour-letters=on") !=
            std::string::npos) {
      run_.lettersStoredAt = run_.waits;
    }
  }
  bool waitForKey(platform::WaitKind, std::optional<std::chrono::milliseconds> timeout) override {
    if (!keys_.empty()) {
      return true;
    }
    if (!timeout || time_ - waitBegun_ > std::chrono::hours{1}) {
      throw platform::ProgramEnd{0};
    }
    time_ += *timeout;
    return false;
  }
  platform::SteadyTime now() override { return platform::SteadyTime{} + time_; }
  double secondsSinceMidnight() override { return 0.0; }
  // Whether to carry on the kept game: Enter.
  std::optional<platform::Key> ask(std::vector<std::string>, std::vector<platform::Key>) override {
    return "\r";
  }
  void tellNotKept(std::string why) override { run_.notKept.push_back(std::move(why)); }
  std::optional<platform::WindowState> windowState() override {
    platform::WindowState state;
    state.colourLetters = run_.lettersOnAt > 0 && run_.waits >= run_.lettersOnAt;
    return state;
  }

 private:
  std::string keys_;
  int closedAt_;
  WindowRun& run_;
  std::chrono::milliseconds time_{0};
  std::chrono::milliseconds waitBegun_{0};
};

WindowRun runWindow(std::vector<std::string> args, const std::string& keys, int closedAt,
                    int lettersOnAt = 0) {
  WindowRun run;
  run.lettersOnAt = lettersOnAt;
  std::ostringstream out;
  std::ostringstream err;
  const app::WindowOpener opener = [&](const platform::Framebuffer&,
                                       const platform::WindowSettings& settings,
                                       std::string&) -> std::unique_ptr<platform::Host> {
    run.titleNote = settings.titleNote;
    return std::make_unique<ScriptedWindow>(keys, closedAt, run);
  };
  args.emplace_back("--dump-text");
  run.status = app::zoretMain(args, opener, {out, err});
  run.screen = out.str();
  run.err = err.str();
  return run;
}

WindowRun autoplayInWindow(const fs::path& state, const std::string& keys, int closedAt) {
  const FreshStateFolders places;
  WindowRun run = runWindow({"--autoplay", "--state", state.string()}, keys, closedAt);
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  return run;
}

// The record's lines, each without its date and time.
std::vector<std::string> recordedGames(const fs::path& state) {
  std::vector<std::string> games;
  std::istringstream record(readFile(state / "games.txt"));
  for (std::string line; std::getline(record, line);) {
    games.push_back(line.substr(line.find(' ') + 1));
  }
  return games;
}

// An autoplayed game left in the middle and carried on with the autoplayer goes on with the
// seat's generator and plan where they were: it plays out as the same game played in one run.
TEST(CarryingOnAutoplayed, GoesOnWithTheSeatWhereItWas) {
  const ScratchDir scratch;
  const std::string setUp = "3\ry\r7\r\r";
  const WindowRun one = autoplayInWindow(scratch / "one", setUp, 0);
  ASSERT_GT(one.waits, 40);
  for (const int closedAt : {one.waits / 3, one.waits / 2 + 1}) {
    const fs::path state = scratch / ("state-" + std::to_string(closedAt));
    autoplayInWindow(state, setUp, closedAt);
    const std::string kept = readFile(state / "game-in-progress.rec");
    ASSERT_NE(kept.find("\n# autoplayed\nkey "), std::string::npos) << closedAt;
    const WindowRun carried = autoplayInWindow(state, "", 0);
    EXPECT_EQ(carried.screen, one.screen) << closedAt;
    EXPECT_EQ(recordedGames(state), recordedGames(scratch / "one")) << closedAt;
  }
}

struct UnkeptWindowCase {
  const char* name;
  // The environment's variables unset for the run, and the options of the run.
  std::vector<const char*> unset;
  std::vector<std::string> args;
  std::string why;
};

class UnkeptWindow : public ::testing::TestWithParam<UnkeptWindowCase> {};

// A window with nowhere to keep the game plays it all the same, and says once, in its title and
// in words, that it is not kept and why.
TEST_P(UnkeptWindow, PlaysAndSaysSoInItsTitleAndInWords) {
  const ScratchDir scratch;
  std::ofstream(scratch / "file") << "a file, not a folder\n";
  const FreshStateFolders places;
  std::vector<std::pair<std::string, std::optional<std::string>>> saved;
  for (const char* name : GetParam().unset) {
    const char* value = std::getenv(name);
    saved.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
    unsetenv(name);
  }
  // Autoplayed, so that the game goes on to the wait where the window is closed.
  std::vector<std::string> args = GetParam().args;
  args.emplace_back("--autoplay");
  for (std::string& arg : args) {
    if (arg == "FILE") {
      arg = (scratch / "file" / "state").string();
    }
  }
  const WindowRun run = runWindow(args, "3\ry\r7\r\r", 30);
  for (const auto& [name, value] : saved) {
    if (value) {
      setenv(name.c_str(), value->c_str(), 1);
    }
  }
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.waits, 30);
  EXPECT_EQ(run.titleNote, "not kept");
  ASSERT_EQ(run.notKept.size(), 1u);
  EXPECT_NE(run.notKept[0].find(GetParam().why), std::string::npos) << run.notKept[0];
  EXPECT_EQ(run.err, "zoret: the game is not being kept: " + run.notKept[0] + "\n");
}

INSTANTIATE_TEST_SUITE_P(
    Places, UnkeptWindow,
    ::testing::Values(UnkeptWindowCase{"NoHome",
                                       {"HOME", "XDG_STATE_HOME", "XDG_CONFIG_HOME"},
                                       {},
                                       "nor $HOME names a folder"},
                      UnkeptWindowCase{"StateUnderAFile", {}, {"--state", "FILE"}, "file"}),
    [](const ::testing::TestParamInfo<UnkeptWindowCase>& unkept) {
      return std::string(unkept.param.name);
    });

// A known record gives known statistics, its line that cannot be read skipped with one warning
// and left in the file.
TEST(Statistics, AKnownRecordGivesKnownStatistics) {
  const ScratchDir scratch;
  const std::string record = readFile(fs::path(ZORET_FIXTURES) / "games-record.txt");
  std::ofstream(scratch / "games.txt", std::ios::binary) << record;
  const RunResult run = runZoret({"--statistics", "--state", scratch.path().string()});
  EXPECT_EQ(run.exitStatus, 0);
  EXPECT_EQ(run.out,
            "YOUR GAMES\n"
            "\n"
            "                               3 players     4 players\n"
            "Games                                  4             3\n"
            "Won                              3 (75%)        0 (0%)\n"
            "Winning streak now                     1             0\n"
            "Longest winning streak                 2             0\n"
            "Mean turns of a won game           117.0             -\n"
            "Zorets won                            14             2\n"
            "Left or abandoned                      0             2\n"
            "\n"
            "The record: " +
                (scratch / "games.txt").string() + "\n");
  EXPECT_EQ(run.err, "zoret: 1 line of the record of games " + (scratch / "games.txt").string() +
                         " cannot be read (the first is line 5); skipped, and kept in the file\n");
  EXPECT_EQ(readFile(scratch / "games.txt"), record);
  const RunResult none =
      runZoret({"--headless", "--statistics", "--state", (scratch / "new").string()});
  EXPECT_EQ(none.out, "YOUR GAMES\n\nNo games recorded\n\nThe record: " +
                          (scratch / "new" / "games.txt").string() + "\n");
  EXPECT_FALSE(fs::exists(scratch / "new"));
}

// Each game that ends adds its line to the record.
TEST(Statistics, ThreeAutoplayedGamesGiveThreeLines) {
  const ScratchDir scratch;
  for (const char* seed : {"3", "4", "5"}) {
    const RunResult run =
        runZoret({"--headless", "--autoplay", "--clock", "0", "--state", scratch.path().string(),
                  "--keys-text", std::string("3\\ny\\n") + seed + "\\n1\\n"});
    EXPECT_EQ(run.exitStatus, 0) << run.err;
    EXPECT_EQ(run.err, "");
  }
  std::string error;
  const std::optional<app::GameRecord> record =
      app::parseGameRecord(readFile(scratch / "games.txt"), error);
  ASSERT_TRUE(record.has_value()) << error;
  EXPECT_EQ(record->unreadLines, 0);
  ASSERT_EQ(record->games.size(), 3u);
  for (const app::PlayedGame& game : record->games) {
    EXPECT_EQ(game.players, 3);
    EXPECT_EQ(game.target, 1);
    EXPECT_EQ(game.end, app::GameEnd::Won);
    EXPECT_GT(game.turns, 0);
  }
  EXPECT_FALSE(fs::exists(scratch / "game-in-progress.rec"));
}

// The words of the last page of the help, as F1 and its page turns say them, for these games.
std::string yourGamesWords(const std::vector<app::PlayedGame>& games) {
  const platform::HelpPages pages = app::helpPages(app::statisticsLines(games));
  std::string words;
  for (const std::string& line : pages.back()) {
    if (platform::plainHelpLine(line).find_first_not_of(' ') != std::string::npos) {
      words += platform::plainHelpLine(line) + "\n";
    }
  }
  return words + "Page " + std::to_string(pages.size()) + " of " + std::to_string(pages.size()) +
         ".\n";
}

// The last page of the help tells the record as it stands: a game that ends is there the next
// time F1 is pressed, in the same run.
TEST(Statistics, TheHelpShowsAGameOnceItEnds) {
  const ScratchDir scratch;
  std::string game = autoplayedKeys(scratch, "3\\ny\\n7\\n1\\n");
  // Another game is asked for, and the help is read at its first question.
  game.back() = 'y';
  const std::string lastPage =
      platform::kHelpKey + std::string(app::helpPages().size() - 1, ' ') + "\x1b";
  const fs::path keys = scratch / "keys";
  std::ofstream(keys, std::ios::binary) << lastPage + game + lastPage;
  const RunResult run = runZoret({"--headless", "--clock", "0", "--speak", "--state",
                                  (scratch / "state").string(), "--keys", keys.string()});
  EXPECT_EQ(run.exitStatus, platform::kExitScriptUsedUp) << run.err;
  std::string error;
  const std::optional<app::GameRecord> record =
      app::parseGameRecord(readFile(scratch / "state" / "games.txt"), error);
  ASSERT_TRUE(record.has_value()) << error;
  ASSERT_EQ(record->games.size(), 1u);
  const std::size_t before = run.out.find(yourGamesWords({}));
  const std::size_t after = run.out.rfind(yourGamesWords(record->games));
  EXPECT_NE(before, std::string::npos) << run.out;
  EXPECT_NE(after, std::string::npos) << run.out;
  EXPECT_LT(before, after);
}

struct RecordLineCase {
  const char* line;
  bool read;
};

class RecordLine : public ::testing::TestWithParam<RecordLineCase> {};

// A line is read only whole, each item in its place, and what is read is written back the same.
TEST_P(RecordLine, IsReadOnlyWhole) {
  const std::optional<app::PlayedGame> game = app::parseGameRecordLine(GetParam().line);
  EXPECT_EQ(game.has_value(), GetParam().read);
  if (game) {
    EXPECT_EQ(app::gameRecordLine(*game), std::string(GetParam().line) + "\n");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Lines, RecordLine,
    ::testing::Values(
        RecordLineCase{"when=2027-01-04T15:30:05 players=4 target=3 identity=R winner=2 turns=250 "
                       "zorets=1 pace=made",
                       true},
        RecordLineCase{"when=2027-01-04T15:30:05 players=3 target=4 identity=B winner=left "
                       "turns=9 zorets=0 pace=quick",
                       true},
        RecordLineCase{"when=2027-01-04T15:30:05 players=3 target=4 identity=B winner=4 turns=9 "
                       "zorets=0 pace=none",
                       false},
        RecordLineCase{"when=2027-01-04 players=3 target=4 identity=B winner=1 turns=9 zorets=0 "
                       "pace=none",
                       false},
        RecordLineCase{"players=3 when=2027-01-04T15:30:05 target=4 identity=B winner=1 turns=9 "
                       "zorets=0 pace=none",
                       false},
        RecordLineCase{"when=2027-01-04T15:30:05 players=3 target=4 identity=X winner=1 turns=9 "
                       "zorets=0 pace=none",
                       false},
        RecordLineCase{"when=2027-01-04T15:30:05 players=3 target=4 identity=B winner=1 turns=9 "
                       "zorets=0 pace=none extra=1",
                       false}));

struct SettingsCase {
  const char* text;
  std::optional<app::StoredSettings> read;
};

class SettingsFile : public ::testing::TestWithParam<SettingsCase> {};

TEST_P(SettingsFile, IsReadAsWrittenOrNotAtAll) {
  std::string error;
  const std::optional<app::StoredSettings> read = app::parseSettings(GetParam().text, error);
  EXPECT_EQ(read, GetParam().read) << error;
  if (read) {
    std::string again;
    EXPECT_EQ(app::parseSettings(app::formatSettings(*read), again), read);
  } else {
    EXPECT_FALSE(error.empty());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Files, SettingsFile,
    ::testing::Values(
        SettingsCase{"zoret settings 1\ncolour-letters=on\npace=quick\nfullscreen=off\nwindow="
                     "1280x960\n",
                     app::StoredSettings{
                         true, platform::Pace::Quick, false, platform::WindowSize{1280, 960}, {}}},
        SettingsCase{"zoret settings 1\npace=none\n",
                     app::StoredSettings{{}, platform::Pace::None, {}, {}, {}}},
        SettingsCase{"zoret settings 1\nkey-row=on\ncolour-letters=off\n",
                     app::StoredSettings{false, {}, {}, {}, true}},
        SettingsCase{"zoret settings 1\nkey-row=yes\n", std::nullopt},
        SettingsCase{"zoret settings 2\npace=none\n", std::nullopt},
        SettingsCase{"zoret settings 1\npace=slow\n", std::nullopt},
        SettingsCase{"zoret settings 1\nwindow=0x960\n", std::nullopt},
        SettingsCase{"", std::nullopt}));

// An option given for one run holds over what is stored, and the rest comes from the store.
TEST(StoredSettings, AnOptionHoldsForItsRun) {
  const app::StoredSettings stored{
      true, platform::Pace::None, true, platform::WindowSize{800, 600}, {}};
  app::Options options;
  options.pace = platform::Pace::Quick;
  options.scale = 2;
  const app::Options taken = app::withStoredSettings(options, stored);
  EXPECT_EQ(taken.pace, platform::Pace::Quick);
  EXPECT_TRUE(taken.colourLetters);
  EXPECT_TRUE(taken.fullscreen);
  EXPECT_EQ(taken.windowSize, std::nullopt);
}

// A setting the player changes is stored at the next wait, not only when the window closes, so
// that a crash or a kill loses none of it.
TEST(StoredSettings, AreStoredAsThePlayerChangesThem) {
  const FreshStateFolders places;
  const WindowRun run = runWindow({"--autoplay"}, "3\ry\r7\r\r", 30, 5);
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.lettersStoredAt, 6);
}

struct PlacesCase {
  const char* name;
  std::vector<std::pair<const char*, const char*>> environment;
  std::vector<std::string> args;
  std::optional<std::string> settings;
  std::optional<std::string> state;
};

class Places : public ::testing::TestWithParam<PlacesCase> {};

TEST_P(Places, FollowTheXdgFoldersAndTheOptions) {
  const PlacesCase& places = GetParam();
  const auto environment = [&places](const char* name) -> std::optional<std::string> {
    for (const auto& [variable, value] : places.environment) {
      if (std::string_view(variable) == name) {
        return std::string(value);
      }
    }
    return std::nullopt;
  };
  const app::CommandLine commandLine = app::parseCommandLine(places.args);
  ASSERT_TRUE(std::holds_alternative<app::Options>(commandLine));
  const app::StatePlaces found = app::statePlaces(std::get<app::Options>(commandLine), environment);
  const auto named = [](const std::optional<fs::path>& path) {
    return path ? std::optional<std::string>(path->string()) : std::nullopt;
  };
  EXPECT_EQ(named(found.settings), places.settings);
  EXPECT_EQ(named(found.state), places.state);
  EXPECT_EQ(found.stateUnkeptWhy.empty(), places.state.has_value() || places.args.size() > 0);
}

INSTANTIATE_TEST_SUITE_P(
    Runs, Places,
    ::testing::Values(
        PlacesCase{"HomeOnly",
                   {{"HOME", "/home/p"}},
                   {},
                   "/home/p/.config/zoret",
                   "/home/p/.local/state/zoret"},
        PlacesCase{"XdgFolders",
                   {{"HOME", "/home/p"}, {"XDG_CONFIG_HOME", "/c"}, {"XDG_STATE_HOME", "/s"}},
                   {},
                   "/c/zoret",
                   "/s/zoret"},
        PlacesCase{"RelativeXdgFoldersPassedOver",
                   {{"HOME", "/home/p"}, {"XDG_CONFIG_HOME", "c"}, {"XDG_STATE_HOME", ""}},
                   {},
                   "/home/p/.config/zoret",
                   "/home/p/.local/state/zoret"},
        PlacesCase{"NoHome", {}, {}, std::nullopt, std::nullopt},
        PlacesCase{
            "StateOption", {{"HOME", "/home/p"}}, {"--state", "/k"}, "/home/p/.config/zoret", "/k"},
        PlacesCase{
            "KeepNothing", {{"HOME", "/home/p"}}, {"--keep-nothing"}, std::nullopt, std::nullopt},
        PlacesCase{"HeadlessKeepsNothing",
                   {{"HOME", "/home/p"}},
                   {"--headless"},
                   std::nullopt,
                   std::nullopt},
        PlacesCase{"HeadlessWithAState",
                   {{"HOME", "/home/p"}},
                   {"--headless", "--state", "/k"},
                   std::nullopt,
                   "/k"}),
    [](const ::testing::TestParamInfo<PlacesCase>& placesCase) {
      return std::string(placesCase.param.name);
    });

// The faults of the state folder. Whatever the fault, the game goes on as it would without the
// folder, one line says what happened, and every file that was there is still there, whole or
// moved aside.
struct FaultCase {
  const char* name;
  // Files in the state folder before the run.
  std::vector<std::pair<std::string, std::string>> before;
  // How the folder is mounted first, in a mount namespace of the run's own: "" for not at all,
  // "ro" read-only, "full" on a small tmpfs filled to the brim.
  std::string mount;
  // The folder's lock is held, as by another window playing.
  bool locked;
  // What the one line on standard error says.
  std::string message;
  // Whether the game goes on unkept, which is said in words too, once.
  bool unkept;
  // The files in the folder after the run, and the content of those that matter.
  std::vector<std::string> after;
  std::vector<std::pair<std::string, std::string>> afterContent;
};

class StateFaults : public ::testing::TestWithParam<FaultCase> {};

const std::string kRecord =
    "zoret games 1\nwhen=2027-01-01T10:00:00 players=3 target=4 identity=B winner=1 turns=120 "
    "zorets=4 pace=made\n";
const std::string kStrayed = "zoret recording 1\nkey 3\nkey \\r\n# screen 0123456789abcdef\n";

bool canMountInANamespace() {
  StandardStreams streams;
  streams.before = {"/usr/bin/unshare", "-rm", "/bin/sh", "-c",
                    "mount -t tmpfs tmpfs /tmp && exec \"$0\" --version"};
  return runZoret({}, streams).exitStatus == 0;
}

TEST_P(StateFaults, NeverStopTheGameNorLoseAFile) {
  const FaultCase& fault = GetParam();
  if (!fault.mount.empty() && !canMountInANamespace()) {
    GTEST_SKIP() << "no mount namespace can be had here";
  }
  const ScratchDir scratch;
  const fs::path state = scratch / "state";
  fs::create_directories(state);
  for (const auto& [name, content] : fault.before) {
    std::ofstream(state / name, std::ios::binary) << content;
  }
  const std::string keys = "3\\ny\\n7\\n\\n t1,4\\n";
  const RunResult plain = runZoret({"--headless", "--clock", "0", "--keys-text", keys, "--speak",
                                    "--screenshot", (scratch / "plain.png").string()});
  std::vector<std::string> args{
      "--headless",  "--clock", "0",       "--state",      state.string(),
      "--keys-text", keys,      "--speak", "--screenshot", (scratch / "kept.png").string()};
  StandardStreams streams;
  const fs::path listing = scratch / "after";
  if (!fault.mount.empty()) {
    // The files are put into the mounted folder, then it is made read-only or filled; what is
    // left there is listed, and copied out, before the namespace goes.
    const std::string fill = fault.mount == "ro"
                                 ? "mount -o remount,ro tmpfs \"$STATE\""
                                 : "dd if=/dev/zero of=\"$STATE/filler\" bs=4k 2>/dev/null || true";
    streams.before = {
        "/usr/bin/unshare", "-rm", "/bin/sh", "-c",
        "set -e; mkdir \"$AFTER\"; cp -a \"$STATE\"/. \"$AFTER\"; mount -t tmpfs -o size=256k "
        "tmpfs \"$STATE\"; cp -a \"$AFTER\"/. \"$STATE\"; rm -r \"$AFTER\"; " +
            fill + "; set +e; \"$0\" \"$@\"; status=$?; cp -a \"$STATE\" \"$AFTER\"; exit $status"};
    streams.environment = {"STATE=" + state.string(), "AFTER=" + listing.string()};
  }
  int lock = -1;
  if (fault.locked) {
    lock = ::open((state / "lock").c_str(), O_RDWR | O_CREAT, 0600);
    ASSERT_EQ(flock(lock, LOCK_EX), 0);
  }
  const RunResult run = runZoret(args, streams);
  if (lock >= 0) {
    ::close(lock);
  }
  EXPECT_EQ(run.exitStatus, 3) << run.err;
  EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
  EXPECT_NE(run.err.find(fault.message), std::string::npos) << run.err;
  // The words are those of the game without the folder, with the reason it is not kept said
  // once among them, as on standard error.
  std::string words = run.out;
  const std::string unkept = "zoret: the game is not being kept: ";
  if (fault.unkept && run.err.starts_with(unkept)) {
    const std::string said = "The game is not being kept: " +
                             run.err.substr(unkept.size(), run.err.size() - unkept.size() - 1) +
                             ".\n";
    const std::size_t at = words.find(said);
    ASSERT_NE(at, std::string::npos) << words;
    words.erase(at, said.size());
    EXPECT_EQ(words.find(said), std::string::npos);
  } else {
    EXPECT_FALSE(fault.unkept) << run.err;
  }
  EXPECT_EQ(words, plain.out);
  EXPECT_EQ(readFile(scratch / "kept.png"), readFile(scratch / "plain.png"));
  const fs::path left = fault.mount.empty() ? state : listing;
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(left)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, fault.after);
  for (const auto& [name, content] : fault.afterContent) {
    EXPECT_EQ(readFile(left / name), content) << name;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Faults, StateFaults,
    ::testing::Values(FaultCase{"ReadOnlyFolder",
                                {{"games.txt", kRecord}},
                                "ro",
                                false,
                                "the game is not being kept: cannot lock",
                                true,
                                {"games.txt"},
                                {{"games.txt", kRecord}}},
                      FaultCase{"FullDisk",
                                {{"games.txt", kRecord}},
                                "full",
                                false,
                                "No space left on device",
                                true,
                                {"filler", "games.txt", "lock"},
                                {{"games.txt", kRecord}}},
                      FaultCase{"GarbledKeptGame",
                                {{"game-in-progress.rec", "not a game\n"}},
                                "",
                                false,
                                "it is not a Zoret recording); it is kept as",
                                false,
                                {"game-in-progress.rec", "game-in-progress.rec.unreadable", "lock"},
                                {{"game-in-progress.rec.unreadable", "not a game\n"}}},
                      FaultCase{"BadRecordLine",
                                {{"games.txt", kRecord + "torn lin"}},
                                "",
                                false,
                                "1 line of the record of games",
                                false,
                                {"game-in-progress.rec", "games.txt", "lock"},
                                {{"games.txt", kRecord + "torn lin"}}},
                      FaultCase{"KeptGameOfAnotherVersion",
                                {{"game-in-progress.rec", kStrayed}},
                                "",
                                false,
                                "it does not reach the screen it was left at",
                                false,
                                {"game-in-progress.rec", "game-in-progress.rec.unreadable", "lock"},
                                {{"game-in-progress.rec.unreadable", kStrayed}}},
                      FaultCase{
                          "KeptGameOfAnotherFormat",
                          {{"game-in-progress.rec", "zoret recording 9\nkey 3\n"}},
                          "",
                          false,
                          "of version 9",
                          false,
                          {"game-in-progress.rec", "game-in-progress.rec.unreadable", "lock"},
                          {{"game-in-progress.rec.unreadable", "zoret recording 9\nkey 3\n"}}},
                      FaultCase{"TwoWindows",
                                {{"game-in-progress.rec", kStrayed}},
                                "",
                                true,
                                "another zoret is playing the game kept in",
                                true,
                                {"game-in-progress.rec", "lock"},
                                {{"game-in-progress.rec", kStrayed}}}),
    [](const ::testing::TestParamInfo<FaultCase>& faultCase) {
      return std::string(faultCase.param.name);
    });

}  // namespace
}  // namespace zoret::testing
