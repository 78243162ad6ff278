#pragma once

#include <string>
#include <vector>

namespace zoret::platform {

// The lines to be said, in the order they came, until whoever says them takes them.
class SpeechQueue {
 public:
  void add(const std::vector<std::string>& lines) {
    lines_.insert(lines_.end(), lines.begin(), lines.end());
  }
  // The lines added since the last call, in order.
  std::vector<std::string> take() {
    std::vector<std::string> taken;
    taken.swap(lines_);
    return taken;
  }

 private:
  std::vector<std::string> lines_;
};

}  // namespace zoret::platform
