// Where the program meets files and streams, end to end: an output that cannot be written ends
// the run with one line and status 2, a file is written whole or left as it was, an input is
// never an output, inputs are bounded, and a frame folder never mixes two runs. Each case gives
// the files there before, the command line, the status, the message and every file left.
#include <pwd.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "support/run_zoret.h"

namespace zoret::testing {
namespace {

// Stands for any whole PNG, or any content at all, among the files a case expects.
const std::string kAnyPng = "<a PNG>";
const std::string kAnything = "<anything>";
// Stands for a recording that starts with its header, ends with a whole entry and replays to
// its end without a word.
const std::string kReplays = "<a recording that replays>";
// As the name "DIR/*": every other file in DIR is a frame, each of a whole picture and its
// text, and at most one was begun after the signal of the case (SignalledUnderLoad).
const std::string kWholeFrames = "<whole frames>";

using Files = std::map<std::string, std::string>;

constexpr std::size_t kMostFramesOfARun = 99999;

// Every file and folder under `folder`, by name from it (a folder's name ends in "/"), with
// its content; a symbolic link is shown as "-> TARGET".
Files filesUnder(const std::filesystem::path& folder) {
  Files files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    const std::string name = entry.path().lexically_relative(folder).string();
    if (entry.is_symlink()) {
      files[name] = "-> " + std::filesystem::read_symlink(entry.path()).string();
    } else if (entry.is_directory()) {
      files[name + "/"] = "";
    } else {
      files[name] = readFile(entry.path());
    }
  }
  return files;
}

void makeFiles(const std::filesystem::path& folder, const Files& files) {
  for (const auto& [name, content] : files) {
    const std::filesystem::path path = folder / name;
    if (name.ends_with("/")) {
      std::filesystem::create_directories(path);
    } else if (content.starts_with("-> ")) {
      std::filesystem::create_symlink(content.substr(3), path);
    } else {
      std::filesystem::create_directories(path.parent_path());
      std::ofstream(path, std::ios::binary) << content;
    }
  }
}

bool isWholePng(const std::string& bytes) {
  return bytes.starts_with("\x89PNG\r\n\x1a\n") && bytes.ends_with("IEND\xae\x42\x60\x82");
}

// The frames under `folder` ("frames/"), taken out of `left`: each a whole picture and its text,
// at most `most` of them.
void expectWholeFrames(const std::string& folder, Files& left, std::size_t most) {
  std::size_t pictures = 0;
  std::size_t texts = 0;
  for (auto file = left.lower_bound(folder);
       file != left.end() && file->first.starts_with(folder);) {
    const std::string& name = file->first;
    if (name != folder) {
      SCOPED_TRACE(name);
      const std::string stem = name.substr(0, name.size() - 4);
      if (name.ends_with(".png")) {
        ++pictures;
        EXPECT_TRUE(isWholePng(file->second));
        EXPECT_EQ(left.count(stem + ".txt"), 1u);
      } else {
        ++texts;
        EXPECT_TRUE(name.ends_with(".txt"));
        EXPECT_EQ(std::count(file->second.begin(), file->second.end(), '\n'), 43);
        EXPECT_EQ(left.count(stem + ".png"), 1u);
      }
    }
    ++file;
  }
  std::erase_if(left, [&folder](const auto& file) {
    return file.first.starts_with(folder) && file.first != folder;
  });
  EXPECT_EQ(pictures, texts);
  EXPECT_GE(pictures, 1u);
  EXPECT_LE(pictures, most) << "frames begun after the signal";
}

void expectReplays(const std::filesystem::path& file) {
  const std::string recording = readFile(file);
  EXPECT_TRUE(recording.starts_with("zoret recording 1\n")) << recording;
  EXPECT_TRUE(recording.ends_with("\n")) << recording;
  const RunResult replay = runZoret({"--headless", "--replay", file.string()});
  EXPECT_TRUE(replay.exitStatus == 0 || replay.exitStatus == 3) << replay.exitStatus;
  EXPECT_EQ(replay.err, "");
}

// `mostFrames` bounds the frames of a kWholeFrames entry.
void expectFiles(const Files& expected, Files left, const std::filesystem::path& folder,
                 std::size_t mostFrames = kMostFramesOfARun) {
  for (const auto& [name, content] : expected) {
    if (content == kWholeFrames) {
      expectWholeFrames(name.substr(0, name.size() - 1), left, mostFrames);
    }
  }
  std::vector<std::string> expectedNames;
  std::vector<std::string> leftNames;
  for (const auto& file : expected) {
    if (file.second != kWholeFrames) {
      expectedNames.push_back(file.first);
    }
  }
  for (const auto& file : left) {
    leftNames.push_back(file.first);
  }
  ASSERT_EQ(leftNames, expectedNames);
  for (const auto& [name, content] : expected) {
    if (content == kWholeFrames) {
      continue;
    }
    const std::string& found = left.at(name);
    if (content == kAnyPng) {
      EXPECT_TRUE(isWholePng(found)) << name;
    } else if (content == kReplays) {
      expectReplays(folder / name);
    } else if (content != kAnything) {
      EXPECT_EQ(found, content) << name;
    }
  }
}

void expectMessage(const RunResult& run, const std::string& part) {
  if (part.empty()) {
    EXPECT_EQ(run.err, "");
    return;
  }
  EXPECT_TRUE(run.err.starts_with("zoret: ")) << run.err;
  EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
  EXPECT_NE(run.err.find(part), std::string::npos) << run.err;
}

// Where a case runs, besides a folder of its own.
enum class Where {
  Anywhere,
  // The folder is a small file system of its own, filled up after `before` is made; skipped by
  // name where none can be mounted.
  OnAFullDisk,
  // Started by a shell with `ulimit -f 2`: no file may grow past 2 KB.
  UnderASizeLimit,
  // As the user nobody, in a folder that anyone may write; skipped by name where this process
  // cannot run a program as another user.
  AsAUserWithoutRights,
  // While `otherRun` is under way, stopped once it has written `otherRunWrote`. The case's run
  // must leave every file as it found it, so `after` is what the other run had written then.
  BesideAnotherRun,
  // `signal` comes once the run has written 20 frames, while busy processes load every core.
  SignalledUnderLoad,
};

struct FileCase {
  std::string what;
  Files before;
  // "@NAME" stands for the file NAME in the case's own folder, in the arguments and streams.
  std::vector<std::string> args;
  StandardStreams streams;
  int status = 0;
  std::string message;  // a part of the one line on standard error; none when empty
  Files after;          // every file left
  Where where = Where::Anywhere;
  // BesideAnotherRun: the run under way, and a file that it has written once it is.
  std::vector<std::string> otherRun = {};
  std::string otherRunWrote = {};
  int signal = 0;  // SignalledUnderLoad
};

void PrintTo(const FileCase& c, std::ostream* os) {
  *os << c.what;
}

// A case's test is named by what it shows.
std::string nameOf(const ::testing::TestParamInfo<FileCase>& info) {
  std::string name;
  bool capital = true;
  for (const char c : info.param.what) {
    const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    if (letter) {
      name += capital && c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    }
    capital = !letter;
  }
  return name;
}

std::string placed(const std::string& arg, const std::filesystem::path& folder) {
  return arg.starts_with("@") ? (folder / arg.substr(1)).string() : arg;
}

std::vector<std::string> placedArgs(const std::vector<std::string>& args,
                                    const std::filesystem::path& folder) {
  std::vector<std::string> placedArgs;
  for (const std::string& arg : args) {
    placedArgs.push_back(placed(arg, folder));
  }
  return placedArgs;
}

// A small file system of its own, full; unmounted at the end of its scope.
class FullDisk {
 public:
  explicit FullDisk(const std::filesystem::path& place) : place_(place) {
    std::filesystem::create_directories(place_);
    mounted_ = mount("tmpfs", place_.c_str(), "tmpfs", 0, "size=256k") == 0;
    reason_ = mounted_ ? "" : std::strerror(errno);
  }
  ~FullDisk() {
    if (mounted_) {
      umount2(place_.c_str(), MNT_DETACH);
    }
  }
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;

