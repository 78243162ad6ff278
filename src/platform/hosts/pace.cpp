/*
 * Steps through, names and parses the paces, and runs down one pause whose remainder is kept in
 * game time, so the pace may change between calls.
 */
#include "platform/hosts/pace.h"

#include <algorithm>

namespace zoret::platform {

Pace nextPace(Pace pace) {
  switch (pace) {
    case Pace::AsMade:
      return Pace::Quick;
    case Pace::Quick:
      return Pace::None;
    case Pace::None:
      break;
  }
  return Pace::AsMade;
}

std::string_view paceName(Pace pace) {
  switch (pace) {
    case Pace::AsMade:
      return "as made";
    case Pace::Quick:
      return "quick";
    case Pace::None:
      break;
  }
  return "none";
}

std::optional<Pace> paceOfOption(std::string_view word) {
  if (word == "made") {
    return Pace::AsMade;
  }
  if (word == "quick") {
    return Pace::Quick;
  }
  if (word == "none") {
    return Pace::None;
  }
  return std::nullopt;
}

PauseAtPace::PauseAtPace(Duration length) : left_(std::max(length, Duration{0})) {}

void PauseAtPace::spend(Duration real, Pace pace) {
  if (real.count() <= 0) {
    return;
  }
  switch (pace) {
    case Pace::AsMade:
      left_ -= std::min(left_, real);
      return;
    case Pace::Quick:
      // 100 ms of real time use up 400 ms of the pause here; the cap at what is left keeps the
      // remainder from going below zero.
      left_ -= std::min(left_, real * kQuickSpeedUp);
      return;
    case Pace::None:
      break;
  }
  left_ = Duration{0};
}

PauseAtPace::Duration PauseAtPace::realTimeLeft(Pace pace) const {
  switch (pace) {
    case Pace::AsMade:
      return left_;
    case Pace::Quick:
      // Rounded up, so 5 ns left still gives 2 ns to wait, and the pause is over only when nothing
      // is left.
      return Duration{(left_.count() + kQuickSpeedUp - 1) / kQuickSpeedUp};
    case Pace::None:
      break;
  }
  return Duration{0};
}

}  // namespace zoret::platform
