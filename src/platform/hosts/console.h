#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include "platform/hosts/host.h"
#include "platform/screen/framebuffer.h"
#include "platform/screen/text_screen.h"

namespace zoret::platform {

// The longest line the line input accepts; further keys are ignored until Enter or Backspace.
inline constexpr std::size_t kLongestLine = 60;

// A marker that blinks while the game waits for a key: a box of the screen, both corners
// included, filled with `on` and `off` by turns, each for `phase`, and left filled with `off`.
struct BlinkingMarker {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  int on = 0;
  int off = 0;
  std::chrono::milliseconds phase{0};
};

// What a key does at the line input.
enum class LineEdit {
  Ignored,    // a special key, a key that types nothing, a key past the longest line, or
              // Backspace on an empty line
  Added,      // a printable character, now at the end of the line
  TakenBack,  // Backspace took the last character back
  Ended,      // Enter ends the line, which stays as it is
};

// The line input's editing rules, the one place they are kept: applies `key` to `line`. The
// console's line input echoes by them, and a window follows the line typed so far by them. Every
// key the line takes is one character; special keys are longer and ignored. Escape, Tab and the
// other control keys type nothing. Every key of every line passes here, so it is inline.
inline LineEdit editLine(std::string& line, const Key& key) {
  if (key.size() != 1) {
    return LineEdit::Ignored;
  }
  const char c = key.front();
  if (c == '\r') {
    return LineEdit::Ended;
  }
  if (c == '\b') {
    if (line.empty()) {
      return LineEdit::Ignored;
    }
    line.pop_back();
    return LineEdit::TakenBack;
  }
  if (c >= ' ' && c <= '~' && line.size() < kLongestLine) {
    line += c;
    return LineEdit::Added;
  }
  return LineEdit::Ignored;
}

// Everything the game draws on and reads from: the framebuffer, the text grid over it, and the
// host's keys and clock, with the waits and the line input built on them. The game sees only
// what it needs of the host; what a window is handed besides is no business of the game's.
class Console {
 public:
  Console(Framebuffer& framebuffer, KeysAndClock& host)
      : framebuffer_(framebuffer), text_(framebuffer), host_(host) {}

  Framebuffer& screen() { return framebuffer_; }
  TextScreen& text() { return text_; }
  KeysAndClock& host() { return host_; }

  // The next waiting key, or "" at once when none is waiting.
  Key pollKey();
  // Waits for one key and takes it. No echo. `question` tells the host what the key answers.
  Key waitKey(QuestionId question);
  // The same while `marker` blinks. A key already waiting returns at once and no marker is
  // drawn; the marker is always left erased.
  Key waitKeyBlinking(QuestionId question, const BlinkingMarker& marker);
  // Waits `seconds`, or less when a key is pressed; the key stays waiting.
  void pauseSeconds(int seconds) { host_.pause(std::chrono::seconds(seconds)); }

  // The line input: prints the prompt, then "? ", reads one line with echo ended by Enter and
  // moves the cursor to the start of the next line. A line that cannot be read as the number or
  // numbers asked for is answered with "Redo from start" on its own line and the prompt again.
  // `question` tells the host what the line answers.
  std::string inputText(std::string_view prompt, QuestionId question);
  float inputNumber(std::string_view prompt, QuestionId question);
  // n numbers separated by commas on one line.
  std::vector<float> inputNumbers(std::string_view prompt, int n, QuestionId question);

 private:
  std::string readLine(QuestionId question);
  void redoFromStart();

  Framebuffer& framebuffer_;
  TextScreen text_;
  KeysAndClock& host_;
};

}  // namespace zoret::platform
