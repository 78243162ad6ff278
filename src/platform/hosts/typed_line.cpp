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

// The line input's own rules; a line that Enter ended is over, and the next key starts the next.
void TypedLine::take(std::string& line, const Key& key) {
  if (editLine(line, key) == LineEdit::Ended) {
    line.clear();
  }
}

}  // namespace zoret::platform
