#include "platform/hosts/hint_line.h"

namespace zoret::platform {

HintLine::Pressed HintLine::press(const WaitWords& words) {
  Pressed pressed;
  const auto show = [&](std::string line) {
    pressed.changed = line != shown_;
    pressed.said = line;
    shown_ = std::move(line);
    question_ = words.question;
  };
  const auto hide = [&] {
    pressed.changed = !shown_.empty();
    shown_.clear();
  };
  presses_ = presses_ % 3 + 1;
  if (presses_ == 1 && !words.hint.empty()) {
    show(words.hint);
  } else if (presses_ == 2 && words.advice) {
    // The one place where the advisor is asked: only here, at the player's request.
    if (std::string advice = words.advice(); !advice.empty()) {
      show(std::move(advice));
    } else {
      hide();
    }
  } else {
    hide();
    // Where there is no hint, each press only hides what is shown.
    if (words.hint.empty()) {
      presses_ = 0;
    }
  }
  return pressed;
}

bool HintLine::follow(const WaitWords& words) {
  bool changed = false;
  // Every question asked is a prompt of its own, where the presses count afresh.
  if (words.question != QuestionId{}) {
    presses_ = 0;
  }
  if (!shown_.empty() && words.question != QuestionId{} && words.question != question_) {
    shown_.clear();
    changed = true;
  }
  // The same question asked again keeps its hint line, brought up to date.
  if (!shown_.empty() && !words.hint.empty() && words.hint != shown_) {
    shown_ = words.hint;
    changed = true;
  }
  return changed;
}

}  // namespace zoret::platform
