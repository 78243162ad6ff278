#include "platform/hosts/recording_host.h"

#include "platform/session/recording.h"

namespace zoret::platform {

RecordingHost::RecordingHost(Host& inner, std::ostream& out) : inner_(inner), out_(out) {
  out_ << recordingHeader();
}

std::optional<Key> RecordingHost::takeKey() {
  std::optional<Key> key = inner_.takeKey();
  if (key) {
    out_ << recordingKeyLine(*key);
  }
  return key;
}

double RecordingHost::secondsSinceMidnight() {
  const double seconds = inner_.secondsSinceMidnight();
  out_ << recordingClockLine(seconds);
  return seconds;
}

}  // namespace zoret::platform
