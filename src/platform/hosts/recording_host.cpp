/*
 * Writes the header on construction, then an entry for each key or clock reading before returning
 * it, so a writer that throws keeps that value from the game.
 */
#include "platform/hosts/recording_host.h"

#include "platform/session/recording.h"

namespace zoret::platform {

RecordingHost::RecordingHost(Host& inner, EntryWriter write)
    : ForwardingHost(inner), write_(std::move(write)) {
  write_(recordingHeader());
}

std::optional<Key> RecordingHost::takeKey() {
  std::optional<Key> key = inner().takeKey();
  if (key) {
    write_(recordingKeyLine(*key));
  }
  return key;
}

double RecordingHost::secondsSinceMidnight() {
  const double seconds = inner().secondsSinceMidnight();
  write_(recordingClockLine(seconds));
  return seconds;
}

}  // namespace zoret::platform
