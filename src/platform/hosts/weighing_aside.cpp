#include "platform/hosts/weighing_aside.h"

#include <algorithm>
#include <exception>
#include <utility>

namespace zoret::platform {

int everyCore() {
  return static_cast<int>(std::max(1U, std::thread::hardware_concurrency()));
}

void WeighingAside::start(std::function<std::string(const Weighing&)> weigh) {
  stop();
  stop_ = false;
  played_ = 0;
  done_ = false;
  line_.clear();
  thread_ = std::thread([this, weigh = std::move(weigh)] {
    // A weighing that fails (the memory for its playouts ran out) gives no line; the game goes on.
    try {
      line_ = weigh({.threads = everyCore(), .stop = &stop_, .played = &played_, .breathe = {}});
    } catch (const std::exception&) {
      line_.clear();
    }
    done_.store(true, std::memory_order_release);
  });
}

std::optional<std::string> WeighingAside::takeLine() {
  if (!thread_.joinable() || !done_.load(std::memory_order_acquire)) {
    return std::nullopt;
  }
  thread_.join();
  return std::move(line_);
}

void WeighingAside::stop() {
  if (thread_.joinable()) {
    stop_ = true;
    thread_.join();
  }
}

}  // namespace zoret::platform
