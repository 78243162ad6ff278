/*
 * Turns a session into lines of text and reads such text back. The line builders each return one
 * entry with its newline, so a session can be written entry by entry or, through formatRecording,
 * in one go. parseRecording works the other way: wholeLines drops a torn tail, versionOf checks
 * the first line, and the remaining lines are sorted by prefix into the key and clock lists. Order
 * is kept within each list but not between them. The first whole line that cannot be read refuses
 * the entire text.
 */
#include "platform/session/recording.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

#include "platform/session/key_escapes.h"
#include "platform/session/number_parse.h"
#include "platform/session/text_lines.h"

namespace zoret::platform {

namespace {

// The blank at the end of each prefix is part of the match: a line of just "key" is neither a key
// nor a clock entry.
constexpr std::string_view kMagic = "zoret recording ";
constexpr std::string_view kKeyEntry = "key ";
constexpr std::string_view kClockEntry = "clock ";
// The bound itself is not allowed. The clock message in parseRecording spells the number out, so
// the two must change together.
constexpr double kSecondsPerDay = 86400.0;

void appendHex(std::string& out, unsigned char byte) {
  out += "\\x";
  out += hexDigitOf(byte >> 4);
  // The whole byte is passed, so hexDigitOf has to go by the low four bits: 0x3b gives 3 from the
  // shifted call and b from this one.
  out += hexDigitOf(byte);
}

// A newline has no case of its own and ends up in the hex form, so a key can never break its line
// in two.
void appendEscaped(std::string& out, unsigned char byte) {
  switch (byte) {
    case '\r':
      out += "\\r";
      return;
    case '\b':
      out += "\\b";
      return;
    case '\x1b':
      out += "\\e";
      return;
    case '\t':
      out += "\\t";
      return;
    case '\\':
      out += "\\\\";
      return;
    default:
      break;
  }
  // A blank is written as a byte too, so that no key hides at the end of a line.
  if (byte > ' ' && byte <= '~') {
    out += static_cast<char>(byte);
    return;
  }
  appendHex(out, byte);
}

// One key is one byte other than NUL, or NUL and a scan code.
bool isOneKey(const std::string& bytes) {
  // The single byte "y" passes, and so does NUL with a scan code; an empty string, a lone NUL and
  // "ab" do not.
  return (bytes.size() == 1 && bytes[0] != '\0') || (bytes.size() == 2 && bytes[0] == '\0');
}

// Seconds written as --clock takes them.
std::optional<double> clockValue(std::string_view text) {
  const std::optional<double> seconds = parseDecimal(text);
  // The test is written as a negated range so that a NaN, which fails every comparison, is refused
  // too.
  if (!seconds || !(*seconds >= 0.0 && *seconds < kSecondsPerDay)) {
    return std::nullopt;
  }
  return seconds;
}

// The version named by a first line that starts like a recording's, or nothing.
std::optional<int> versionOf(std::string_view firstLine) {
  if (!firstLine.starts_with(kMagic)) {
    return std::nullopt;
  }
  const std::string_view number = firstLine.substr(kMagic.size());
  // Written as the program writes it: digits, the first of them not 0.
  if (number.empty() || number[0] < '1' || number[0] > '9') {
    return std::nullopt;
  }
  int version = 0;
  // The whole rest of the line must be the number: "1x" stops before the x and is refused, and a
  // number too large for an int comes back as a failure.
  const auto [stop, failure] =
      std::from_chars(number.data(), number.data() + number.size(), version);
  if (failure != std::errc() || stop != number.data() + number.size()) {
    return std::nullopt;
  }
  return version;
}

}  // namespace

std::string recordingHeader() {
  return std::string(kMagic) + std::to_string(kRecordingVersion) + "\n";
}

std::string recordingKeyLine(const std::string& key) {
  std::string line(kKeyEntry);
  if (key.size() == 2 && key[0] == '\0') {
    // A special key: NUL and its scan code, both as numbers.
    appendHex(line, 0);
    // The scan code is written in hex even when it is a printable character: 0x3b becomes \x3b,
    // not a semicolon.
    appendHex(line, static_cast<unsigned char>(key[1]));
  } else {
    for (char c : key) {
      appendEscaped(line, static_cast<unsigned char>(c));
    }
  }
  return line + "\n";
}

std::string recordingClockLine(double seconds) {
  // The shortest of these that reads back as the same number; 17 digits always do.
  char number[64];
  for (int digits = 15; digits <= 17; ++digits) {
    std::snprintf(number, sizeof number, "%.*g", digits, seconds);
    // parseDecimal is also what reads the entry later, so the test is the real round trip. One
    // third fails at 15 digits and passes at 16; 45296.5 passes at once, as %g drops trailing
    // zeros.
    if (parseDecimal(number) == seconds) {
      break;
    }
  }
  return std::string(kClockEntry) + number + "\n";
}

std::string formatRecording(const Recording& recording) {
  std::string text = recordingHeader();
  for (double seconds : recording.clockReadings) {
    text += recordingClockLine(seconds);
  }
  for (const std::string& key : recording.keys) {
    text += recordingKeyLine(key);
  }
  return text;
}

WholeLines wholeLines(std::string_view text) {
  if (text.empty() || text.ends_with('\n')) {
    return {text, false};
  }
  // For "a\nb" the newline is at 1 and the first two characters are kept; text with no newline at
  // all gives an empty view marked torn. The view points into the caller's text and must not
  // outlive it.
  const std::size_t end = text.rfind('\n');
  return {end == std::string_view::npos ? std::string_view() : text.substr(0, end + 1), true};
}

std::optional<Recording> parseRecording(std::string_view text, std::string& error,
                                        std::string* torn) {
  Recording recording;
  if (torn != nullptr) {
    torn->clear();
  }
  const WholeLines whole = wholeLines(text);
  // When the only line is torn, the text is kept as it is, so that the header check below still
  // judges it and no note is made.
  if (whole.torn && !whole.text.empty()) {
    const auto newlines = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
    if (torn != nullptr) {
      *torn = "line " + std::to_string(newlines + 1) +
              ", the last, has no newline: an entry cut off as it was written, left out; the "
              "replay goes up to line " +
              std::to_string(newlines);
    }
    text = whole.text;
  }
  TextLines lines(text);
  while (const std::optional<std::string_view> next = lines.next()) {
    const std::string_view line = *next;
    const int lineNumber = lines.number();
    // The header must be the very first line; not even a note or an empty line may come before it.
    if (lineNumber == 1) {
      const std::optional<int> version = versionOf(line);
      if (!version) {
        error = "it is not a Zoret recording";
        return std::nullopt;
      }
      if (*version != kRecordingVersion) {
        error = "it is a Zoret recording of version " + std::to_string(*version) +
                ", and this zoret reads only version " + std::to_string(kRecordingVersion);
        return std::nullopt;
      }
      continue;
    }
    const std::string where = "line " + std::to_string(lineNumber) + ": ";
    if (line.empty() || line[0] == '#') {
      continue;
    }
    if (line.starts_with(kKeyEntry)) {
      std::string reason;
      const std::optional<std::string> bytes = unescapeKeys(line.substr(kKeyEntry.size()), reason);
      if (!bytes) {
        error = where + reason;
        return std::nullopt;
      }
      // Unescaping accepts any run of keys, so "key ab" gets this far and is refused here.
      if (!isOneKey(*bytes)) {
        error = where + "a key entry holds exactly one key";
        return std::nullopt;
      }
      recording.keys.push_back(*bytes);
    } else if (line.starts_with(kClockEntry)) {
      const std::optional<double> seconds = clockValue(line.substr(kClockEntry.size()));
      if (!seconds) {
        error = where + "a clock entry holds seconds from 0 to below 86400";
        return std::nullopt;
      }
      recording.clockReadings.push_back(*seconds);
    } else {
      error = where + "neither a key nor a clock entry";
      return std::nullopt;
    }
  }
  // No line was ever read, so the header check in the loop had no chance to refuse the text.
  if (lines.number() == 0) {
    error = "it is not a Zoret recording (it is empty)";
    return std::nullopt;
  }
  return recording;
}

}  // namespace zoret::platform
