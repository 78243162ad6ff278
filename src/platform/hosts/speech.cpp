#include "platform/hosts/speech.h"

#include <ostream>

namespace zoret::platform {

void Speech::say(const std::vector<std::string>& lines) {
  for (const std::string& line : lines) {
    out_ << line << '\n' << std::flush;
    if (!out_) {
      throw SpeechNotWritten{};
    }
  }
}

}  // namespace zoret::platform
