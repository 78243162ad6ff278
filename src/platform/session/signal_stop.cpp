#include "platform/session/signal_stop.h"

#include <pthread.h>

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
  try {
    watcher_ = std::thread([this] { watch(); });
  } catch (const std::system_error&) {
    pthread_sigmask(SIG_SETMASK, &before_, nullptr);
  }
}

SignalStop::~SignalStop() {
  if (watcher_.joinable()) {
    pthread_kill(watcher_.native_handle(), stopWatching());
    watcher_.join();
    // An ending signal that came after the watcher stopped is acted on here, at once.
    pthread_sigmask(SIG_SETMASK, &before_, nullptr);
  }
}

void SignalStop::watch() {
  int signal = 0;
  if (sigwait(&signals_, &signal) != 0 || signal == stopWatching()) {
    return;
  }
  // The lock is kept to the end, so that no new output begins.
  lock_.waitForOutput(kPatience);
  struct sigaction action {};
  action.sa_handler = SIG_DFL;
  sigemptyset(&action.sa_mask);
  sigaction(signal, &action, nullptr);
  sigset_t only;
  sigemptyset(&only);
  sigaddset(&only, signal);
  pthread_sigmask(SIG_UNBLOCK, &only, nullptr);
  raise(signal);
}

}  // namespace zoret::platform
