#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace zoret::platform {

// Thrown when a line of the words cannot be written; the run stops.
struct SpeechNotWritten {};

// The game's words as lines of text on a stream, for a screen reader or any program that reads
// along: each line is written whole and flushed at once, so nothing waits in a buffer while the
// game waits for the player.
class Speech {
 public:
  explicit Speech(std::ostream& out) : out_(out) {}

  // Writes each line and a newline after it; throws SpeechNotWritten when one cannot be written.
  void say(const std::vector<std::string>& lines);

 private:
  std::ostream& out_;
};

}  // namespace zoret::platform
