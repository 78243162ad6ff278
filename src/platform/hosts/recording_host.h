#pragma once

#include <ostream>

#include "platform/hosts/host.h"

namespace zoret::platform {

// Passes everything on to another host and writes down, as a recording, every key the game takes
// and every clock reading it uses. The header line is written at once.
class RecordingHost : public Host {
 public:
  RecordingHost(Host& inner, std::ostream& out);

  std::optional<Key> takeKey() override;
  bool keyWaiting() override { return inner_.keyWaiting(); }
  void beginWait(WaitKind kind, Question question) override { inner_.beginWait(kind, question); }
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
  Pace pace() override { return inner_.pace(); }

 private:
  Host& inner_;
  std::ostream& out_;
};

}  // namespace zoret::platform
