/*
 * Announces a pause to the host even when no time or a waiting key ends it.
 */
#include "platform/hosts/host.h"

namespace zoret::platform {

void KeysAndClock::waitOutPause(std::chrono::milliseconds length) {
  beginWait(WaitKind::Pause, QuestionId{});
  if (length.count() <= 0 || keyWaiting()) {
    return;
  }
  waitForKey(WaitKind::Pause, length);
}

}  // namespace zoret::platform
