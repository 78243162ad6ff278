// The readers of typed-ahead keys on any text: a key file's bytes, --keys-text's escapes and the
// recordings. Each reads the text or refuses it with one line; the keys of a script that is read
// are written to a recording that reads back as the same keys, and a recording that is read is
// written back as the same recording.
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "app/command_line.h"
#include "platform/session/key_queue.h"
#include "platform/session/recording.h"

namespace {

bool oneLine(const std::string& message) {
  return !message.empty() && message.find('\n') == std::string::npos;
}

// A script's keys, as --keys or --keys-text gives them, go through a recording and come back.
void checkScript(std::string script) {
  std::string error;
  const std::optional<zoret::platform::KeyQueue> keys =
      zoret::platform::KeyQueue::fromScript(std::move(script), error);
  if (!keys) {
    if (!oneLine(error)) {
      std::abort();
    }
    return;
  }
  zoret::platform::Recording recording;
  recording.keys = *keys;
  const auto reread =
      zoret::platform::parseRecording(zoret::platform::formatRecording(recording), error);
  if (!reread || reread->keys.keys() != keys->keys()) {
    std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  checkScript(std::string(text));
  std::string error;
  if (const auto script = zoret::app::decodeKeysText(text, error)) {
    checkScript(*script);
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
