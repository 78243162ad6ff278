#pragma once

#include <string>

#include "platform/hosts/host.h"

namespace zoret::platform {

// The hint line over the ACTION CODES row: F5 shows the hint of the wait or hides the line shown.
// It stays while the game asks the same question, brought up to date, a pause included, and goes
// by itself when the game moves on to another question.
class HintLine {
 public:
  // The line shown, or "" when none is shown.
  const std::string& shown() const { return shown_; }

  // F5 at the wait whose words are `words`; returns whether the line changed.
  bool toggle(const WaitWords& words);
  // The words of the wait that begins now; returns whether the line changed.
  bool follow(const WaitWords& words);

 private:
  std::string shown_;
  QuestionId question_;
};

}  // namespace zoret::platform
