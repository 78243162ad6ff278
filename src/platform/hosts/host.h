#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/hosts/pace.h"
#include "platform/screen/colour_label.h"
#include "platform/screen/screen_map.h"

namespace zoret::platform {

// What the game is waiting for; a host that records frames records one at the start of each.
enum class WaitKind { Pause, Key, Blink, Line };

// Which question a wait asks, by the number the game gives it, so that a host (the autoplayer, a
// test) can answer it without reading the screen; the host knows no more of it than the number.
// Number 0 asks nothing: a pause.
struct QuestionId {
  std::uint8_t number = 0;
  friend bool operator==(QuestionId, QuestionId) = default;
};

// What a tap on the screen types at a question: nothing; the letter of an action code; a hand
// card's slot number, after a comma when the line so far ends in a digit (SlotNumbers) or alone
// (SlotNumber); the position of a card of the PLAY pane; a blank, in the PLAY pane.
enum class TapTypes { Nothing, ActionCode, SlotNumbers, SlotNumber, PlayPosition, Blank };
// What a tap types at each question, by its number; a number past its end types nothing.
using QuestionTaps = std::vector<TapTypes>;

// Keys reach the game as text: the character typed, "\r" for Enter, "\b" for Backspace, "\x1b"
// for Escape, and a NUL followed by the PC scan code for other special keys.
using Key = std::string;

// Thrown by a host when the program has to end at once: the window was closed, or a scripted
// run needs a key that its script does not have. main() catches it.
struct ProgramEnd {
  int exitStatus = 0;
};

// The game told in words at one wait, for a player who cannot see the screen: what just
// happened, where things stand, and at the human's prompts the hint. The game hands them to a
// host that has a use for them as plain text, at the start of each wait.
struct WaitWords {
  std::vector<std::string> happened;
  std::vector<std::string> standing;
  std::string hint;  // "" where there is none
  QuestionId question;
  friend bool operator==(const WaitWords&, const WaitWords&) = default;
};

class Speech;

// A reading of a steady clock: it only goes forward, counted from no particular moment.
using SteadyTime = std::chrono::steady_clock::time_point;

// The machine as the game sees it: a queue of keys and a clock. The SDL window and the headless
// runner implement it; the game never talks to anything else outside itself.
class Host {
 public:
  virtual ~Host() = default;

  // The next waiting key, taken from the queue, or nothing at once when none is waiting.
  virtual std::optional<Key> takeKey() = 0;
  // Whether a key is waiting, without taking it.
  virtual bool keyWaiting() = 0;
  // The game begins a wait of this kind (a pause, a key, a blinking key wait, a line input)
  // that asks `question`.
  virtual void beginWait(WaitKind kind, QuestionId question) = 0;
  // Sleeps until a key is waiting or `timeout` has passed (without a timeout, until a key);
  // the key is not taken. Returns whether a key is waiting. The screen is brought up to date
  // first. For a Pause the timeout is the pause's end; for other kinds the game needs a key,
  // and the timeout only paces something like a blinking marker.
  virtual bool waitForKey(WaitKind kind, std::optional<std::chrono::milliseconds> timeout) = 0;

  // One of the game's pauses, `length` long (none at all for 0 or less): a key that is waiting,
  // or that comes meanwhile, ends it early and is left for the game. It is a Pause wait begun
  // and waited out, the same way on every host; only the fast path is the host's own.
  void pause(std::chrono::milliseconds length) {
    if (!fastPause(length)) {
      waitOutPause(length);
    }
  }
  // The fast path of a pause: a host that can give the whole effect of the pause without the
  // wait (nothing watches its waits and no key is typed ahead, say) does so and returns true;
  // false lets the pause take its full way through beginWait, keyWaiting and waitForKey. A host
  // that stands in front of another passes the call on, unless it changes what a pause does.
  virtual bool fastPause(std::chrono::milliseconds length) {
    (void)length;
    return false;
  }

  // The host's steady clock: real time in a window, the virtual time of the waits without one.
  // Whatever paces keys or waits in time (the autoplayer, a replay at the game's pace) reads it.
  virtual SteadyTime now() = 0;
  // The pace the player set for the game's pauses; whatever types for the player at the game's
  // pace (a replay, the autoplayer) keeps its beats to it. A host that stands in front of another
  // passes it on.
  virtual Pace pace() { return Pace::AsMade; }
  // Seconds since midnight, for seeding the random numbers from the clock.
  virtual double secondsSinceMidnight() = 0;
  // Where a window finds the colour letters it shows over the cards when asked to; a host
  // without a picture has no use for them.
  virtual void setColourLabelSource(ColourLabelSource source) { (void)source; }
  // Where a window finds what the screen shows, to know what a tap on it names; a host without
  // a picture has no use for it.
  virtual void setScreenMapSource(ScreenMapSource source) { (void)source; }
  // What a tap types at each question, for a window to make a tap's keys; a host without a
  // picture has no use for it.
  virtual void setQuestionTaps(QuestionTaps taps) { (void)taps; }
  // The words of the wait that begins next; a host that neither shows nor speaks them ignores
  // them.
  virtual void tellWords(WaitWords words) { (void)words; }
  // Where the words go as lines of text, besides what the host shows (nullptr: nowhere).
  virtual void speakTo(Speech* speech) { (void)speech; }

 private:
  // The full way of a pause, when the fast path does not give it.
  void waitOutPause(std::chrono::milliseconds length);
};

}  // namespace zoret::platform
