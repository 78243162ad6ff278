#pragma once

#include <signal.h>
#include <sys/types.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

namespace zoret::platform {

// Held while an output is being written: an entry of the recording, a frame, the screenshot, the
// text dump, a line of words. A signal that ends the program waits for it (SignalStop), so no
// file is left half written, and once such a signal has come no new output begins.
class OutputLock {
 public:
  // Taken before an output begins. Once one of the ending signals that SignalStop watches for
  // is pending, or is being acted on, no output begins: the caller waits here for the signal to
  // end the program.
  [[nodiscard]] std::unique_lock<std::timed_mutex> hold();
  // Waits for the output under way, but never for longer than `patience`: an output that hangs
  // (a pipe nobody reads) must not keep the program from ending. Whether it came to an end.
  bool waitForOutput(std::chrono::milliseconds patience) { return mutex_.try_lock_for(patience); }

  // Set by SignalStop: the signals that end the program, which hold() asks after, or none.
  void watchFor(const sigset_t* signals);
  // Set by SignalStop once it acts on one of them.
  void stop() { stopping_ = true; }

 private:
  bool stopPending() const;

  std::timed_mutex mutex_;
  std::atomic<bool> watching_ = false;
  std::atomic<bool> stopping_ = false;
  sigset_t signals_{};
};

inline std::unique_lock<std::timed_mutex> OutputLock::hold() {
  if (stopPending()) {
    // The watching thread ends the program as soon as the output under way, if any, is whole.
    for (;;) {
      std::this_thread::sleep_for(std::chrono::seconds(1));
    }
  }
  std::unique_lock<std::timed_mutex> held(mutex_);
  if (stopPending()) {
    held.unlock();
    return hold();
  }
  return held;
}

inline void OutputLock::watchFor(const sigset_t* signals) {
  watching_ = false;
  if (signals != nullptr) {
    signals_ = *signals;
    watching_ = true;
  }
}

inline bool OutputLock::stopPending() const {
  if (stopping_) {
    return true;
  }
  if (!watching_) {
    return false;
  }
  // A signal that has come but that the watching thread has not yet taken is pending here.
  sigset_t pending;
  if (sigpending(&pending) != 0) {
    return false;
  }
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
    if (sigismember(&signals_, signal) == 1 && sigismember(&pending, signal) == 1) {
      return true;
    }
  }
  return false;
}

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
// A file-size limit (ulimit -f) makes a write fail, as a full disk does, instead of ending the
// program on the spot by SIGXFSZ. Called first thing.
void sizeLimitFailsWrites();

// Whether `fd`, standard output or error, is the stand-in for a closed stream: a file of its
// own, so that a name that reaches it (/dev/stdout, /proc/self/fd/1) is known for what it is.
bool isStandIn(int fd);

// Why `file` cannot be written, as far as a look before writing can tell, in one line without
// its name; nothing when it can be. A file that is there must be one the user may write and no
// folder; a new one needs a folder that is there (through any link that names it) and that the
// user may write into. Example: "there is no folder /tmp/gone".
std::optional<std::string> whyNotWritable(const std::filesystem::path& file);

// A file's name as a message shows it: the bytes that would break the line or the terminal
// (control characters, a backslash) written as escapes, \n, \t, \\ or \xHH, so that a message
// stays one line. Example: "a\nb.png" for a name with a newline in it.
std::string shownName(const std::filesystem::path& file);

// Locks `fd` for this run (flock), so that a second run that writes the same file is refused;
// the lock goes with the file's closing. False when another run holds it; a file that cannot be
// locked at all (a pipe on some systems) is taken as unlocked.
bool lockForTheRun(int fd);

// The file a recording is written to, entry by entry: each goes straight to the file before the
// game goes on, so a program that is killed leaves a recording that replays up to its last key.
// Entries are written while the output lock is held, so a signal never cuts one in half, and an
// entry that cannot be written whole is cut off again, so the file ends with a whole entry.
class RecordFile {
 public:
  RecordFile(std::string name, OutputLock& lock) : name_(std::move(name)), lock_(lock) {}
  ~RecordFile();
  RecordFile(const RecordFile&) = delete;
  RecordFile& operator=(const RecordFile&) = delete;

  // Opens the file, creating it when missing, and locks it for the run; false with a one-line
  // reason when it cannot, or when another run writes it. An older recording there is left as
  // it was until the first entry takes its place.
  bool open(std::string& error);
  // Writes one entry, the first into an emptied file; throws OutputNotWritten when it cannot,
  // with the file cut back to its last whole entry.
  void write(std::string_view entry);

 private:
  std::string name_;
  OutputLock& lock_;
  int fd_ = -1;
  bool regular_ = false;
  bool emptied_ = false;
  off_t whole_ = 0;  // the bytes of the entries written whole
};

}  // namespace zoret::platform
