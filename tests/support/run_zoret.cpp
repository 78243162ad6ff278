#include "support/run_zoret.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>

extern char** environ;

namespace zoret::testing {

namespace {

[[noreturn]] void fail(const char* what) {
  throw std::system_error(errno, std::generic_category(), what);
}

struct Pipe {
  int read = -1;
  int write = -1;
};

Pipe makePipe() {
  int ends[2];
  if (pipe2(ends, O_CLOEXEC) != 0) {
    fail("pipe2");
  }
  return Pipe{ends[0], ends[1]};
}

void closeEnd(int& fd) {
  if (fd >= 0) {
    close(fd);
    fd = -1;
  }
}

// Feeds the child's standard input and drains its output at the same time, so that neither side
// can block the other on a full pipe.
void exchange(int& input, std::string_view stdinText, int& output, std::string& out, int& errors,
              std::string& err) {
  std::size_t written = 0;
  if (stdinText.empty()) {
    closeEnd(input);
  }
  while (input >= 0 || output >= 0 || errors >= 0) {
    std::array<pollfd, 3> fds{pollfd{input, POLLOUT, 0}, pollfd{output, POLLIN, 0},
                              pollfd{errors, POLLIN, 0}};
    if (poll(fds.data(), fds.size(), -1) < 0) {
      if (errno == EINTR) {
        continue;
      }
      fail("poll");
    }
    if (input >= 0 && fds[0].revents != 0) {
      const ssize_t n = write(input, stdinText.data() + written, stdinText.size() - written);
      if (n < 0) {
        closeEnd(input);  // the program stopped reading
      } else {
        written += static_cast<std::size_t>(n);
        if (written == stdinText.size()) {
          closeEnd(input);
        }
      }
    }
    const std::array<std::pair<int*, std::string*>, 2> readers{std::pair{&output, &out},
                                                               std::pair{&errors, &err}};
    for (std::size_t i = 0; i < readers.size(); ++i) {
      auto [fd, text] = readers[i];
      if (*fd < 0 || fds[i + 1].revents == 0) {
        continue;
      }
      char buffer[4096];
      const ssize_t n = read(*fd, buffer, sizeof buffer);
      if (n > 0) {
        text->append(buffer, static_cast<std::size_t>(n));
      } else if (n == 0 || errno != EINTR) {
        closeEnd(*fd);
      }
    }
  }
}

}  // namespace

RunResult runZoret(const std::vector<std::string>& args, std::string_view stdinText) {
  std::vector<std::string> argv{ZORET_BINARY};
  argv.insert(argv.end(), args.begin(), args.end());
  std::vector<char*> pointers;
  for (std::string& arg : argv) {
    pointers.push_back(arg.data());
  }
  pointers.push_back(nullptr);

  Pipe input = makePipe();
  Pipe output = makePipe();
  Pipe errors = makePipe();
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, input.read, STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, output.write, STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, errors.write, STDERR_FILENO);
  pid_t child = 0;
  const int spawned = posix_spawn(&child, pointers[0], &actions, nullptr, pointers.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  closeEnd(input.read);
  closeEnd(output.write);
  closeEnd(errors.write);
  if (spawned != 0) {
    closeEnd(input.write);
    closeEnd(output.read);
    closeEnd(errors.read);
    errno = spawned;
    fail("posix_spawn " ZORET_BINARY);
  }

  // A program that stops reading its input must not kill the tests with SIGPIPE.
  std::signal(SIGPIPE, SIG_IGN);
  RunResult result;
  exchange(input.write, stdinText, output.read, result.out, errors.read, result.err);
  int status = 0;
  while (waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) {
      fail("waitpid");
    }
  }
  if (WIFEXITED(status)) {
    result.exitStatus = WEXITSTATUS(status);
  } else if (WIFSIGNALED(status)) {
    result.exitStatus = 128 + WTERMSIG(status);
  }
  return result;
}

ScratchDir::ScratchDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "zoret-test-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) {
    fail("mkdtemp");
  }
  path_ = pattern;
}

ScratchDir::~ScratchDir() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::string readFile(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(stream), {}};
}

}  // namespace zoret::testing
