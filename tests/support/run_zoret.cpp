/*
 * Starts the built program as a child process and hands back its output, exit status and peak
 * memory. runZoret makes the pipes, spawns a Command, exchanges text until the pipes are closed
 * and only then reaps the child, because a child blocked on a full pipe would never end.
 * RunningZoret leaves its child running, to be signalled and waited for later. The folder helpers
 * keep state files in temporary places.
 */
#include "support/run_zoret.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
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

// -1 marks a closed end: poll skips a negative descriptor, and closeEnd leaves it alone.
struct Pipe {
  int read = -1;
  int write = -1;
};

Pipe makePipe() {
  int ends[2];
  // Close-on-exec keeps these descriptors out of the child, which gets only the copies made by
  // dup2. If it also held the write end of its own input, it would never see the end of that
  // input.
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
      // Zero is end of file, once no process holds the write end any more. An interrupted read
      // leaves the end open for the next round.
      if (n > 0) {
        text->append(buffer, static_cast<std::size_t>(n));
      } else if (n == 0 || errno != EINTR) {
        closeEnd(*fd);
      }
    }
  }
}

// The program's arguments and environment as posix_spawn takes them.
struct Command {
  explicit Command(const std::vector<std::string>& args,
                   const std::vector<std::string>& moreEnvironment = {},
                   const std::vector<std::string>& before = {}) {
    // Whatever stands in before leads the command line, so its first entry is the program started
    // and ours becomes its argument.
    strings = before;
    strings.emplace_back(ZORET_BINARY);
    strings.insert(strings.end(), args.begin(), args.end());
    // The pointers are taken only once the list is complete, because a growing vector moves its
    // strings and would leave them dangling. The same order holds for the environment below.
    for (std::string& arg : strings) {
      argv.push_back(arg.data());
    }
    argv.push_back(nullptr);
    environment = moreEnvironment;
    // Every run has state folders of its own, fresh and empty, unless it is given some.
    const auto given = [&](std::string_view entry) {
      return std::any_of(environment.begin(), environment.end(), [entry](const std::string& own) {
        return entry.substr(0, entry.find('=') + 1) == own.substr(0, own.find('=') + 1);
      });
    };
    if (!given("XDG_STATE_HOME=")) {
      environment.push_back("XDG_CONFIG_HOME=" + (places.path() / "config").string());
      environment.push_back("XDG_STATE_HOME=" + (places.path() / "state").string());
    }
    // Inherited entries whose name is already set are left out, as the child could otherwise find
    // the old value first.
    for (char** entry = environ; *entry != nullptr; ++entry) {
      if (!given(*entry)) {
        envp.push_back(*entry);
      }
    }
    for (std::string& entry : environment) {
      envp.push_back(entry.data());
    }
    envp.push_back(nullptr);
  }

  ScratchDir places;
  std::vector<std::string> strings;
  std::vector<std::string> environment;
  std::vector<char*> argv;
  std::vector<char*> envp;
};

// The program starts as from a shell: every signal at its default action and none blocked,
// whatever this process does with them.
pid_t spawn(Command& command, posix_spawn_file_actions_t& actions) {
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t all;
  sigset_t none;
  sigfillset(&all);
  sigemptyset(&none);
  // Ignored signals and the signal mask survive an exec. runZoret ignores SIGPIPE in this process,
  // so without this a later child would start with it ignored too.
  posix_spawnattr_setsigdefault(&attributes, &all);
  posix_spawnattr_setsigmask(&attributes, &none);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
  pid_t child = 0;
  const int spawned = posix_spawn(&child, command.argv[0], &actions, &attributes,
                                  command.argv.data(), command.envp.data());
  posix_spawnattr_destroy(&attributes);
  if (spawned != 0) {
    // posix_spawn returns its error number instead of promising to set errno, which is what fail
    // reads.
    errno = spawned;
    fail("posix_spawn " ZORET_BINARY);
  }
  return child;
}

// Waits for the child; its status as RunResult gives it, and its peak memory.
int waitFor(pid_t child, long* peakMemoryKb = nullptr) {
  int status = 0;
  rusage usage{};
  while (wait4(child, &status, 0, &usage) < 0) {
    if (errno != EINTR) {
      fail("wait4");
    }
  }
  if (peakMemoryKb != nullptr) {
    *peakMemoryKb = usage.ru_maxrss;
  }
  if (WIFEXITED(status)) {
    return WEXITSTATUS(status);
  }
  if (WIFSIGNALED(status)) {
    // The shell's convention: a child killed by SIGKILL, signal 9, gives 137.
    return 128 + WTERMSIG(status);
  }
  return -1;
}

}  // namespace

RunResult runZoret(const std::vector<std::string>& args, std::string_view stdinText) {
  return runZoret(args, StandardStreams{}, stdinText);
}

