#pragma once

#include <signal.h>

#include <thread>

#include "platform/session/output_file.h"

namespace zoret::platform {

// While it lives, SIGINT, SIGTERM and SIGHUP end the program as they always do, by that signal,
// but only once the output under way is whole; after the signal no new output is begun. A signal
// that was ignored when it was made (nohup) stays ignored.
//
// It must be made before any other thread starts, which all then leave these signals to one
// thread of its own that waits for them. From the moment such a signal is pending, the output
// lock lets no new output begin. When that thread cannot be started, the signals act at once,
// as they do without it.
class SignalStop {
 public:
  explicit SignalStop(OutputLock& lock);
  ~SignalStop();
  SignalStop(const SignalStop&) = delete;
  SignalStop& operator=(const SignalStop&) = delete;

 private:
  void watch();

  OutputLock& lock_;
  sigset_t signals_{};
  sigset_t before_{};
  int arrived_ = -1;  // readable when one of the signals is pending
  std::thread watcher_;
};

}  // namespace zoret::platform
