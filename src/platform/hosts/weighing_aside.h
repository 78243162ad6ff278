#pragma once

#include <atomic>
#include <functional>
#include <optional>
#include <string>
#include <thread>

#include "platform/hosts/host.h"

namespace zoret::platform {

// The machine's cores, at least one: the threads the advisor's weighing may use.
int everyCore();

// The advisor's weighing run on a thread apart from the game's, its playouts on every core, so
// that the window stays live meanwhile: the game's thread looks in on its progress and takes its
// line at the end, or stops it.
class WeighingAside {
 public:
  WeighingAside() = default;
  WeighingAside(const WeighingAside&) = delete;
  WeighingAside& operator=(const WeighingAside&) = delete;
  ~WeighingAside() { stop(); }

  // Starts `weigh`, after stopping one under way.
  void start(std::function<std::string(const Weighing&)> weigh);
  // Whether a weighing was started and its line not yet taken.
  bool running() const { return thread_.joinable(); }
  int played() const { return played_.load(std::memory_order_relaxed); }
  // The line once the weighing has ended, taken once; nothing before.
  std::optional<std::string> takeLine();
  // Stops the weighing under way and waits for its thread, which sees the stop at its next
  // playout; its line is dropped.
  void stop();

 private:
  std::thread thread_;
  std::atomic<bool> stop_{false};
  std::atomic<int> played_{0};
  std::atomic<bool> done_{false};
  std::string line_;
};

}  // namespace zoret::platform
