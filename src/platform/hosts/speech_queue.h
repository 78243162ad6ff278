#pragma once

#include <string>
#include <vector>

namespace zoret::platform {

// The lines to be said, in the order they came, until whoever says them takes them, and the
// last lines said, to be said again.
class SpeechQueue {
 public:
  void add(const std::vector<std::string>& lines) {
    if (lines.empty()) {
      return;
    }
    lines_.insert(lines_.end(), lines.begin(), lines.end());
    last_ = lines;
  }
  // The lines added last, once more.
  void repeat() { lines_.insert(lines_.end(), last_.begin(), last_.end()); }
  // The lines added since the last call, in order.
  std::vector<std::string> take() {
    std::vector<std::string> taken;
    taken.swap(lines_);
    return taken;
  }

 private:
  std::vector<std::string> lines_;
  std::vector<std::string> last_;
};

}  // namespace zoret::platform
