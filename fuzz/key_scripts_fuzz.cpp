// The readers of typed-ahead keys on any text: --keys-text's escapes and the recordings. Each
// reads the text or refuses it with one line, and a recording that is read is written back as the
// same recording.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "app/command_line.h"
#include "platform/hosts/headless_host.h"
#include "platform/session/recording.h"

namespace {

bool oneLine(const std::string& message) {
  return !message.empty() && message.find('\n') == std::string::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  std::string error;
  if (const auto script = zoret::app::decodeKeysText(text, error)) {
    // Every key of the script is one byte, or NUL and a scan code.
    for (const zoret::platform::Key& key : zoret::platform::keysFromScript(*script)) {
      if (key.empty() || key.size() > 2 || (key.size() == 2 && key[0] != '\0')) {
        std::abort();
      }
    }
  } else if (!oneLine(error)) {
    std::abort();
  }

  error.clear();
  if (const auto recording = zoret::platform::parseRecording(text, error)) {
    std::string again;
    const auto reread =
        zoret::platform::parseRecording(zoret::platform::formatRecording(*recording), again);
    if (!reread || *reread != *recording) {
      std::abort();
    }
  } else if (!oneLine(error)) {
    std::abort();
  }
  return 0;
}
