/*
 * Rebuilds the line being typed by running the taken keys, then the waiting ones, through the same
 * editing rules.
 */
#include "platform/hosts/typed_line.h"

#include "platform/hosts/console.h"

namespace zoret::platform {

void TypedLine::waitBegun(WaitKind kind) {
  inLine_ = kind == WaitKind::Line;
  taken_.clear();
}

void TypedLine::keyTaken(const Key& key) {
  if (inLine_) {
    take(taken_, key);
  }
}

std::string TypedLine::text(const std::deque<Key>& waiting) const {
  if (!inLine_) {
    return {};
  }
  // A copy, so a waiting key is not counted twice once the game takes it: with 12 taken and 3
  // waiting this gives 123, and taken_ stays 12.
  std::string line = taken_;
  for (const Key& key : waiting) {
    take(line, key);
  }
  return line;
}

void TypedLine::take(std::string& line, const Key& key) {
  // Special keys are longer than one character, and the line input ignores them.
  if (key.size() != 1) {
    return;
  }
  const char c = key.front();
  if (c == '\r') {
    line.clear();
  } else if (c == '\b') {
    if (!line.empty()) {
      line.pop_back();
    }
  } else if (c >= ' ' && c <= '~' && line.size() < kLongestLine) {
    line += c;
  }
}

}  // namespace zoret::platform
