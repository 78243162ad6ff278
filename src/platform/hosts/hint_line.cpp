#include "platform/hosts/hint_line.h"

namespace zoret::platform {

bool HintLine::toggle(const WaitWords& words) {
  if (!shown_.empty()) {
    shown_.clear();
    return true;
  }
  if (words.hint.empty()) {
    return false;
  }
  shown_ = words.hint;
  question_ = words.question;
  return true;
}

bool HintLine::follow(const WaitWords& words) {
  bool changed = false;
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
