#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/hosts/host.h"

namespace zoret::platform {

// A host that stands in front of another and passes every hook on to it: a host built on it
// names only what it changes, and calls the hook here (or the host behind it) for the rest.
// The words and the speech reach the machine through it like everything else.
class ForwardingHost : public Host {
 public:
  explicit ForwardingHost(Host& inner) : inner_(inner) {}

  std::optional<Key> takeKey() override { return inner_.takeKey(); }
  bool keyWaiting() override { return inner_.keyWaiting(); }
  void beginWait(WaitKind kind, QuestionId question) override { inner_.beginWait(kind, question); }
  bool waitForKey(WaitKind kind, std::optional<std::chrono::milliseconds> timeout) override {
    return inner_.waitForKey(kind, timeout);
  }
  bool fastPause(std::chrono::milliseconds length) override { return inner_.fastPause(length); }
  SteadyTime now() override { return inner_.now(); }
  Pace pace() override { return inner_.pace(); }
  double secondsSinceMidnight() override { return inner_.secondsSinceMidnight(); }

  void setColourLabelSource(ColourLabelSource source) override {
    inner_.setColourLabelSource(std::move(source));
  }
  void setScreenMapSource(ScreenMapSource source) override {
    inner_.setScreenMapSource(std::move(source));
  }
  void setQuestionTaps(QuestionTaps taps) override { inner_.setQuestionTaps(std::move(taps)); }
  void tellWords(WaitWords words) override { inner_.tellWords(std::move(words)); }
  void speakTo(Speech* speech) override { inner_.speakTo(speech); }
  std::optional<Key> ask(std::vector<std::string> question, std::vector<Key> answers) override {
    return inner_.ask(std::move(question), std::move(answers));
  }
  std::optional<WindowState> windowState() override { return inner_.windowState(); }
  void setHelpPages(HelpPages pages) override { inner_.setHelpPages(std::move(pages)); }
  void tellNotKept(std::string why) override { inner_.tellNotKept(std::move(why)); }

 protected:
  // The host it stands in front of.
  Host& inner() { return inner_; }
  const Host& inner() const { return inner_; }

 private:
  Host& inner_;
};

// Every hook of Host is pure, so a hook added there and not passed on here leaves this class
// abstract, and the build stops at this line.
static_assert(!std::is_abstract_v<ForwardingHost>,
              "ForwardingHost must pass on every hook of Host");

}  // namespace zoret::platform
