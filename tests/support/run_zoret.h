#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace zoret::testing {

// What a run of the real program left behind.
struct RunResult {
  int exitStatus = -1;  // 128 + the signal's number when a signal ended it
  std::string out;
  std::string err;
};

// Runs the zoret binary with these arguments (without the program's name), with `stdinText` on its
// standard input, and waits for it to end. The arguments go to the program as they are, never
// through a shell. Example:
//   const RunResult run = runZoret({"--headless", "--keys-text", "5\\n3\\nn\\n\\n",
//   "--dump-text"});
RunResult runZoret(const std::vector<std::string>& args, std::string_view stdinText = "");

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

// The whole content of a file, "" when it cannot be read.
std::string readFile(const std::filesystem::path& file);

}  // namespace zoret::testing
