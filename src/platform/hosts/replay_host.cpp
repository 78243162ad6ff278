#include "platform/hosts/replay_host.h"

namespace zoret::platform {

namespace {

using std::chrono::milliseconds;

// The beats of a replay at the game's pace: long enough to read the question, short enough not
// to bore. A line is typed one key after another.
constexpr milliseconds kKeyBeat{700};
constexpr milliseconds kBlinkBeat{1200};
constexpr milliseconds kLineBeat{400};
constexpr milliseconds kTypingBeat{120};

milliseconds beatBefore(WaitKind kind) {
  switch (kind) {
    case WaitKind::Key:
      return kKeyBeat;
    case WaitKind::Blink:
      return kBlinkBeat;
    case WaitKind::Line:
      return kLineBeat;
    case WaitKind::Pause:
      break;
  }
  return milliseconds{0};
}

}  // namespace

ReplayHost::ReplayHost(Host& inner, Recording recording, ReplayPace pace,
                       ClockAfterReplay clockAfter)
    : ForwardingHost(inner),
      keys_(std::move(recording.keys)),
      clockReadings_(recording.clockReadings.begin(), recording.clockReadings.end()),
      pace_(pace),
      clockAfter_(clockAfter) {}

void ReplayHost::dropInnerKeys() {
  while (inner().takeKey()) {
  }
}

std::optional<Key> ReplayHost::takeKey() {
  if (!playing()) {
    return inner().takeKey();
  }
  if (pace_ == ReplayPace::Game) {
    dropInnerKeys();
    if (inner().now() < keyDue_) {
      return std::nullopt;
    }
    keyDue_ = inner().now() + atPace(kTypingBeat, inner().pace());
  }
  Key key = keys_.front();
  keys_.pop();
  return key;
}

bool ReplayHost::keyWaiting() {
  if (!playing()) {
    return inner().keyWaiting();
  }
  if (pace_ == ReplayPace::Instant) {
    return true;
  }
  dropInnerKeys();
  // Deliberate: at the game's pace no recorded key is waiting while the game pauses, so every
  // pause runs its full length, as the player saw it the first time or longer. The game takes
  // the same keys in the same order either way.
  return false;
}

void ReplayHost::beginWait(WaitKind kind, QuestionId question) {
  inner().beginWait(kind, question);
  if (playing() && pace_ == ReplayPace::Game && kind != WaitKind::Pause) {
    keyDue_ = inner().now() + atPace(beatBefore(kind), inner().pace());
  }
}

void ReplayHost::sleepUntil(WaitKind kind, SteadyTime until) {
  while (true) {
    const auto left = std::chrono::ceil<milliseconds>(until - inner().now());
    if (left <= milliseconds{0}) {
      return;
    }
    inner().waitForKey(kind, left);
    dropInnerKeys();
  }
}

bool ReplayHost::waitForKey(WaitKind kind, std::optional<milliseconds> timeout) {
  if (!playing()) {
    return inner().waitForKey(kind, timeout);
  }
  if (pace_ == ReplayPace::Instant) {
    return true;
  }
  const SteadyTime now = inner().now();
  if (kind == WaitKind::Pause) {
    // The pause as long as the pace makes it; the other host, asked to wait out what is left of
    // it a piece at a time, keeps to that end.
    sleepUntil(kind, now + atPace(timeout.value_or(milliseconds{0}), inner().pace()));
    return false;
  }
  if (timeout && now + *timeout < keyDue_) {
    sleepUntil(kind, now + *timeout);
    return false;
  }
  sleepUntil(kind, keyDue_);
  return true;
}

// While the recording plays, its keys change what a pause does: played at once they are all
// waiting and end it, and at the game's pace none is waiting, so that it runs its full length.
// Once it has played out, a pause is the other host's own.
bool ReplayHost::fastPause(milliseconds length) {
  return !playing() && inner().fastPause(length);
}

double ReplayHost::secondsSinceMidnight() {
  if (clockReadings_.empty()) {
    if (clockAfter_ == ClockAfterReplay::Refused) {
      throw ClockReadingsUsedUp{};
    }
    return inner().secondsSinceMidnight();
  }
  const double seconds = clockReadings_.front();
  clockReadings_.pop_front();
  return seconds;
}

}  // namespace zoret::platform
