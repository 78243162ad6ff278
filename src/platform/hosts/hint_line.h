#pragma once

#include <string>

#include "platform/hosts/host.h"

namespace zoret::platform {

// The hint line over the ACTION CODES row. At each prompt, the first F5 shows and says the hint
// of the decision list, even when its line is shown already; the second shows and says the
// advisor's line, or hides the line where there is none; the third hides it, and a fourth begins
// again. The line stays while the game asks the same question, brought up to date, a pause
// included, and goes by itself when the game moves on to another question.
class HintLine {
 public:
  // The line shown, or "" when none is shown.
  const std::string& shown() const { return shown_; }

  // F5 at the wait whose words are `words`: the line to be said (nothing when none is), and
  // whether the line shown changed.
  struct Pressed {
    std::string said;
    bool changed = false;
  };
  Pressed press(const WaitWords& words);
  // The words of the wait that begins now; returns whether the line changed.
  bool follow(const WaitWords& words);

 private:
  std::string shown_;
  QuestionId question_;
  // The presses of F5 at the prompt asked last.
  int presses_ = 0;
};

}  // namespace zoret::platform
