// Where the program meets files and streams, end to end: an output that cannot be written ends
// the run with one line and status 2, a file is written whole or left as it was, an input is
// never an output, inputs are bounded, and a frame folder never mixes two runs. Each case gives
// the files there before, the command line, the status, the message and every file left.
#include <sys/mount.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "support/run_zoret.h"

namespace zoret::testing {
namespace {

// Stands for any whole PNG, or any content at all, among the files a case expects.
const std::string kAnyPng = "<a PNG>";
const std::string kAnything = "<anything>";

using Files = std::map<std::string, std::string>;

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

void expectFiles(const Files& expected, const Files& left) {
  std::vector<std::string> expectedNames;
  std::vector<std::string> leftNames;
  for (const auto& file : expected) {
    expectedNames.push_back(file.first);
  }
  for (const auto& file : left) {
    leftNames.push_back(file.first);
  }
  ASSERT_EQ(leftNames, expectedNames);
  for (const auto& [name, content] : expected) {
    const std::string& found = left.at(name);
    if (content == kAnyPng) {
      EXPECT_TRUE(found.starts_with("\x89PNG\r\n\x1a\n") && found.ends_with("IEND\xae\x42\x60\x82"))
          << name;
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

struct FileCase {
  std::string what;
  Files before;
  // "@NAME" stands for the file NAME in the case's own folder, in the arguments and streams.
  std::vector<std::string> args;
  StandardStreams streams;
  int status = 0;
  std::string message;  // a part of the one line on standard error; none when empty
  Files after;          // every file left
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

void runCase(const FileCase& c, const std::filesystem::path& folder) {
  makeFiles(folder, c.before);
  std::vector<std::string> args;
  for (const std::string& arg : c.args) {
    args.push_back(placed(arg, folder));
  }
  StandardStreams streams = c.streams;
  if (streams.in) {
    streams.in = placed(*streams.in, folder);
  }
  if (streams.out) {
    streams.out = placed(*streams.out, folder);
  }
  const RunResult run = runZoret(args, streams);
  EXPECT_EQ(run.exitStatus, c.status) << run.err;
  expectMessage(run, c.message);
  expectFiles(c.after, filesUnder(folder));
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

// A game seeded from the clock: three players, no fixed seed, the norm as target.
const std::string kClockGame = "zoret recording 1\nkey 3\nkey \\r\nkey n\nkey \\r\n";
const std::string kRecording = "zoret recording 1\nclock 5\nkey 3\nkey \\r\nkey n\nkey \\r\n";
const std::string kLargerThanTheLimit(16 * 1024 * 1024 + 1, 'x');

class FileCases : public ::testing::TestWithParam<FileCase> {};

TEST_P(FileCases, LeaveWhatTheCaseSays) {
  const ScratchDir scratch;
  runCase(GetParam(), scratch.path());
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
                  {"frames/00002-line.txt", kAnything}}}),
    nameOf);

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

class OnAFullDisk : public ::testing::TestWithParam<FileCase> {};

// The case's folder is the full file system: what was there stays as it was, and nothing new
// is left but what the case names.
TEST_P(OnAFullDisk, FilesAreWrittenWholeOrNotAtAll) {
  const ScratchDir scratch;
  const FullDisk disk(scratch / "full");
  if (!disk.mounted()) {
    GTEST_SKIP() << "cannot mount a small file system here (" << disk.reason()
                 << "); the cases of /dev/full cover a full disk instead";
  }
  makeFiles(scratch / "full", GetParam().before);
  disk.fill();
  FileCase c = GetParam();
  c.before.clear();
  c.after["filler"] = kAnything;
  runCase(c, scratch / "full");
}

const std::string kOldShot = "an older screenshot";

INSTANTIATE_TEST_SUITE_P(
    Table, OnAFullDisk,
    ::testing::Values(FileCase{"a screenshot over an older one",
                               {{"shot.png", kOldShot}},
                               {"--headless", "--keys-text", "3\\n", "--screenshot", "@shot.png"},
                               {},
                               2,
                               "shot.png: No space left on device",
                               {{"shot.png", kOldShot}}},
                      FileCase{"a new screenshot",
                               {},
                               {"--headless", "--keys-text", "3\\n", "--screenshot", "@shot.png"},
                               {},
                               2,
                               "shot.png: No space left on device",
                               {}},
                      FileCase{"frames",
                               {{"frames/", ""}},
                               {"--headless", "--frames", "@frames"},
                               {},
                               2,
                               "00001-pause.png: No space left on device",
                               {{"frames/", ""}}},
                      FileCase{"a recording",
                               {},
                               {"--headless", "--keys-text", "3\\n", "--record", "@g.rec"},
                               {},
                               2,
                               "cannot write the recording",
                               {{"g.rec", ""}}}),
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