  bool mounted() const { return mounted_; }
  const std::string& reason() const { return reason_; }

  // Fills what is left of it with one file.
  void fill() const {
    std::ofstream filler(place_ / "filler", std::ios::binary);
    const std::string block(4096, 'f');
    while (filler.write(block.data(), block.size()) && filler.flush()) {
    }
  }

 private:
  std::filesystem::path place_;
  bool mounted_ = false;
  std::string reason_;
};

// Busy processes, one for each core, for as long as they live.
class Load {
 public:
  Load() {
    for (unsigned core = 0; core < std::max(1u, std::thread::hardware_concurrency()); ++core) {
      const pid_t child = fork();
      if (child == 0) {
        execl("/bin/sh", "sh", "-c", "while :; do :; done", static_cast<char*>(nullptr));
        _exit(127);
      }
      if (child > 0) {
        children_.push_back(child);
      }
    }
  }
  ~Load() {
    for (const pid_t child : children_) {
      kill(child, SIGKILL);
      waitpid(child, nullptr, 0);
    }
  }
  Load(const Load&) = delete;
  Load& operator=(const Load&) = delete;

 private:
  std::vector<pid_t> children_;
};

std::size_t framePictures(const std::filesystem::path& folder) {
  std::size_t pictures = 0;
  std::error_code failure;
  for (auto entry = std::filesystem::directory_iterator(folder, failure);
       !failure && entry != std::filesystem::directory_iterator(); entry.increment(failure)) {
    const std::string name = entry->path().filename().string();
    pictures += name.ends_with(".png") && !name.starts_with(".") ? 1 : 0;
  }
  return pictures;
}

// Waits until `done` holds, for a run that is under way. Not a measure of time: the run is only
// given the chance to get where the case needs it.
template <typename Done>
bool awaitRun(Done done) {
  for (int tries = 0; tries < 30000; ++tries) {
    if (done()) {
      return true;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return false;
}

// The user nobody, or nothing, with the reason, where this process cannot run a program as
// another user.
std::optional<std::pair<uid_t, gid_t>> userWithoutRights(std::string& reason) {
  const passwd* nobody = getpwnam("nobody");
  if (geteuid() != 0 || nobody == nullptr || !std::filesystem::exists("/usr/bin/setpriv")) {
    reason = "it needs root, the user nobody and setpriv";
    return std::nullopt;
  }
  return std::pair(nobody->pw_uid, nobody->pw_gid);
}

void runCase(const FileCase& c, const std::filesystem::path& folder) {
  makeFiles(folder, c.before);
  const std::vector<std::string> args = placedArgs(c.args, folder);
  StandardStreams streams = c.streams;
  if (streams.in) {
    streams.in = placed(*streams.in, folder);
  }
  if (streams.out) {
    streams.out = placed(*streams.out, folder);
  }
  std::size_t mostFrames = kMostFramesOfARun;
  RunResult run;
  switch (c.where) {
    case Where::Anywhere:
    case Where::OnAFullDisk:
      run = runZoret(args, streams);
      break;
    case Where::UnderASizeLimit:
      streams.before = {"/bin/sh", "-c", "ulimit -f 2 && exec \"$0\" \"$@\""};
      run = runZoret(args, streams);
      break;
    case Where::AsAUserWithoutRights: {
      std::string reason;
      const auto user = userWithoutRights(reason);
      ASSERT_TRUE(user.has_value());
      streams.before = {"/usr/bin/setpriv", "--reuid=" + std::to_string(user->first),
                        "--regid=" + std::to_string(user->second), "--clear-groups"};
      run = runZoret(args, streams);
      break;
    }
    case Where::BesideAnotherRun: {
      RunningZoret other(placedArgs(c.otherRun, folder), "/dev/null");
      ASSERT_TRUE(awaitRun([&] { return std::filesystem::exists(folder / c.otherRunWrote); }))
          << "the other run never wrote " << c.otherRunWrote;
      other.signal(SIGSTOP);
      const Files before = filesUnder(folder);
      run = runZoret(args, streams);
      EXPECT_EQ(run.exitStatus, c.status) << run.err;
      expectMessage(run, c.message);
      EXPECT_EQ(filesUnder(folder), before);
      other.signal(SIGKILL);
      other.signal(SIGCONT);
      return;
    }
    case Where::SignalledUnderLoad: {
      const Load load;
      RunningZoret signalled(args, "/dev/null");
      ASSERT_TRUE(awaitRun([&] { return framePictures(folder / "frames") >= 20; }));
      // Stopped, so that the frames begun before the signal are known: the pictures there,
      // and the one being written, if any.
      signalled.signal(SIGSTOP);
      mostFrames = framePictures(folder / "frames") + 1;
      signalled.signal(c.signal);
      signalled.signal(SIGCONT);
      run.exitStatus = signalled.wait();
      break;
    }
  }
  EXPECT_EQ(run.exitStatus, c.status) << run.err;
  expectMessage(run, c.message);
  expectFiles(c.after, filesUnder(folder), folder, mostFrames);
}

StandardStreams outTo(std::string file) {
  StandardStreams streams;
  streams.out = std::move(file);
  return streams;
}

StandardStreams inFrom(std::string file) {
  StandardStreams streams;
  streams.in = std::move(file);
  return streams;
}

StandardStreams closed(bool in, bool out) {
  StandardStreams streams;
  streams.inClosed = in;
  streams.outClosed = out;
  return streams;
}

StandardStreams unread() {
  StandardStreams streams;
  streams.outUnread = true;
  return streams;
}

StandardStreams withEnvironment(std::vector<std::string> environment) {
  StandardStreams streams;
  streams.environment = std::move(environment);
  return streams;
}

const std::string kOldShot = "an older screenshot";

// A replay of a long game with frames and a recording, stopped by `signal`.
FileCase signalled(int signal) {
  return FileCase{std::string("a replay with frames and a recording ended by ") +
                      sigabbrev_np(signal) + " under load",
                  {},
                  {"--headless", "--replay", ZORET_REPLAYS "/human-wins.rec", "--frames", "@frames",
                   "--record", "@g.rec"},
                  {},
                  128 + signal,
                  "",
                  {{"frames/", ""}, {"frames/*", kWholeFrames}, {"g.rec", kReplays}},
                  Where::SignalledUnderLoad,
                  {},
                  {},
                  signal};
}

// A game seeded from the clock: three players, no fixed seed, the norm as target.
const std::string kClockGame = "zoret recording 1\nkey 3\nkey \\r\nkey n\nkey \\r\n";
const std::string kRecording = "zoret recording 1\nclock 5\nkey 3\nkey \\r\nkey n\nkey \\r\n";
const std::string kLargerThanTheLimit(16 * 1024 * 1024 + 1, 'x');

class FileCases : public ::testing::TestWithParam<FileCase> {};

TEST_P(FileCases, LeaveWhatTheCaseSays) {
  const FileCase& c = GetParam();
  const ScratchDir scratch;
  if (c.where == Where::OnAFullDisk) {
    // The case's folder is the full file system: what was there stays as it was, and nothing
    // new is left but what the case names.
    const FullDisk disk(scratch / "full");
    if (!disk.mounted()) {
      GTEST_SKIP() << "OnAFullDisk: cannot mount a small file system here (" << disk.reason()
                   << "); the cases of /dev/full cover a full disk instead";
    }
    makeFiles(scratch / "full", c.before);
    disk.fill();
    FileCase full = c;
    full.before.clear();
    full.after["filler"] = kAnything;
    runCase(full, scratch / "full");
    return;
  }
  if (c.where == Where::AsAUserWithoutRights) {
    std::string reason;
    if (!userWithoutRights(reason)) {
      GTEST_SKIP() << "AsAUserWithoutRights: " << reason;
    }
    // Anyone may write into the case's folder, but no file and no folder made in it.
    makeFiles(scratch.path(), c.before);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(scratch.path())) {
      if (entry.is_regular_file()) {
        std::filesystem::permissions(entry.path(), std::filesystem::perms(0444));
      }
    }
    std::filesystem::permissions(scratch.path(), std::filesystem::perms::all);
    FileCase made = c;
    made.before.clear();
    runCase(made, scratch.path());
    return;
  }
  runCase(c, scratch.path());
}

INSTANTIATE_TEST_SUITE_P(
    Table, FileCases,
    ::testing::Values(
        // Standard output that cannot be written, its final flush included.
        FileCase{"version on a full disk",
                 {},
                 {"--version"},
                 outTo("/dev/full"),
                 2,
                 "cannot write to standard output: No space left on device",
                 {}},
        FileCase{"simulate with standard output closed",
                 {},
                 {"--simulate", "2", "--jobs", "1"},
                 closed(false, true),
                 2,
                 "cannot write to standard output",
                 {}},
        FileCase{"the text dump on a full disk replaces the used-up status 3",
                 {},
                 {"--headless", "--keys-text", "3\\n", "--dump-text"},
                 outTo("/dev/full"),
                 2,
                 "cannot write to standard output: No space left on device",
                 {}},
        // A reader that has stopped reading ends the program silently, as with `| head -1`.
        FileCase{"help into a pipe nobody reads", {}, {"--help"}, unread(), 128 + SIGPIPE, "", {}},
        // Files that cannot be written.
        FileCase{"a screenshot that cannot be written replaces the used-up status 3",
                 {},
                 {"--headless", "--keys-text", "3\\n", "--screenshot", "/dev/full"},
                 {},
                 2,
                 "cannot write /dev/full: No space left on device",
                 {}},
        FileCase{"a recording that cannot be written stops the run at once",
                 {},
                 {"--headless", "--keys-text", "3\\n", "--record", "/dev/full"},
                 {},
                 2,
                 "cannot write the recording /dev/full: No space left on device",
                 {}},
        FileCase{"a screenshot through a link replaces the file linked to",
                 {{"shot.png", "old"}, {"link.png", "-> shot.png"}},
                 {"--headless", "--keys-text", "3\\n", "--screenshot", "@link.png"},
                 {},
                 3,
                 "",
                 {{"shot.png", kAnyPng}, {"link.png", "-> shot.png"}}},
        // Inputs past 16 MB, without end, closed or a folder.
        FileCase{"a key file larger than the limit",
                 {{"big.keys", kLargerThanTheLimit}},
                 {"--headless", "--keys", "@big.keys"},
                 {},
                 2,
                 "big.keys: it is larger than 16 MB",
                 {{"big.keys", kLargerThanTheLimit}}},
        FileCase{"keys from a device without end",
                 {},
                 {"--headless", "--keys", "/dev/zero"},
                 {},
                 2,
                 "cannot read the key file /dev/zero: it is larger than 16 MB",
                 {}},
        FileCase{"keys from a standard input without end",
                 {},
                 {"--headless", "--keys", "-"},
                 inFrom("/dev/zero"),
                 2,
                 "cannot read the keys from standard input: it is larger than 16 MB",
                 {}},
        FileCase{"a recording without end",
                 {},
                 {"--headless", "--replay", "/dev/zero"},
                 {},
                 2,
                 "cannot replay /dev/zero: it is larger than 16 MB",
                 {}},
        FileCase{"keys from a closed standard input",
                 {},
                 {"--headless", "--keys", "-"},
                 closed(true, false),
                 2,
                 "cannot read the keys from standard input: it is closed",
                 {}},
        FileCase{"keys from a standard input that is a folder",
                 {{"folder/", ""}},
                 {"--headless", "--keys", "-"},
                 inFrom("@folder"),
                 2,
                 "cannot read the keys from standard input: it is a folder",
                 {{"folder/", ""}}},
        // A NUL with no byte after it would be written to a recording that is no recording.
        FileCase{"a key file whose last NUL has no scan code",
                 {{"nul.keys", std::string("3\n\0", 3)}},
                 {"--headless", "--keys", "@nul.keys", "--record", "@nul.rec"},
                 {},
                 2,
                 "nul.keys: its last byte is a NUL with no scan code after it",
                 {{"nul.keys", std::string("3\n\0", 3)}}},
        FileCase{"a key text whose last NUL has no scan code",
                 {},
                 {"--headless", "--keys-text", "3\\n\\x00"},
                 {},
                 2,
                 "cannot read the keys of --keys-text: its last byte is a NUL",
                 {}},
        // A headless replay plays the recorded game or none.
        FileCase{"a replay without the clock reading its game needs",
                 {{"clock.rec", kClockGame}},
                 {"--headless", "--replay", "@clock.rec", "--screenshot", "@shot.png"},
                 {},
                 2,
                 "clock.rec: the game reads the clock once more than the recording holds",
                 {{"clock.rec", kClockGame}, {"shot.png", kAnyPng}}},
        // The program ends every entry with a newline: a last line without one is torn.
        FileCase{"a torn recording replays up to the entry before its last line",
                 {{"torn.rec", kRecording + "key"}},
                 {"--headless", "--replay", "@torn.rec", "--dump-text"},
                 {},
                 3,
                 "torn.rec: line 7, the last, has no newline: an entry cut off as it was written",
                 {{"torn.rec", kRecording + "key"}}},
        FileCase{"a replay that goes on with --clock",
                 {{"clock.rec", kClockGame}},
                 {"--headless", "--replay", "@clock.rec", "--clock", "5"},
                 {},
                 3,
                 "",
                 {{"clock.rec", kClockGame}}},
        // An input is never an output, and two outputs never write one file.
        FileCase{"a screenshot over the recording played",
                 {{"g.rec", kRecording}},
                 {"--headless", "--replay", "@g.rec", "--screenshot", "@g.rec"},
                 {},
                 2,
                 "--screenshot names the file of --replay: ",
                 {{"g.rec", kRecording}}},
        FileCase{"a recording over the recording played, through a link",
                 {{"g.rec", kRecording}, {"link.rec", "-> g.rec"}},
                 {"--headless", "--replay", "@g.rec", "--record", "@link.rec"},
                 {},
                 2,
                 "--record names the file of --replay: ",
                 {{"g.rec", kRecording}, {"link.rec", "-> g.rec"}}},
        FileCase{"a screenshot over the key file",
                 {{"k.keys", "3\n"}},
                 {"--headless", "--keys", "@k.keys", "--screenshot", "@k.keys"},
                 {},
                 2,
                 "--screenshot names the file of --keys: ",
                 {{"k.keys", "3\n"}}},
        FileCase{"a screenshot and a recording of one new file, named two ways",
                 {{"sub/", ""}},
                 {"--headless", "--record", "@x", "--screenshot", "@sub/../x"},
                 {},
                 2,
                 "--screenshot names the file of --record: ",
                 {{"sub/", ""}}},
        FileCase{"a screenshot among the frames",
                 {},
                 {"--headless", "--frames", "@frames", "--screenshot", "@frames/shot.png"},
                 {},
                 2,
                 "--screenshot names a file in the folder of --frames: ",
                 {}},
        FileCase{"a recording among the frames",
                 {},
                 {"--headless", "--frames", "@frames", "--record", "@frames/../frames/g.rec"},
                 {},
                 2,
                 "--record names a file in the folder of --frames: ",
                 {}},
        // A frame folder holds the frames of one run.
        FileCase{"frames into a folder with a frame",
                 {{"frames/00007-key.png", "old"}},
                 {"--headless", "--frames", "@frames"},
                 {},
                 2,
                 "already holds the frame 00007-key.png",
                 {{"frames/", ""}, {"frames/00007-key.png", "old"}}},
        FileCase{"frames into a folder with a frame's temporary file",
                 {{"frames/.00001-pause.txt.123.tmp", ""}},
                 {"--headless", "--frames", "@frames"},
                 {},
                 2,
                 "already holds the frame .00001-pause.txt.123.tmp",
                 {{"frames/", ""}, {"frames/.00001-pause.txt.123.tmp", ""}}},
        FileCase{"frames into a folder of other files",
                 {{"frames/notes.txt", "mine"}},
                 {"--headless", "--frames", "@frames"},
                 {},
                 3,
                 "",
                 {{"frames/", ""},
                  {"frames/notes.txt", "mine"},
                  {"frames/00001-pause.png", kAnyPng},
                  {"frames/00001-pause.txt", kAnything},
                  {"frames/00002-line.png", kAnyPng},
                  {"frames/00002-line.txt", kAnything}}},
        // A full disk: each file is written whole or not at all.
        FileCase{"on a full disk a screenshot over an older one",
                 {{"shot.png", kOldShot}},
                 {"--headless", "--keys-text", "3\\n", "--screenshot", "@shot.png"},
                 {},
                 2,
                 "shot.png: No space left on device",
                 {{"shot.png", kOldShot}},
                 Where::OnAFullDisk},
        FileCase{"on a full disk a new screenshot",
                 {},
                 {"--headless", "--keys-text", "3\\n", "--screenshot", "@shot.png"},
                 {},
                 2,
                 "shot.png: No space left on device",
                 {},
                 Where::OnAFullDisk},
        FileCase{"on a full disk frames",
                 {{"frames/", ""}},
                 {"--headless", "--frames", "@frames"},
                 {},
                 2,
                 "00001-pause.png: No space left on device",
                 {{"frames/", ""}},
                 Where::OnAFullDisk},
        FileCase{"on a full disk a recording ends with its last whole entry",
                 {},
                 {"--headless", "--keys-text", "3\\n", "--record", "@g.rec"},
                 {},
                 2,
                 "cannot write the recording",
                 {{"g.rec", ""}},
                 Where::OnAFullDisk},
        // A file-size limit is a failed write like a full disk, not a silent end by SIGXFSZ.
        FileCase{
            "past a size limit a recording is cut back to its last whole entry",
            {},
            {"--headless", "--autoplay", "--keys-text", "4\\ny\\n42\\n\\n", "--record", "@g.rec"},
            {},
            2,
            "g.rec: File too large",
            {{"g.rec", kReplays}},
            Where::UnderASizeLimit},
        FileCase{"past a size limit frames leave no temporary file",
                 {},
                 {"--headless", "--frames", "@frames"},
                 {},
                 2,
                 "00001-pause.png: File too large",
                 {{"frames/", ""}},
                 Where::UnderASizeLimit},
        // A window run opens its outputs only once the window is open. (The sanitizers' leak
        // check would count what the system's desktop libraries keep from the window's try.)
        FileCase{"a window run without a display leaves an older recording as it was",
                 {{"g.rec", kRecording}},
                 {"--record", "@g.rec"},
                 withEnvironment({"DISPLAY=:59999", "ASAN_OPTIONS=detect_leaks=0"}),
                 1,
                 "no display for the game window",
                 {{"g.rec", kRecording}}},
        // Standard input and output are files like any other.
        FileCase{"a screenshot over the key file read from standard input",
                 {{"k.keys", "3\n"}},
                 {"--headless", "--keys", "-", "--screenshot", "@k.keys"},
                 inFrom("@k.keys"),
                 2,
                 "--screenshot names standard input, which --keys - reads: ",
                 {{"k.keys", "3\n"}}},
        FileCase{"a recording over the key file read from standard input",
                 {{"k.keys", "3\n"}},
                 {"--headless", "--keys", "-", "--record", "@k.keys"},
                 inFrom("@k.keys"),
                 2,
                 "--record names standard input, which --keys - reads: ",
                 {{"k.keys", "3\n"}}},
        FileCase{"a recording onto the standard output of the words",
                 {},
                 {"--headless", "--keys-text", "3\\n", "--speak", "--record", "/dev/stdout"},
                 {},
                 2,
                 "--record names standard output, which --speak writes: /dev/stdout",
                 {}},
        FileCase{
            "a screenshot onto the standard output of the text dump",
            {},
            {"--headless", "--keys-text", "3\\n", "--dump-text", "--screenshot", "/proc/self/fd/1"},
            {},
            2,
            "--screenshot names standard output, which --dump-text writes: /proc/self/fd/1",
            {}},
        FileCase{"a recording into a closed standard output by another name",
                 {},
                 {"--headless", "--keys-text", "3\\n", "--record", "/dev/stdout"},
                 closed(false, true),
                 2,
                 "cannot write the recording /dev/stdout: standard output is closed",
                 {}},
        FileCase{"a screenshot into a closed standard output by another name",
                 {},
                 {"--headless", "--keys-text", "3\\n", "--screenshot", "/proc/self/fd/1"},
                 closed(false, true),
                 2,
                 "cannot write the screenshot /proc/self/fd/1: standard output is closed",
                 {}},
        FileCase{"help on a full disk says why",
                 {},
                 {"--help"},
                 outTo("/dev/full"),
                 2,
                 "cannot write to standard output: No space left on device",
                 {}},
        FileCase{"the rules on a full disk say why",
                 {},
                 {"--rules"},
                 outTo("/dev/full"),
                 2,
                 "cannot write to standard output: No space left on device",
                 {}},
        // The places of the outputs are looked at before the game.
        FileCase{"a screenshot through a link into a missing folder",
                 {{"link.png", "-> gone/shot.png"}},
                 {"--headless", "--keys-text", "3\\n", "--screenshot", "@link.png"},
                 {},
                 2,
                 "link.png: there is no folder ",
                 {{"link.png", "-> gone/shot.png"}}},
        FileCase{"a name with a newline is shown on one line",
                 {},
                 {"--headless", "--keys-text", "3\\n", "--record", "@new\nfolder/g.rec"},
                 {},
                 2,
                 "new\\nfolder/g.rec: there is no folder ",
                 {}},
        // Write protection, one rule for every output.
        FileCase{"a write-protected screenshot is never replaced",
                 {{"shot.png", kOldShot}},
                 {"--headless", "--keys-text", "3\\n", "--screenshot", "@shot.png"},
                 {},
                 2,
                 "shot.png: Permission denied",
                 {{"shot.png", kOldShot}},
                 Where::AsAUserWithoutRights},
        FileCase{"a write-protected recording is never replaced",
                 {{"g.rec", kRecording}},
                 {"--headless", "--keys-text", "3\\n", "--record", "@g.rec"},
                 {},
                 2,
                 "g.rec: Permission denied",
                 {{"g.rec", kRecording}},
                 Where::AsAUserWithoutRights},
        FileCase{"frames into a folder nobody may write are refused before the game",
                 {{"theirs/", ""}},
                 {"--headless", "--keys-text", "3\\n", "--frames", "@theirs/frames"},
                 {},
                 2,
                 "cannot be written into: Permission denied",
                 {{"theirs/", ""}},
                 Where::AsAUserWithoutRights},
        // One run for each output.
        FileCase{
            "frames into the folder of another run",
            {},
            {"--headless", "--keys-text", "3\\n", "--frames", "@frames"},
            {},
            2,
            "frames: another run is writing frames there",
            {},
            Where::BesideAnotherRun,
            {"--headless", "--autoplay", "--keys-text", "4\\ny\\n42\\n\\n", "--frames", "@frames"},
            "frames/00001-pause.txt"},
        FileCase{"a recording that another run writes",
                 {},
                 {"--headless", "--keys-text", "3\\n", "--record", "@g.rec"},
                 {},
                 2,
                 "g.rec: another run is writing it",
                 {},
                 Where::BesideAnotherRun,
                 {"--headless", "--autoplay", "--keys-text", "4\\ny\\n42\\n\\n", "--record",
                  "@g.rec", "--frames", "@frames"},
                 "frames/00001-pause.txt"},
        // An ending signal under load: no new output begins once it has come.
        signalled(SIGINT), signalled(SIGTERM), signalled(SIGHUP)),
    nameOf);

// A key file of 10 MB takes at most 4 bytes of memory for each of its bytes.
TEST(Inputs, AKeyFileTakesLittleMoreMemoryThanItsOwnSize) {
  const ScratchDir scratch;
  // The game ends after "q" and "n"; the rest of the file is never typed.
  const std::string game = "3\nn\n\n dpxdq nzz";
  const std::size_t filler = 10 * 1024 * 1024;
  std::ofstream(scratch / "small.keys", std::ios::binary) << game;
  std::ofstream(scratch / "large.keys", std::ios::binary) << game << std::string(filler, 'z');
  const auto run = [&](const char* file) {
    return runZoret({"--headless", "--clock", "4321", "--keys", (scratch / file).string()});
  };
  const RunResult small = run("small.keys");
  const RunResult large = run("large.keys");
  ASSERT_EQ(small.exitStatus, 0) << small.err;
  ASSERT_EQ(large.exitStatus, 0) << large.err;
  const long extraKb = large.peakMemoryKb - small.peakMemoryKb;
  EXPECT_LE(extraKb, static_cast<long>(4 * filler / 1024)) << "kB more for " << filler << " bytes";
}

}  // namespace
}  // namespace zoret::testing
