/*
 * Reads a whole file, or standard input for "-", into one string of bounded size. readInputFile
 * picks the descriptor and closes only one it opened itself, while readAll does the checks and the
 * reading for both. A failure returns nothing and leaves its reason in `error`, which a success
 * does not touch.
 */
#include "platform/session/input_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace zoret::platform {

namespace {

constexpr std::size_t kChunk = 64 * 1024;

std::string tooLarge() {
  return std::string("it is larger than ") + kLargestInputText;
}

// Reads `fd` to its end, or until it holds more than the limit.
std::optional<std::string> readAll(int fd, std::string& error) {
  const auto closed = [&] {
    // Standard input closed before the program started has a stand-in that cannot be read.
    return fd == STDIN_FILENO && errno == EBADF;
  };
  struct stat status {};
  if (fstat(fd, &status) != 0) {
    error = closed() ? "it is closed" : std::strerror(errno);
    return std::nullopt;
  }
  if (S_ISDIR(status.st_mode)) {
    error = "it is a folder";
    return std::nullopt;
  }
  std::string text;
  if (S_ISREG(status.st_mode)) {
    // Refuses an oversized regular file before reading any of it. Pipes and devices give no such
    // size, so the loop below checks as well.
    if (static_cast<std::size_t>(status.st_size) > kLargestInput) {
      error = tooLarge();
      return std::nullopt;
    }
    text.reserve(static_cast<std::size_t>(status.st_size));
  }
  char chunk[kChunk];
  while (true) {
    const ssize_t n = read(fd, chunk, sizeof chunk);
    if (n < 0) {
      if (errno == EINTR) {
        continue;
      }
      error = closed() ? "it is closed" : std::strerror(errno);
      return std::nullopt;
    }
    if (n == 0) {
      return text;
    }
    // Checked before appending, so `text` never exceeds the limit; exactly 16777216 bytes still
    // pass.
    if (text.size() + static_cast<std::size_t>(n) > kLargestInput) {
      error = tooLarge();
      return std::nullopt;
    }
    text.append(chunk, static_cast<std::size_t>(n));
  }
}

}  // namespace

std::optional<std::string> readInputFile(const std::string& name, std::string& error) {
  if (name == "-") {
    return readAll(STDIN_FILENO, error);
  }
  const int fd = open(name.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    error = std::strerror(errno);
    return std::nullopt;
  }
  std::optional<std::string> text = readAll(fd, error);
  close(fd);
  return text;
}

}  // namespace zoret::platform
