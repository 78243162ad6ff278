/*
 * Writes a batch of lines under one hold of the output lock, checking the stream after each flush.
 */
#include "platform/hosts/speech.h"

#include <cerrno>
#include <cstring>
#include <ostream>

#include "platform/session/output_file.h"

namespace zoret::platform {

void Speech::say(const std::vector<std::string>& lines) {
  const auto held = lock_.hold();
  for (const std::string& line : lines) {
    // Cleared so that an error left by an earlier call is not reported here.
    errno = 0;
    out_ << line << '\n' << std::flush;
    if (!out_) {
      const int failure = errno;
      throw OutputNotWritten{
          "cannot write the words on standard output" +
          (failure != 0 ? ": " + std::string(std::strerror(failure)) : std::string())};
    }
  }
}

}  // namespace zoret::platform
