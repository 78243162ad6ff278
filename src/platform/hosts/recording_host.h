#pragma once

#include <functional>
#include <ostream>
#include <string_view>

#include "platform/hosts/host.h"

namespace zoret::platform {

// Where a recording's lines go, one entry at a time (a RecordFile, or a string in a tool). A
// writer that cannot write an entry throws, which stops the game at once.
using EntryWriter = std::function<void(std::string_view entry)>;

// Passes everything on to another host and writes down, as a recording, every key the game takes
// and every clock reading it uses, each entry before the game goes on. The header line is
// written at once.
class RecordingHost : public Host {
 public:
  RecordingHost(Host& inner, EntryWriter write);
  // Writes to a stream, as a test or a tool keeps a recording in memory.
  RecordingHost(Host& inner, std::ostream& out)
      : RecordingHost(inner, [&out](std::string_view entry) { out << entry; }) {}

  std::optional<Key> takeKey() override;
  bool keyWaiting() override { return inner_.keyWaiting(); }
  void beginWait(WaitKind kind, QuestionId question) override { inner_.beginWait(kind, question); }
  bool waitForKey(WaitKind kind, std::optional<std::chrono::milliseconds> timeout) override {
    return inner_.waitForKey(kind, timeout);
  }
  // A pause takes no key, so it is the other host's own, fast path and all.
  bool fastPause(std::chrono::milliseconds length) override { return inner_.fastPause(length); }
  SteadyTime now() override { return inner_.now(); }
  double secondsSinceMidnight() override;
  void setColourLabelSource(ColourLabelSource source) override {
    inner_.setColourLabelSource(std::move(source));
  }
  void setScreenMapSource(ScreenMapSource source) override {
    inner_.setScreenMapSource(std::move(source));
  }
  void setQuestionTaps(QuestionTaps taps) override { inner_.setQuestionTaps(std::move(taps)); }
  Pace pace() override { return inner_.pace(); }

 private:
  Host& inner_;
  EntryWriter write_;
};

}  // namespace zoret::platform
