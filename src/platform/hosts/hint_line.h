#pragma once

#include <string>

#include "platform/hosts/host.h"

namespace zoret::platform {

// The hint line over the ACTION CODES row. At each prompt, the first F5 shows and says the hint
// of the decision list, even when its line is shown already; the second asks the advisor, or
// hides the line where there is none; the third hides it, and a fourth begins again. The line
// stays while the game asks the same question, brought up to date, a pause included, and goes by
// itself when the game moves on to another question.
//
// The advisor's line takes a while to weigh: meanwhile the line shows how far the weighing has
// come, and the host that runs it hands over its line at the end, or stops it.
class HintLine {
 public:
  // The line shown, or "" when none is shown.
  const std::string& shown() const { return shown_; }

  // F5 at the wait whose words are `words`: the line to be said (nothing when none is), whether
  // the line shown changed, and whether the advisor's weighing is now due.
  struct Pressed {
    std::string said;
    bool changed = false;
    bool weigh = false;
  };
  Pressed press(const WaitWords& words);
  // The advisor asked for at once, as the second F5 asks it (the page's Advice button); nothing
  // happens while a weighing is under way.
  Pressed askAdvice(const WaitWords& words);
  // The words of the wait that begins now; returns whether the line changed.
  bool follow(const WaitWords& words);

  // Whether the weighing is due or under way, its mark shown.
  bool weighing() const { return weighing_; }
  // The share of the weighing done, 0 to 100: the mark shows it, and says it at each quarter.
  Pressed progress(int percent);
  // The weighing's line, shown and said; "" hides the mark.
  Pressed weighed(std::string line);
  // The weighing stopped before its end: the mark goes. Returns whether the line changed.
  bool stop();

 private:
  Pressed startWeighing(const WaitWords& words);

  std::string shown_;
  QuestionId question_;
  // The presses of F5 at the prompt asked last.
  int presses_ = 0;
  bool weighing_ = false;
  int percent_ = 0;
};

// The mark of a weighing that has come so far, as the hint line shows it.
std::string weighingMark(int percent);

}  // namespace zoret::platform
