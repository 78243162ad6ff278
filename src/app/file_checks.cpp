/*
 * Finds options of one command line whose files would collide on disk. The named files are
 * gathered into one list and compared pairwise as places rather than as spellings, then the
 * outputs are checked against the frames folder. The first clash found is the one reported.
 */
#include "app/file_checks.h"

#include <system_error>
#include <utility>
#include <vector>

namespace zoret::app {

namespace {

// The folder a file is written into.
std::filesystem::path folderOf(const std::filesystem::path& file) {
  // A bare name such as "g.rec" has an empty parent path, which stands for the working folder.
  const std::filesystem::path folder = file.parent_path();
  return folder.empty() ? std::filesystem::path(".") : folder;
}

struct NamedFile {
  const char* option;
  std::string name;
};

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
  // The inputs first, so that a clash names the output that would overwrite one.
  std::vector<NamedFile> files;
  if (options.keysFile && *options.keysFile != "-") {
    files.push_back({"--keys", *options.keysFile});
  }
  if (options.replayFile) {
    files.push_back({"--replay", *options.replayFile});
  }
  if (options.recordFile) {
    files.push_back({"--record", *options.recordFile});
  }
  if (options.screenshotFile) {
    files.push_back({"--screenshot", *options.screenshotFile});
  }
  if (options.framesDirectory) {
    files.push_back({"--frames", *options.framesDirectory});
  }
  // Every pair is tried once, the later entry being named first: with --replay and --record both
  // on g.rec, the message is "--record names the file of --replay: g.rec".
  for (std::size_t later = 1; later < files.size(); ++later) {
    for (std::size_t earlier = 0; earlier < later; ++earlier) {
      if (sameFile(files[later].name, files[earlier].name)) {
        return std::string(files[later].option) + " names the file of " + files[earlier].option +
               ": " + files[later].name;
      }
    }
  }
  if (options.framesDirectory) {
    for (const NamedFile& file : files) {
      const std::string_view option = file.option;
      // Only the immediate folder counts: with --frames out, out/g.rec is refused but
      // out/sub/g.rec passes.
      if ((option == "--record" || option == "--screenshot") &&
          sameFile(folderOf(file.name), *options.framesDirectory)) {
        return std::string(file.option) + " names a file in the folder of --frames: " + file.name;
      }
    }
  }
  return std::nullopt;
}

}  // namespace zoret::app
