#include "app/file_checks.h"

#include <sys/stat.h>
#include <unistd.h>

#include <system_error>
#include <utility>
#include <vector>

#include "platform/session/output_file.h"

namespace zoret::app {

namespace {

// The folder a file is written into.
std::filesystem::path folderOf(const std::filesystem::path& file) {
  // A bare name such as "g.rec" has an empty parent path, which stands for the working folder.
  const std::filesystem::path folder = file.parent_path();
  return folder.empty() ? std::filesystem::path(".") : folder;
}

// A file an option names, or the standard stream it reads or writes (`stream` 0 or 1).
struct NamedFile {
  const char* option;
  std::string name;
  int stream = -1;
};

constexpr int kNoStream = -1;

std::optional<std::pair<dev_t, ino_t>> identityOf(const NamedFile& file) {
  struct stat status {};
  const bool known = file.stream == kNoStream ? stat(file.name.c_str(), &status) == 0
                                              : fstat(file.stream, &status) == 0;
  if (!known) {
    return std::nullopt;
  }
  return std::pair(status.st_dev, status.st_ino);
}

bool sameFile(const NamedFile& a, const NamedFile& b) {
  if (a.stream == kNoStream && b.stream == kNoStream) {
    return app::sameFile(a.name, b.name);
  }
  const auto identityA = identityOf(a);
  return identityA && identityA == identityOf(b);
}

std::string streamName(int stream) {
  return stream == STDIN_FILENO ? "standard input" : "standard output";
}

// What an output is called in a message, with the option that names it.
std::string outputWhat(std::string_view option) {
  if (option == "--record") {
    return "the recording ";
  }
  if (option == "--screenshot") {
    return "the screenshot ";
  }
  return "frames into ";
}

// The first folder that is there on the way up from `folder`, itself included.
std::filesystem::path firstFolderThere(std::filesystem::path folder) {
  std::error_code failure;
  while (!folder.empty() && !std::filesystem::exists(folder, failure) &&
         folder.parent_path() != folder) {
    folder = folder.parent_path();
  }
  return folder.empty() ? std::filesystem::path(".") : folder;
}

}  // namespace

bool sameFile(const std::filesystem::path& a, const std::filesystem::path& b) {
  std::error_code failure;
  const bool aExists = std::filesystem::exists(a, failure);
  const bool bExists = std::filesystem::exists(b, failure);
  // equivalent() compares what is on disk, so it can only answer when both names exist.
  if (aExists && bExists) {
    return std::filesystem::equivalent(a, b, failure) && !failure;
  }
  if (aExists != bExists) {
    return false;
  }
  // A relative name keeps no part of the working folder unless it is made absolute first.
  const auto real = [&failure](const std::filesystem::path& name) {
    const std::filesystem::path whole = std::filesystem::absolute(name, failure);
    return failure ? whole : std::filesystem::weakly_canonical(whole, failure);
  };
  const std::filesystem::path realA = real(a);
  // Once `a` has failed, `b` is not resolved: a success there would clear `failure` and hide the
  // first error. A name that cannot be resolved counts as different.
  const std::filesystem::path realB = failure ? realA : real(b);
  return !failure && realA == realB;
}

std::optional<std::string> fileClash(const Options& options) {
  // The inputs first, so that a clash names the output that would overwrite one, and standard
  // output before the files, so that a clash names the file.
  std::vector<NamedFile> files;
  if (options.keysFile) {
    files.push_back(*options.keysFile == "-" ? NamedFile{"--keys -", "", STDIN_FILENO}
                                             : NamedFile{"--keys", *options.keysFile});
  }
  if (options.replayFile) {
    files.push_back({"--replay", *options.replayFile});
  }
  if (options.speak || options.dumpText) {
    files.push_back({options.speak ? "--speak" : "--dump-text", "", STDOUT_FILENO});
  }
  const std::size_t firstOutputFile = files.size();
  if (options.recordFile) {
    files.push_back({"--record", *options.recordFile});
  }
  if (options.screenshotFile) {
    files.push_back({"--screenshot", *options.screenshotFile});
  }
  if (options.framesDirectory) {
    files.push_back({"--frames", *options.framesDirectory});
  }
  // An output that reaches a closed standard output or error through a name of its own.
  for (std::size_t output = firstOutputFile; output < files.size(); ++output) {
    for (const int stream : {STDOUT_FILENO, STDERR_FILENO}) {
      if (platform::isStandIn(stream) && sameFile(files[output], NamedFile{"", "", stream})) {
        return "cannot write " + outputWhat(files[output].option) +
               platform::shownName(files[output].name) + ": standard " +
               (stream == STDOUT_FILENO ? "output" : "error") + " is closed";
      }
    }
  }
  for (std::size_t later = 1; later < files.size(); ++later) {
    for (std::size_t earlier = 0; earlier < later; ++earlier) {
      const NamedFile& other = files[earlier];
      if (!sameFile(files[later], other)) {
        continue;
      }
      const std::string name = platform::shownName(files[later].name);
      if (other.stream != kNoStream) {
        return std::string(files[later].option) + " names " + streamName(other.stream) +
               ", which " + other.option + (other.stream == STDIN_FILENO ? " reads" : " writes") +
               ": " + name;
      }
      return std::string(files[later].option) + " names the file of " + other.option + ": " + name;
    }
  }
  if (options.framesDirectory) {
    for (const NamedFile& file : files) {
      const std::string_view option = file.option;
      if ((option == "--record" || option == "--screenshot") &&
          sameFile(folderOf(file.name), *options.framesDirectory)) {
        return std::string(file.option) +
               " names a file in the folder of --frames: " + platform::shownName(file.name);
      }
    }
  }
  return std::nullopt;
}

std::optional<std::string> outputPlaceProblem(const Options& options) {
  std::vector<NamedFile> outputs;
  if (options.recordFile) {
    outputs.push_back({"--record", *options.recordFile});
  }
  if (options.screenshotFile) {
    outputs.push_back({"--screenshot", *options.screenshotFile});
  }
  for (const NamedFile& output : outputs) {
    if (const std::optional<std::string> why = platform::whyNotWritable(output.name)) {
      return "cannot write " + outputWhat(output.option) + platform::shownName(output.name) + ": " +
             *why;
    }
  }
  if (options.framesDirectory) {
    // The folder, or the folder that it is to be made in, takes new files.
    const std::filesystem::path there = firstFolderThere(*options.framesDirectory);
    if (const std::optional<std::string> why = platform::whyNotWritable(there / "00001-key.png")) {
      return "cannot write " + outputWhat("--frames") +
             platform::shownName(*options.framesDirectory) + ": " + *why;
    }
  }
  return std::nullopt;
}

}  // namespace zoret::app
