#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/session/key_queue.h"

namespace zoret::platform {

// A recorded session: every key the game took and every clock reading it used, each in the order
// the game asked for them. Played back, they give the same game, screen for screen.
struct Recording {
  KeyQueue keys;
  std::vector<double> clockReadings;

  friend bool operator==(const Recording&, const Recording&) = default;
};

// The version this program writes and reads.
inline constexpr int kRecordingVersion = 1;

// A recording is a text file, one entry a line:
//
//   zoret recording 1        the first line: what the file is, and the version of its layout
//   clock 45296.5            one reading of the clock, seconds since midnight (0 to below 86400)
//   key y                    one key, written as in --keys-text: \r Enter, \b Backspace,
//                            \e Escape, \t Tab, \n, \\ a backslash, \xHH any other byte; a
//                            special key is \x00 and its scan code, such as \x00\x3b
//
// Empty lines and lines starting with # are notes and are skipped, so a recording can be written
// or annotated by hand. A CR before a line's end is ignored. The program ends every entry with a
// newline, so a last line without one is an entry cut off as it was written (a full disk, a
// killed run): it is left out, and the recording plays up to the entry before it.
std::string recordingHeader();
std::string recordingKeyLine(const std::string& key);
std::string recordingClockLine(double seconds);
// The whole file for `recording`: its clock readings first, then its keys.
std::string formatRecording(const Recording& recording);

// The text up to the end of its last whole line, and whether a last line without its newline, a
// torn entry, was left out. The rule for every file the program writes entry by entry.
struct WholeLines {
  std::string_view text;
  bool torn = false;
};
WholeLines wholeLines(std::string_view text);

// Reads a recording; nothing, with a one-line reason in `error`, when the text is not a recording
// of this version or one of its whole lines cannot be read. A torn last line is left out
// unread; `torn`, when given, is then a one-line note that says so ("line 7, the last, ..."), and
// empty otherwise. A first line is a recording's header, torn or not.
std::optional<Recording> parseRecording(std::string_view text, std::string& error,
                                        std::string* torn = nullptr);

}  // namespace zoret::platform
