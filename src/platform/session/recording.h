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
// or annotated by hand. A CR before a line's end is ignored.
std::string recordingHeader();
std::string recordingKeyLine(const std::string& key);
std::string recordingClockLine(double seconds);
// The whole file for `recording`: its clock readings first, then its keys.
std::string formatRecording(const Recording& recording);

// Reads a recording; nothing, with a one-line reason in `error`, when the text is not a recording
// of this version or one of its lines cannot be read.
std::optional<Recording> parseRecording(std::string_view text, std::string& error);

}  // namespace zoret::platform
