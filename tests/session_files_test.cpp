// The session's files on their own: the keys of a script kept compactly, a file written whole,
// the names of frames and of temporary files, and the frame recorder's limit.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/hosts/frame_recorder.h"
#include "platform/session/key_queue.h"
#include "platform/session/output_file.h"
#include "support/run_zoret.h"

namespace zoret::platform {
namespace {

// A newline in a script becomes "\r", the Enter key, while a NUL takes the byte after it as its
// scan code, even when that byte is itself a NUL. The nine bytes here therefore make seven keys.
TEST(KeyQueue, AScriptIsItsKeysOneByteEachAndNothingMore) {
  std::string error;
  // The length is given because a plain literal would end at its first NUL.
  const std::string script("a\nb\r\0;c\0\0", 9);
  std::optional<KeyQueue> keys = KeyQueue::fromScript(script, error);
  ASSERT_TRUE(keys.has_value()) << error;
  EXPECT_EQ(keys->keys(),
            (std::vector<Key>{"a", "\r", "b", "\r", Key{'\0', ';'}, "c", Key{'\0', '\0'}}));
  EXPECT_EQ(keys->size(), 7u);
  // The keys stay packed as bytes: one Key object for each would need far more room than the
  // script's own text.
  EXPECT_LE(keys->capacity(), script.capacity());
  EXPECT_EQ(keys->front(), "a");
  keys->pop();
  keys->push_back(Key{'\0', 'H'});
  // The size counts keys, not bytes: one key popped and one two-byte key pushed leave it at 7.
  EXPECT_EQ(keys->size(), 7u);
  EXPECT_EQ(keys->keys().back(), (Key{'\0', 'H'}));
  // Two bytes make a single key when the first is a NUL, so "ab" is refused.
  EXPECT_THROW(keys->push_back("ab"), std::invalid_argument);
}

// In the second script the first two NULs pair up as a key, which leaves the third alone; a NUL at
// the end is not wrong in itself.
TEST(KeyQueue, ALastNulWithoutAScanCodeIsRefused) {
  for (const std::string& script : {std::string("3\n\0", 3), std::string("\0\0\0", 3)}) {
    std::string error;
    EXPECT_FALSE(KeyQueue::fromScript(script, error).has_value());
    EXPECT_EQ(error, "its last byte is a NUL with no scan code after it");
    // The same reader for the keys the game runner and the tests give: the script is refused
    // there too, never read some other way.
    EXPECT_THROW(KeyQueue::ofScript(script), std::invalid_argument);
  }
  EXPECT_EQ(KeyQueue::ofScript(std::string("4\r\0;", 4)).keys(),
            (std::vector<Key>{"4", "\r", Key{'\0', ';'}}));
}

// The mask keeps the permission, set-id and sticky bits and drops the file type. stat follows
// links, so a link gives the mode of its target.
mode_t modeOf(const std::filesystem::path& file) {
  struct stat status {};
  stat(file.c_str(), &status);
  return status.st_mode & 07777;
}

TEST(WholeFile, ANewFileHasTheModeOfCreationAndAnOldOneKeepsItsOwn) {
  const testing::ScratchDir scratch;
  // The umask belongs to the whole process, so it is put back before the modes are checked. The
  // checks in between are EXPECTs, which do not return early and skip that. A new file gets 0666
  // without the bits of 027, which is 0640.
  const mode_t before = umask(027);
  std::string error;
  EXPECT_TRUE(writeWholeFile(scratch / "new.txt", "new", error)) << error;
  std::ofstream(scratch / "old.txt") << "old";
  // Reading by others is a bit that the umask 027 would clear, so 0604 can survive only if the old
  // file's mode is carried over.
  std::filesystem::permissions(scratch / "old.txt", std::filesystem::perms(0604));
  EXPECT_TRUE(writeWholeFile(scratch / "old.txt", "replaced", error)) << error;
  umask(before);
  EXPECT_EQ(modeOf(scratch / "new.txt"), 0640u);
  EXPECT_EQ(modeOf(scratch / "old.txt"), 0604u);
  EXPECT_EQ(testing::readFile(scratch / "old.txt"), "replaced");
}

TEST(WholeFile, ALinkIsFollowedAndADeviceWrittenDirectly) {
  const testing::ScratchDir scratch;
  std::filesystem::create_directory(scratch / "real");
  std::ofstream(scratch / "real" / "file") << "old";
  // The targets are relative to the folder that holds the links, not to the working directory.
  std::filesystem::create_symlink("real/file", scratch / "link");
  std::filesystem::create_symlink("real/new", scratch / "dangling");
  std::string error;
  EXPECT_TRUE(writeWholeFile(scratch / "link", "through the link", error)) << error;
  EXPECT_TRUE(writeWholeFile(scratch / "dangling", "made where it points", error)) << error;
  // Renaming a finished file over the link itself would leave a regular file here and the target
  // untouched.
  EXPECT_TRUE(std::filesystem::is_symlink(scratch / "link"));
  EXPECT_TRUE(std::filesystem::is_symlink(scratch / "dangling"));
  EXPECT_EQ(testing::readFile(scratch / "real" / "file"), "through the link");
  EXPECT_EQ(testing::readFile(scratch / "real" / "new"), "made where it points");
  EXPECT_TRUE(writeWholeFile("/dev/null", "gone", error)) << error;

  EXPECT_FALSE(writeWholeFile(scratch / "real", "a folder", error));
  EXPECT_EQ(error, "cannot write " + (scratch / "real").string() + ": it is a folder");
  // On Linux /dev/full fails each write with ENOSPC, which tests a write error without filling a
  // disk.
  EXPECT_FALSE(writeWholeFile("/dev/full", "too much", error));
  EXPECT_EQ(error, "cannot write /dev/full: No space left on device");
  // Only what was asked for is there: no temporary file was left.
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(scratch.path())) {
    names.push_back(entry.path().lexically_relative(scratch.path()).string());
  }
  // Directory iteration has no set order.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"dangling", "link", "real", "real/file", "real/new"}));
}

TEST(WholeFile, TheNamesOfFramesAndOfTemporaryFiles) {
  // A frame's name is five digits, a hyphen, a known kind of wait, then .png or .txt. A temporary
  // name counts as a frame when the name it stands for is one, so ".shot.png.12.tmp" does not.
  const std::pair<const char*, bool> frames[] = {
      {"00001-pause.png", true},
      {"99999-line.txt", true},
      {"00012-blink.txt", true},
      {".00003-key.png.4242.tmp", true},
      {".00003-key.png.4242-7.tmp", true},
      {"00001-pause.jpg", false},
      {"0001-pause.png", false},
      {"00001-wait.png", false},
      {"00001_pause.png", false},
      {".00003-key.png.tmp", false},
      {"notes.txt", false},
      {".shot.png.12.tmp", false},
  };
  for (const auto& [name, isFrame] : frames) {
    EXPECT_EQ(isFrameFileName(name), isFrame) << name;
  }
  // The leading dot and the number, with or without a second one after a hyphen, must both be
  // there; otherwise the name is not taken for a temporary file and the result is nullopt.
  EXPECT_EQ(replacedBy(".shot.png.12.tmp"), "shot.png");
  EXPECT_EQ(replacedBy(".shot.png.12-3.tmp"), "shot.png");
  EXPECT_EQ(replacedBy("shot.png.12.tmp"), std::nullopt);
  EXPECT_EQ(replacedBy(".shot.png.x1.tmp"), std::nullopt);
}

TEST(FrameRecorder, StopsAtItsLimitWithOneLine) {
  const testing::ScratchDir scratch;
  const Framebuffer screen;
  OutputLock lock;
  FrameRecorder recorder(screen, scratch / "frames", lock, 2);
  std::string error;
  ASSERT_TRUE(recorder.prepare(error)) << error;
  EXPECT_TRUE(recorder.record(WaitKind::Pause, error)) << error;
  EXPECT_TRUE(recorder.record(WaitKind::Key, error)) << error;
  EXPECT_FALSE(recorder.record(WaitKind::Line, error));
  EXPECT_EQ(error, "cannot write frame 3 into " + (scratch / "frames").string() +
                       ": --frames writes at most 2 frames");
  // The refused third frame is not counted and leaves nothing in the folder: two frames at two
  // files each make the four entries below.
  EXPECT_EQ(recorder.framesWritten(), 2);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(scratch / "frames"), {}), 4);
}

}  // namespace
}  // namespace zoret::platform
