#include "platform/hosts/headless_host.h"

#include <algorithm>
#include <cmath>

#include "platform/hosts/speech.h"
#include "platform/hosts/weighing_aside.h"

namespace zoret::platform {

HeadlessHost::HeadlessHost(KeyQueue keys, double clockSeconds)
    : keys_(std::move(keys)), clockSeconds_(clockSeconds) {}

// The advisor's weighing that F5 asks for runs to its end before the next key is looked at, so
// the same keys give the same game and the same lines.
void HeadlessHost::takeWindowKeys() {
  while (!keys_.empty() && !overlay_.passesToGame(keys_.front())) {
    keys_.pop();
    if (const auto weigh = overlay_.takeWeighing()) {
      sayWhatIsDue();
      Weighing weighing;
      weighing.threads = everyCore();
      overlay_.weighed(weigh(weighing));
    }
    sayWhatIsDue();
  }
}

// During a pause the window's keys at the front of the queue wait for the next key or line
// wait, where a player would press them; they are no key for the pause. A key for the game
// after them is waiting, as it was when they were taken at once: the keys are tried on a copy
// of the overlay, which also takes the keys that an open page swallows.
bool HeadlessHost::gameKeyBehindWindowKeys() const {
  if (keys_.empty()) {
    return false;
  }
  if (overlay_.wouldPass(keys_.front())) {
    return true;
  }
  Overlay trial = overlay_;
  return std::any_of(keys_.begin(), keys_.end(),
                     [&trial](const Key& key) { return trial.passesToGame(key); });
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
  if (kind_ == WaitKind::Pause) {
    return gameKeyBehindWindowKeys();
  }
  takeWindowKeys();
  return !keys_.empty();
}

std::optional<Key> HeadlessHost::takeKey() {
  if (keys_.empty() || (kind_ == WaitKind::Pause && !gameKeyBehindWindowKeys())) {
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
  kind_ = kind;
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
