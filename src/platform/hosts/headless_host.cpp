#include "platform/hosts/headless_host.h"

#include <cmath>

#include "platform/hosts/speech.h"

namespace zoret::platform {

HeadlessHost::HeadlessHost(KeyQueue keys, double clockSeconds)
    : keys_(std::move(keys)), clockSeconds_(clockSeconds) {}

void HeadlessHost::takeWindowKeys() {
  while (!keys_.empty() && !overlay_.passesToGame(keys_.front())) {
    keys_.pop();
    sayWhatIsDue();
  }
}

void HeadlessHost::tellWords(WaitWords words) {
  overlay_.setWords(std::move(words));
  sayWhatIsDue();
}

void HeadlessHost::sayWhatIsDue() {
  std::vector<std::string> lines = overlay_.takeSaid();
  if (speech_ != nullptr && !lines.empty()) {
    speech_->say(lines);
  }
}

// An empty queue, the most common by far, holds no window keys to hand over.
bool HeadlessHost::keyWaiting() {
  if (keys_.empty()) {
    return false;
  }
  takeWindowKeys();
  return !keys_.empty();
}

std::optional<Key> HeadlessHost::takeKey() {
  if (keys_.empty()) {
    return std::nullopt;
  }
  takeWindowKeys();
  if (keys_.empty()) {
    return std::nullopt;
  }
  Key key = keys_.front();
  keys_.pop();
  return key;
}

void HeadlessHost::beginWait(WaitKind kind, QuestionId question) {
  question_ = question;
  if (observer_) {
    observer_(kind);
  }
}

bool HeadlessHost::waitForKey(WaitKind kind, std::optional<std::chrono::milliseconds> timeout) {
  if (keyWaiting()) {
    return true;
  }
  if (kind == WaitKind::Pause && timeout) {
    elapsed_ += *timeout;
    return false;
  }
  throw ProgramEnd{kExitScriptUsedUp};
}

// Most pauses have nothing watching the waits and no key typed ahead: they are virtual time
// passing, and nothing more. The others take the full way, so that the observer sees the wait and
// a key typed ahead ends it.
bool HeadlessHost::fastPause(std::chrono::milliseconds length) {
  if (observer_ || !keys_.empty()) {
    return false;
  }
  question_ = QuestionId{};
  if (length.count() > 0) {
    elapsed_ += length;
  }
  return true;
}

double HeadlessHost::secondsSinceMidnight() {
  // Mended: a long run that passes midnight reads the clock of the new day, as a real clock does,
  // never seconds beyond a day.
  return std::fmod(clockSeconds_ + static_cast<double>(elapsed_.count()) / 1000.0, 86400.0);
}

}  // namespace zoret::platform
