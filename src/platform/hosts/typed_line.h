#pragma once

#include <deque>
#include <string>

#include "platform/hosts/host.h"

namespace zoret::platform {

// The line typed so far at the game's line input, as a window knows it from the keys it passes
// on: those the game has taken since the line's wait began, then those still waiting, typed
// ahead. Each counts as the line input takes it: a printable key adds to the line, Backspace
// takes one back, Enter ends it and any later key starts the next line.
class TypedLine {
 public:
  // A wait begins; only a line input has a line.
  void waitBegun(WaitKind kind);
  // The game took this key.
  void keyTaken(const Key& key);
  // The line with the waiting keys taken as well; empty at any wait but a line input.
  std::string text(const std::deque<Key>& waiting) const;

 private:
  static void take(std::string& line, const Key& key);

  bool inLine_ = false;
  std::string taken_;
};

}  // namespace zoret::platform
