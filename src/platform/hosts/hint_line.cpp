#include "platform/hosts/hint_line.h"

#include <algorithm>
#include <utility>

namespace zoret::platform {

std::string weighingMark(int percent) {
  return "Weighing the choices: " + std::to_string(percent) + "%";
}

HintLine::Pressed HintLine::startWeighing(const WaitWords& words) {
  Pressed pressed;
  presses_ = 2;
  weighing_ = true;
  percent_ = 0;
  question_ = words.question;
  pressed.said = weighingMark(0);
  pressed.changed = pressed.said != shown_;
  pressed.weigh = true;
  shown_ = pressed.said;
  return pressed;
}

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
  // A press during the weighing is a key like any other: the host has stopped the weighing
  // before it comes here, and the press counts on from the second.
  weighing_ = false;
  presses_ = presses_ % 3 + 1;
  if (presses_ == 1 && !words.hint.empty()) {
    show(words.hint);
  } else if (presses_ == 2 && words.advice) {
    // The one place where the advisor is asked: only here, at the player's request.
    return startWeighing(words);
  } else {
    hide();
    // Where there is no hint, each press only hides what is shown.
    if (words.hint.empty()) {
      presses_ = 0;
    }
  }
  return pressed;
}

HintLine::Pressed HintLine::askAdvice(const WaitWords& words) {
  if (weighing_ || !words.advice) {
    return {};
  }
  return startWeighing(words);
}

HintLine::Pressed HintLine::progress(int percent) {
  Pressed pressed;
  percent = std::clamp(percent, 0, 100);
  if (!weighing_ || percent == percent_) {
    return pressed;
  }
  if (percent / 25 > percent_ / 25) {
    pressed.said = weighingMark(percent);
  }
  percent_ = percent;
  shown_ = weighingMark(percent);
  pressed.changed = true;
  return pressed;
}

HintLine::Pressed HintLine::weighed(std::string line) {
  Pressed pressed;
  if (!weighing_) {
    return pressed;
  }
  weighing_ = false;
  pressed.changed = line != shown_;
  pressed.said = line;
  shown_ = std::move(line);
  return pressed;
}

bool HintLine::stop() {
  if (!weighing_) {
    return false;
  }
  weighing_ = false;
  shown_.clear();
  return true;
}

bool HintLine::follow(const WaitWords& words) {
  bool changed = false;
  // Every question asked is a prompt of its own, where the presses count afresh.
  if (words.question != QuestionId{}) {
    presses_ = 0;
  }
  if (!shown_.empty() && words.question != QuestionId{} && words.question != question_) {
    shown_.clear();
    weighing_ = false;
    changed = true;
  }
  // The same question asked again keeps its hint line, brought up to date; a weighing's mark
  // stays until its line comes.
  if (!weighing_ && !shown_.empty() && !words.hint.empty() && words.hint != shown_) {
    shown_ = words.hint;
    changed = true;
  }
  return changed;
}

}  // namespace zoret::platform
