#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zoret::testing {

// What a run of the real program left behind.
struct RunResult {
  int exitStatus = -1;  // 128 + the signal's number when a signal ended it
  std::string out;
  std::string err;
  long peakMemoryKb = 0;  // the most memory it held at once (its largest resident set)
};

// Where a run's standard streams go, other than the pipes that runZoret reads and feeds.
struct StandardStreams {
  std::optional<std::string> in;   // a file to read as standard input
  std::optional<std::string> out;  // a file to write standard output to, such as /dev/full
  bool inClosed = false;
  bool outClosed = false;
  bool outUnread = false;  // a pipe whose reading end is closed, as after `| head -1` ends
  // More of the environment, such as "LD_PRELOAD=..."
  std::vector<std::string> environment;
  // A program, by its full path, and its arguments that run the binary, which follows them with
  // its own arguments (such as unshare and a shell that mounts a folder first).
  std::vector<std::string> before;
};

// A run of the program still under way, for a test that sends it a signal. Its standard output
// goes to `outFile`, the rest to /dev/null; `wait` waits for it to end and gives its status as
// runZoret does. It is killed if it is still running at the end of its scope.
class RunningZoret {
 public:
  RunningZoret(const std::vector<std::string>& args, const std::string& outFile);
  int pid() const { return pid_; }
  ~RunningZoret();
  RunningZoret(const RunningZoret&) = delete;
  RunningZoret& operator=(const RunningZoret&) = delete;

  void signal(int number) const;
  int wait();

 private:
  int pid_ = -1;
};

// Runs the zoret binary with these arguments (without the program's name), with `stdinText` on its
// standard input, and waits for it to end. The arguments go to the program as they are, never
// through a shell. Example:
//   const RunResult run = runZoret({"--headless", "--keys-text", "5\\n3\\nn\\n\\n",
//   "--dump-text"});
RunResult runZoret(const std::vector<std::string>& args, std::string_view stdinText = "");
RunResult runZoret(const std::vector<std::string>& args, const StandardStreams& streams,
                   std::string_view stdinText = "");

// A fresh folder under the system's temporary folder, removed with everything in it at the end of
// its scope.
class ScratchDir {
 public:
  ScratchDir();
  ~ScratchDir();
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(std::string_view name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

// Points this process's $XDG_CONFIG_HOME and $XDG_STATE_HOME at fresh empty folders while it
// lives, so that the program run in this process finds no settings, kept game or record that
// another run left, and never touches the home of whoever runs the tests. runZoret gives every
// run it starts fresh ones of its own.
class FreshStateFolders {
 public:
  FreshStateFolders();
  ~FreshStateFolders();
  FreshStateFolders(const FreshStateFolders&) = delete;
  FreshStateFolders& operator=(const FreshStateFolders&) = delete;

  const ScratchDir& folders() const { return folders_; }

 private:
  ScratchDir folders_;
  std::optional<std::string> config_;
  std::optional<std::string> state_;
};

// The whole content of a file, "" when it cannot be read.
std::string readFile(const std::filesystem::path& file);

}  // namespace zoret::testing