RunResult runZoret(const std::vector<std::string>& args, const StandardStreams& streams,
                   std::string_view stdinText) {
  Command command(args, streams.environment, streams.before);
  Pipe input = makePipe();
  Pipe output = makePipe();
  Pipe errors = makePipe();
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (streams.inClosed) {
    posix_spawn_file_actions_addclose(&actions, STDIN_FILENO);
  } else if (streams.in) {
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, streams.in->c_str(), O_RDONLY, 0);
  } else {
    posix_spawn_file_actions_adddup2(&actions, input.read, STDIN_FILENO);
  }
  // The read end is gone before the child starts, so its first write to standard output already
  // meets a broken pipe.
  if (streams.outUnread) {
    closeEnd(output.read);
    posix_spawn_file_actions_adddup2(&actions, output.write, STDOUT_FILENO);
  } else if (streams.outClosed) {
    posix_spawn_file_actions_addclose(&actions, STDOUT_FILENO);
  } else if (streams.out) {
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, streams.out->c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
  } else {
    posix_spawn_file_actions_adddup2(&actions, output.write, STDOUT_FILENO);
  }
  posix_spawn_file_actions_adddup2(&actions, errors.write, STDERR_FILENO);
  pid_t child = 0;
  try {
    child = spawn(command, actions);
  } catch (...) {
    posix_spawn_file_actions_destroy(&actions);
    for (int* fd :
         {&input.read, &input.write, &output.read, &output.write, &errors.read, &errors.write}) {
      closeEnd(*fd);
    }
    throw;
  }
  posix_spawn_file_actions_destroy(&actions);
  closeEnd(input.read);
  // This process must give up its writing ends, or the reads in exchange would never reach end of
  // file. When the child's standard output is closed or goes to a file, this also ends that pipe
  // at once, and result.out stays empty.
  closeEnd(output.write);
  closeEnd(errors.write);

  // A program that stops reading its input must not kill the tests with SIGPIPE.
  std::signal(SIGPIPE, SIG_IGN);
  RunResult result;
  exchange(input.write, stdinText, output.read, result.out, errors.read, result.err);
  result.exitStatus = waitFor(child, &result.peakMemoryKb);
  return result;
}

RunningZoret::RunningZoret(const std::vector<std::string>& args, const std::string& outFile) {
  Command command(args);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outFile.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  try {
    pid_ = spawn(command, actions);
  } catch (...) {
    posix_spawn_file_actions_destroy(&actions);
    throw;
  }
  posix_spawn_file_actions_destroy(&actions);
}

RunningZoret::~RunningZoret() {
  // A child that was not waited for is killed and then reaped, so that no zombie is left. After
  // wait() there is nothing to do.
  if (pid_ > 0) {
    kill(pid_, SIGKILL);
    waitFor(pid_);
  }
}

void RunningZoret::signal(int number) const {
  kill(pid_, number);
}

int RunningZoret::wait() {
  const int status = waitFor(pid_);
  // The system may give a reaped process's number to another one, so the destructor must not use
  // it again.
  pid_ = -1;
  return status;
}

ScratchDir::ScratchDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "zoret-test-XXXXXX").string();
  // mkdtemp writes the chosen name over the six X's in the string itself, so path_ is taken from
  // it afterwards.
  if (mkdtemp(pattern.data()) == nullptr) {
    fail("mkdtemp");
  }
  path_ = pattern;
}

ScratchDir::~ScratchDir() {
  std::error_code ignored;
  // With an error_code a failed removal is not thrown, which in a destructor would end the test
  // program.
  std::filesystem::remove_all(path_, ignored);
}

namespace {

std::optional<std::string> variable(const char* name) {
  const char* value = std::getenv(name);
  // No value means unset, which restore must tell apart from set but empty. The text is copied
  // because a later setenv may change what getenv points to.
  return value == nullptr ? std::nullopt : std::optional<std::string>(value);
}

void restore(const char* name, const std::optional<std::string>& value) {
  if (value) {
    setenv(name, value->c_str(), 1);
  } else {
    unsetenv(name);
  }
}

}  // namespace

FreshStateFolders::FreshStateFolders()
    : config_(variable("XDG_CONFIG_HOME")), state_(variable("XDG_STATE_HOME")) {
  setenv("XDG_CONFIG_HOME", (folders_ / "config").c_str(), 1);
  setenv("XDG_STATE_HOME", (folders_ / "state").c_str(), 1);
}

FreshStateFolders::~FreshStateFolders() {
  restore("XDG_CONFIG_HOME", config_);
  restore("XDG_STATE_HOME", state_);
}

std::string readFile(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  // A file that cannot be opened reads as an empty string.
  return {std::istreambuf_iterator<char>(stream), {}};
}

}  // namespace zoret::testing
