#pragma once

#include <functional>
#include <ostream>
#include <string_view>

#include "platform/hosts/forwarding_host.h"

namespace zoret::platform {

// Where a recording's lines go, one entry at a time (a RecordFile, or a string in a tool). A
// writer that cannot write an entry throws, which stops the game at once.
using EntryWriter = std::function<void(std::string_view entry)>;

// Passes everything on to another host and writes down, as a recording, every key the game takes
// and every clock reading it uses, each entry before the game goes on. The header line is
// written at once. A pause takes no key, so it is the other host's own, fast path and all.
class RecordingHost : public ForwardingHost {
 public:
  RecordingHost(Host& inner, EntryWriter write);
  // Writes to a stream, as a test or a tool keeps a recording in memory.
  RecordingHost(Host& inner, std::ostream& out)
      : RecordingHost(inner, [&out](std::string_view entry) { out << entry; }) {}

  std::optional<Key> takeKey() override;
  double secondsSinceMidnight() override;

 private:
  EntryWriter write_;
};

}  // namespace zoret::platform
