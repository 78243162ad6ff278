#pragma once

#include <chrono>
#include <optional>
#include <string_view>

namespace zoret::platform {

// How fast the game's pauses run in real time. The pace changes only how long the player waits:
// the same keys give the same game, the same screens and the same recording at any pace.
enum class Pace {
  AsMade,  // every pause as long as the game makes it
  Quick,   // a quarter of each pause
  None,    // pauses end at once; the waits for a key still wait
};

// The pace after this one, as F3 and the page's Pace button go round them.
Pace nextPace(Pace pace);
// As the window's title and the help name it: "as made", "quick", "none".
std::string_view paceName(Pace pace);
// The pace of --pace: "made", "quick" or "none"; nothing for any other word.
std::optional<Pace> paceOfOption(std::string_view word);

// How many times faster than the game makes them the pauses run at a quick pace.
inline constexpr int kQuickSpeedUp = 4;

// A length of the game's own time (a pause, a beat of a replay or of the autoplayer) as it runs
// at this pace: the whole of it, a quarter, or nothing. Every pause of a game passes here, so it
// is inline.
constexpr std::chrono::milliseconds atPace(std::chrono::milliseconds length, Pace pace) {
  if (length.count() <= 0 || pace == Pace::None) {
    return std::chrono::milliseconds{0};
  }
  if (pace == Pace::Quick) {
    // Rounded up, so that a pause is never cut to nothing by the rounding alone.
    return std::chrono::milliseconds{(length.count() + kQuickSpeedUp - 1) / kQuickSpeedUp};
  }
  return length;
}

// One pause of the game as it runs in real time, at a pace that the player may change while it
// runs: what is left of it is counted in the game's own time, which real time spends at the rate
// of the pace. A pause half over at the pace as made, switched to quick, ends after a quarter of
// its other half.
class PauseAtPace {
 public:
  using Duration = std::chrono::nanoseconds;

  explicit PauseAtPace(Duration length);

  // Real time passed while the pause ran at this pace.
  void spend(Duration real, Pace pace);
  // The real time still to wait at this pace; nothing once the pause is over.
  Duration realTimeLeft(Pace pace) const;
  bool over(Pace pace) const { return realTimeLeft(pace).count() == 0; }

 private:
  Duration left_;
};

}  // namespace zoret::platform
