#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace zoret::platform {

class OutputLock;

// The game's words as lines of text on a stream, for a screen reader or any program that reads
// along: each line is written whole and flushed at once, so nothing waits in a buffer while the
// game waits for the player. Each is written while the output lock is held, so a signal that
// ends the program never cuts one in half.
class Speech {
 public:
  Speech(std::ostream& out, OutputLock& lock) : out_(out), lock_(lock) {}

  // Writes each line and a newline after it; a line that cannot be written throws
  // OutputNotWritten, which stops the run.
  void say(const std::vector<std::string>& lines);

 private:
  std::ostream& out_;
  OutputLock& lock_;
};

}  // namespace zoret::platform
