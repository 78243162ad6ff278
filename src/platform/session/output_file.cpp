#include "platform/session/output_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/mman.h>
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

// Whether the user may write `file` (false with errno set when not), as the kernel would judge
// an open for writing.
bool userMayWrite(const std::filesystem::path& file) {
  return faccessat(AT_FDCWD, file.c_str(), W_OK, AT_EACCESS) == 0;
}

// The name of the memory file that stands in for a closed standard output or error.
constexpr const char* kStandInName = "zoret: a closed standard stream";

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
      } else if (!userMayWrite(real)) {
        // A file that the user may not write is never replaced, though its folder would let
        // the rename do it.
        reason = errnoText();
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
    error = "cannot write " + shownName(file) + ": " + reason;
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
      // The lowest free number is this one, the ones below it being open by now. An output's
      // stand-in is an empty memory file of its own, read-only and sealed against writing, so
      // that a name that reopens it is known (isStandIn) and cannot write it either.
      int standIn = -1;
      if (fd != STDIN_FILENO) {
        standIn = memfd_create(kStandInName, MFD_ALLOW_SEALING);
        if (standIn >= 0) {
          fcntl(standIn, F_ADD_SEALS, F_SEAL_WRITE | F_SEAL_GROW | F_SEAL_SHRINK | F_SEAL_SEAL);
          const std::string again = "/proc/self/fd/" + std::to_string(standIn);
          const int readOnly = ::open(again.c_str(), O_RDONLY);
          if (readOnly >= 0) {
            dup2(readOnly, standIn);
            close(readOnly);
          }
        }
      }
      if (standIn < 0) {
        standIn = ::open("/dev/null", (fd == STDIN_FILENO ? O_WRONLY : O_RDONLY));
      }
      if (standIn >= 0 && standIn != fd) {
        close(standIn);
      }
    }
  }
}

void sizeLimitFailsWrites() {
  signal(SIGXFSZ, SIG_IGN);
}

bool isStandIn(int fd) {
  char target[128] = {};
  const std::string link = "/proc/self/fd/" + std::to_string(fd);
  const ssize_t length = readlink(link.c_str(), target, sizeof target - 1);
  return length > 0 && std::string_view(target, static_cast<std::size_t>(length))
                           .starts_with(std::string("/memfd:") + kStandInName);
}

std::optional<std::string> whyNotWritable(const std::filesystem::path& file) {
  struct stat status {};
  if (stat(file.c_str(), &status) == 0) {
    if (S_ISDIR(status.st_mode)) {
      return "it is a folder";
    }
    if (!userMayWrite(file)) {
      return errnoText();
    }
    return std::nullopt;
  }
  if (errno != ENOENT) {
    return errnoText();
  }
  std::filesystem::path folder = realPlaceOfNewFile(file).parent_path();
  if (folder.empty()) {
    folder = ".";
  }
  std::error_code failure;
  if (!std::filesystem::is_directory(folder, failure)) {
    return "there is no folder " + shownName(folder);
  }
  if (faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) != 0) {
    return "the folder " + shownName(folder) + " cannot be written into: " + errnoText();
  }
  return std::nullopt;
}

std::string shownName(const std::filesystem::path& file) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string shown;
  for (const char c : file.native()) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '\n') {
      shown += "\\n";
    } else if (c == '\t') {
      shown += "\\t";
    } else if (c == '\\') {
      shown += "\\\\";
    } else if (byte < ' ' || byte == 0x7f) {
      shown += "\\x";
      shown += kDigits[byte >> 4];
      shown += kDigits[byte & 0xf];
    } else {
      shown += c;
    }
  }
  return shown;
}

bool lockForTheRun(int fd) {
  if (flock(fd, LOCK_EX | LOCK_NB) == 0) {
    return true;
  }
  return errno != EWOULDBLOCK;
}

RecordFile::~RecordFile() {
  if (fd_ >= 0) {
    close(fd_);
  }
}

bool RecordFile::open(std::string& error) {
  const std::string what = "cannot write the recording " + shownName(name_) + ": ";
  // Not emptied yet: an older recording there stays whole until the run writes its first entry.
  fd_ = ::open(name_.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOCTTY, 0666);
  if (fd_ < 0) {
    error = what + errnoText();
    return false;
  }
  struct stat status {};
  regular_ = fstat(fd_, &status) == 0 && S_ISREG(status.st_mode);
  if (regular_ && !lockForTheRun(fd_)) {
    error = what + "another run is writing it";
    close(fd_);
    fd_ = -1;
    return false;
  }
  return true;
}

void RecordFile::write(std::string_view entry) {
  const auto held = lock_.hold();
  const std::string what = "cannot write the recording " + shownName(name_) + ": ";
  if (fd_ < 0) {
    throw OutputNotWritten{what + "it is not open"};
  }
  if (regular_ && !emptied_) {
    if (ftruncate(fd_, 0) != 0) {
      throw OutputNotWritten{what + errnoText()};
    }
    emptied_ = true;
  }
  if (!writeAll(fd_, entry)) {
    const std::string reason = errnoText();
    // What was written of this entry is taken back, so that the file ends with a whole one.
    if (regular_ && ftruncate(fd_, whole_) == 0) {
      lseek(fd_, whole_, SEEK_SET);
    }
    throw OutputNotWritten{what + reason};
  }
  whole_ += static_cast<off_t>(entry.size());
}

}  // namespace zoret::platform
