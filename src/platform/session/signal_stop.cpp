#include "platform/session/signal_stop.h"

#include <poll.h>
#include <pthread.h>
#include <sys/signalfd.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <system_error>

namespace zoret::platform {

namespace {

constexpr int kEndingSignals[] = {SIGINT, SIGTERM, SIGHUP};

// Sent by the destructor to the watching thread alone, to end it; a real-time signal, so that
// it is never merged with a signal from outside.
int stopWatching() {
  return SIGRTMIN;
}

// How long an ending signal waits for the output under way.
constexpr std::chrono::seconds kPatience{10};

bool ignored(int signal) {
  struct sigaction action {};
  return sigaction(signal, nullptr, &action) == 0 && action.sa_handler == SIG_IGN;
}

}  // namespace

SignalStop::SignalStop(OutputLock& lock) : lock_(lock) {
  sigemptyset(&signals_);
  for (const int signal : kEndingSignals) {
    if (!ignored(signal)) {
      sigaddset(&signals_, signal);
    }
  }
  sigaddset(&signals_, stopWatching());
  pthread_sigmask(SIG_BLOCK, &signals_, &before_);
  // The watcher is woken by a signal without taking it, so that it stays pending, and seen by
  // the output lock, until the watcher acts on it.
  arrived_ = signalfd(-1, &signals_, SFD_CLOEXEC);
  if (arrived_ < 0) {
    pthread_sigmask(SIG_SETMASK, &before_, nullptr);
    return;
  }
  lock_.watchFor(&signals_);
  try {
    watcher_ = std::thread([this] { watch(); });
  } catch (const std::system_error&) {
    lock_.watchFor(nullptr);
    pthread_sigmask(SIG_SETMASK, &before_, nullptr);
  }
}

SignalStop::~SignalStop() {
  if (watcher_.joinable()) {
    pthread_kill(watcher_.native_handle(), stopWatching());
    watcher_.join();
    lock_.watchFor(nullptr);
    // An ending signal that came after the watcher stopped is acted on here, at once.
    pthread_sigmask(SIG_SETMASK, &before_, nullptr);
  }
  if (arrived_ >= 0) {
    close(arrived_);
  }
}

void SignalStop::watch() {
  int signal = 0;
  while (signal == 0) {
    pollfd arrival{.fd = arrived_, .events = POLLIN, .revents = 0};
    if (poll(&arrival, 1, -1) < 0 && errno != EINTR) {
      return;
    }
    sigset_t pending;
    sigpending(&pending);
    for (const int ending : kEndingSignals) {
      if (sigismember(&signals_, ending) == 1 && sigismember(&pending, ending) == 1) {
        signal = ending;
        break;
      }
    }
    // Told to stop, with no ending signal come meanwhile.
    if (signal == 0 && sigismember(&pending, stopWatching()) == 1) {
      return;
    }
  }
  lock_.stop();
  // The lock is kept to the end, so that no new output begins.
  if (!lock_.waitForOutput(kPatience)) {
    // An output that does not end within the patience (a pipe nobody reads) is given up on:
    // the signal ends the program all the same, and that output is left as far as it got.
  }
  struct sigaction action {};
  action.sa_handler = SIG_DFL;
  sigemptyset(&action.sa_mask);
  sigaction(signal, &action, nullptr);
  sigset_t only;
  sigemptyset(&only);
  sigaddset(&only, signal);
  // The pending signal is delivered as it is unblocked; raised again in case it was taken.
  pthread_sigmask(SIG_UNBLOCK, &only, nullptr);
  raise(signal);
}

}  // namespace zoret::platform
