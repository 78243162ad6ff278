#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/hosts/pace.h"
#include "platform/hosts/question.h"
#include "platform/screen/colour_label.h"
#include "platform/screen/overlay_picture.h"
#include "platform/screen/screen_map.h"

namespace zoret::platform {

// What the game is waiting for; a host that records frames records one at the start of each.
enum class WaitKind { Pause, Key, Blink, Line };

// Keys reach the game as text: the character typed, "\r" for Enter, "\b" for Backspace, "\x1b"
// for Escape, and a NUL followed by the PC scan code for other special keys.
using Key = std::string;

// Thrown by a host when the program has to end at once: the window was closed, or a scripted
// run needs a key that its script does not have. Whatever plays the game (the program's run, the
// page, the game runner) catches it and ends with its status.
struct ProgramEnd {
  int exitStatus = 0;
};

// How the advisor's weighing is run, by the host that shows its line: at once without a window,
// on threads apart from the game's in the window, in the page on the game's own thread with the
// browser's turn between playouts. The line is the same however it is run.
struct Weighing {
  // The threads its playouts may use.
  int threads = 1;
  // Set to stop it early: its line is then "".
  const std::atomic<bool>* stop = nullptr;
  // Raised by one for each playout played, for its progress mark.
  std::atomic<int>* played = nullptr;
  // Called between playouts on the thread that runs it, where that thread has other work (the
  // page's); empty elsewhere.
  std::function<void()> breathe{};
};

// The game told in words at one wait, for a player who cannot see the screen: what just
// happened, where things stand, and at the human's prompts the hint. The game hands them to a
// host that has a use for them as plain text, at the start of each wait.
struct WaitWords {
  std::vector<std::string> happened;
  std::vector<std::string> standing;
  std::string hint;  // "" where there is none
  QuestionId question;
  // The question in words, said again when a page over the game closes.
  std::string asked;
  // The advisor's line at this prompt, weighed only when the player asks for it (the second F5),
  // the way the Weighing says; without it, or where it gives "", there is none. It holds what it
  // weighs, so it may run on any thread, even as the game goes on.
  std::function<std::string(const Weighing&)> advice;
  // About how many playouts the weighing plays, for its progress mark.
  int advicePlayouts = 0;
};

class Speech;

struct WindowSize {
  int width = 0;
  int height = 0;
  friend bool operator==(const WindowSize&, const WindowSize&) = default;
};

// The window's settings as the player has left them: F2, F3, full screen, and the size of the
// window when it does not cover the screen.
struct WindowState {
  bool colourLetters = false;
  Pace pace = Pace::AsMade;
  bool fullscreen = false;
  std::optional<WindowSize> windowedSize;
};

// A reading of a steady clock: it only goes forward, counted from no particular moment.
using SteadyTime = std::chrono::steady_clock::time_point;

// What the game needs from the machine: a queue of keys, its waits, a clock and the pace of its
// pauses. The game talks to nothing else outside itself.
//
// Every hook is pure here and in WindowSide, so that ForwardingHost, which must pass on every
// one of them, fails to compile when a hook is added that it does not pass on. The defaults of
// a host at the end of the line are MachineHost's.
class KeysAndClock {
 public:
  virtual ~KeysAndClock() = default;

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
  // false lets the pause take its full way through beginWait, keyWaiting and waitForKey.
  virtual bool fastPause(std::chrono::milliseconds length) = 0;

  // The host's steady clock: real time in a window, the virtual time of the waits without one.
  // Whatever paces keys or waits in time (the autoplayer, a replay at the game's pace) reads it.
  virtual SteadyTime now() = 0;
  // The pace the player set for the game's pauses; whatever types for the player at the game's
  // pace (a replay, the autoplayer) keeps its beats to it.
  virtual Pace pace() = 0;
  // Seconds since midnight, for seeding the random numbers from the clock.
  virtual double secondsSinceMidnight() = 0;

 private:
  // The full way of a pause, when the fast path does not give it.
  void waitOutPause(std::chrono::milliseconds length);
};

// What the machine offers a window on the game: what the game hands it to show besides the
// screen, and where the words go. A host without a picture or a voice has no use for them.
class WindowSide {
 public:
  virtual ~WindowSide() = default;

  // Where a window finds the colour letters it shows over the cards when asked to.
  virtual void setColourLabelSource(ColourLabelSource source) = 0;
  // Where a window finds what the screen shows, to know what a tap on it names.
  virtual void setScreenMapSource(ScreenMapSource source) = 0;
  // What a tap types at each question, for a window to make a tap's keys.
  virtual void setQuestionTaps(QuestionTaps taps) = 0;
  // The words of the wait that begins next, to show or speak.
  virtual void tellWords(WaitWords words) = 0;
  // Where the words go as lines of text, besides what the host shows (nullptr: nowhere).
  virtual void speakTo(Speech* speech) = 0;

  // Asks `question` over the screen as it stands, as a page that only one of `answers` closes,
  // and gives the answer; ProgramEnd comes out when the window is closed meanwhile. Nothing
  // where there is no window to ask in.
  virtual std::optional<Key> ask(std::vector<std::string> question, std::vector<Key> answers) = 0;
  // The window's settings as the player leaves them; nothing where there is no window.
  virtual std::optional<WindowState> windowState() = 0;
  // The pages that F1 shows, given again when what they tell has changed (the record of games
  // gained a game). They are as many as before, so that F1 takes the same keys.
  virtual void setHelpPages(HelpPages pages) = 0;
  // The game is not being kept, for the reason `why`: the window says so in its title, and in
  // words with the next words it says.
  virtual void tellNotKept(std::string why) = 0;
};

// The machine, or a host that stands in front of it: both sides at once. The machine's own hosts
// (WindowCore for the window and the page, the headless run) derive from MachineHost, and every
// host that stands in front of another (the recording, the replay, the autoplayer, the narrator)
// from ForwardingHost.
class Host : public KeysAndClock, public WindowSide {};

// A host at the end of the line: the machine itself, or a test's stand-in for it. What it has no
// use for does nothing: a pause has no fast path, the pace is the game's own, and it neither
// shows nor speaks what a window would.
class MachineHost : public Host {
 public:
  bool fastPause(std::chrono::milliseconds length) override {
    (void)length;
    return false;
  }
  Pace pace() override { return Pace::AsMade; }
  void setColourLabelSource(ColourLabelSource source) override { (void)source; }
  void setScreenMapSource(ScreenMapSource source) override { (void)source; }
  void setQuestionTaps(QuestionTaps taps) override { (void)taps; }
  void tellWords(WaitWords words) override { (void)words; }
  void speakTo(Speech* speech) override { (void)speech; }
  std::optional<Key> ask(std::vector<std::string> question, std::vector<Key> answers) override {
    (void)question;
    (void)answers;
    return std::nullopt;
  }
  std::optional<WindowState> windowState() override { return std::nullopt; }
  void setHelpPages(HelpPages pages) override { (void)pages; }
  void tellNotKept(std::string why) override { (void)why; }
};

}  // namespace zoret::platform
