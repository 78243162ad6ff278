#pragma once

#include <chrono>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace zoret::platform {

// Held while an output is being written: an entry of the recording, a frame, the screenshot, the
// text dump. A signal that ends the program waits for it (SignalStop), so no file is left half
// written.
class OutputLock {
 public:
  [[nodiscard]] std::unique_lock<std::timed_mutex> hold() {
    return std::unique_lock<std::timed_mutex>(mutex_);
  }
  // Waits for the output under way, but never for longer than `patience`: an output that hangs
  // (a pipe nobody reads) must not keep the program from ending.
  bool waitForOutput(std::chrono::milliseconds patience) { return mutex_.try_lock_for(patience); }

 private:
  std::timed_mutex mutex_;
};

// Thrown out of the game when an output cannot be written (an entry of the recording, a frame);
// the run stops at once with this one-line message.
struct OutputNotWritten {
  std::string message;
};

// Writes `bytes` to `file` whole, or leaves it as it was. A regular file, or a new one, is
// written to a temporary file in the same folder (its real folder, with symbolic links
// followed) that replaces it once complete; the new file has the mode that creating it would
// give, or the old file's mode. Anything else that is already there, a device or a pipe such
// as /dev/stdout, is written directly. False, with a one-line reason in `error` that names the
// file, when it cannot be written; no temporary file is left behind.
bool writeWholeFile(const std::filesystem::path& file, std::string_view bytes, std::string& error);

// The name of the file that a temporary file of writeWholeFile stands for ("00001-key.png" for
// ".00001-key.png.1234.tmp"), or nothing when `name` is no such temporary file.
std::optional<std::string> replacedBy(std::string_view name);

// Fills any of standard input, output and error that is closed with a stand-in that cannot be
// read (input) or written (output and error), so that no file the program opens later takes
// its place, and reading or writing it fails as it would have. Called first thing.
void standInForClosedStandardStreams();

// The file a recording is written to, entry by entry: each goes straight to the file before the
// game goes on, so a program that is killed leaves a recording that replays up to its last key.
// Entries are written while the output lock is held, so a signal never cuts one in half.
class RecordFile {
 public:
  RecordFile(std::string name, OutputLock& lock) : name_(std::move(name)), lock_(lock) {}
  ~RecordFile();
  RecordFile(const RecordFile&) = delete;
  RecordFile& operator=(const RecordFile&) = delete;

  // Creates the file, or empties the one there; false with a one-line reason when it cannot.
  bool open(std::string& error);
  // Writes one entry; throws OutputNotWritten when it cannot.
  void write(std::string_view entry);

 private:
  std::string name_;
  OutputLock& lock_;
  int fd_ = -1;
};

}  // namespace zoret::platform
