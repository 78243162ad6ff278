#include "platform/session/output_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace zoret::platform {

namespace {

constexpr std::string_view kTemporaryEnd = ".tmp";
// More symbolic links in a row than this are a loop.
constexpr int kMostLinks = 40;
constexpr int kMostTemporaryNames = 100;

// Writes all of `bytes`; false with errno set when a write fails.
bool writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) {
        continue;
      }
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

std::string errnoText() {
  return std::strerror(errno);
}

// Where a file that does not exist yet will be: through any symbolic link that names it, in a
// folder with its own links followed.
std::filesystem::path realPlaceOfNewFile(std::filesystem::path file) {
  std::error_code failure;
  for (int hop = 0; hop < kMostLinks && std::filesystem::is_symlink(file, failure); ++hop) {
    const std::filesystem::path target = std::filesystem::read_symlink(file, failure);
    if (failure) {
      break;
    }
    file = target.is_absolute() ? target : file.parent_path() / target;
  }
  const std::filesystem::path real = std::filesystem::weakly_canonical(file, failure);
  return failure ? file : real;
}

std::filesystem::path temporaryName(const std::filesystem::path& file, int attempt) {
  std::string name = "." + file.filename().string() + "." + std::to_string(getpid());
  if (attempt > 0) {
    name += "-" + std::to_string(attempt);
  }
  return file.parent_path() / (name + std::string(kTemporaryEnd));
}

// Writes a temporary file beside `real` and puts it in its place.
bool replaceFile(const std::filesystem::path& real, std::optional<mode_t> mode,
                 std::string_view bytes, std::string& reason) {
  std::filesystem::path temporary;
  int fd = -1;
  for (int attempt = 0; fd < 0 && attempt < kMostTemporaryNames; ++attempt) {
    temporary = temporaryName(real, attempt);
    // Made as any new file is, so that it gets the mode that creating the file would give.
    fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST) {
      break;
    }
  }
  if (fd < 0) {
    reason = errnoText();
    return false;
  }
  bool written = (!mode || fchmod(fd, *mode) == 0) && writeAll(fd, bytes);
  if (!written) {
    reason = errnoText();
  }
  if (close(fd) != 0 && written) {
    written = false;
    reason = errnoText();
  }
  if (written && rename(temporary.c_str(), real.c_str()) != 0) {
    written = false;
    reason = errnoText();
  }
  if (!written) {
    unlink(temporary.c_str());
  }
  return written;
}

bool writeDirectly(const std::filesystem::path& file, std::string_view bytes, std::string& reason) {
  const int fd = open(file.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) {
    reason = errnoText();
    return false;
  }
  bool written = writeAll(fd, bytes);
  if (!written) {
    reason = errnoText();
  }
  if (close(fd) != 0 && written) {
    written = false;
    reason = errnoText();
  }
  return written;
}

}  // namespace

bool writeWholeFile(const std::filesystem::path& file, std::string_view bytes, std::string& error) {
  std::string reason;
  bool written = false;
  struct stat status {};
  if (stat(file.c_str(), &status) == 0) {
    if (S_ISDIR(status.st_mode)) {
      reason = "it is a folder";
    } else if (!S_ISREG(status.st_mode)) {
      written = writeDirectly(file, bytes, reason);
    } else {
      std::error_code failure;
      const std::filesystem::path real = std::filesystem::canonical(file, failure);
      if (failure) {
        reason = failure.message();
      } else {
        written = replaceFile(real, status.st_mode & 07777, bytes, reason);
      }
    }
  } else if (errno == ENOENT) {
    written = replaceFile(realPlaceOfNewFile(file), std::nullopt, bytes, reason);
  } else {
    reason = errnoText();
  }
  if (!written) {
    error = "cannot write " + file.string() + ": " + reason;
  }
  return written;
}

std::optional<std::string> replacedBy(std::string_view name) {
  if (!name.starts_with('.') || !name.ends_with(kTemporaryEnd)) {
    return std::nullopt;
  }
  name.remove_prefix(1);
  name.remove_suffix(kTemporaryEnd.size());
  // What is left ends in ".PID" or ".PID-ATTEMPT".
  const std::size_t dot = name.rfind('.');
  if (dot == std::string_view::npos || dot == 0 || dot + 1 == name.size()) {
    return std::nullopt;
  }
  for (const char c : name.substr(dot + 1)) {
    if ((c < '0' || c > '9') && c != '-') {
      return std::nullopt;
    }
  }
  return std::string(name.substr(0, dot));
}

void standInForClosedStandardStreams() {
  for (const int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
    if (fcntl(fd, F_GETFD) < 0 && errno == EBADF) {
      // The lowest free number is this one, the ones below it being open by now.
      const int standIn = ::open("/dev/null", (fd == STDIN_FILENO ? O_WRONLY : O_RDONLY));
      if (standIn >= 0 && standIn != fd) {
        close(standIn);
      }
    }
  }
}

RecordFile::~RecordFile() {
  if (fd_ >= 0) {
    close(fd_);
  }
}

bool RecordFile::open(std::string& error) {
  fd_ = ::open(name_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOCTTY, 0666);
  if (fd_ < 0) {
    error = "cannot write the recording " + name_ + ": " + errnoText();
    return false;
  }
  return true;
}

void RecordFile::write(std::string_view entry) {
  const auto held = lock_.hold();
  if (fd_ < 0 || !writeAll(fd_, entry)) {
    throw OutputNotWritten{"cannot write the recording " + name_ + ": " +
                           (fd_ < 0 ? std::string("it is not open") : errnoText())};
  }
}

}  // namespace zoret::platform
