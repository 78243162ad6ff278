#pragma once

#include <chrono>
#include <functional>
#include <string_view>
#include <vector>

#include "platform/hosts/host.h"
#include "platform/hosts/overlay.h"
#include "platform/session/key_queue.h"

namespace zoret::platform {

// Status with which a scripted run ends when the game needs a key the script does not have.
inline constexpr int kExitScriptUsedUp = 3;

// The host of a run without a window: every key of the script is waiting from the start, as if
// typed ahead, and the clock is virtual, so pauses and blink phases take no real time. The
// window's own keys (F1 with the help's page turns, F2, F3, F4 with the key that closes its page,
// F5, F6) are taken out as the window takes them, so a script gives the same game with a window
// or without one. Each waits for the next key wait or line wait, where a player would press it
// (an F5 typed ahead gives the hint at "Action:"): a pause neither takes it nor ends early by
// it, so the virtual clock reads as it did. With speech the words go to it as the window would
// show them.
class HeadlessHost final : public MachineHost {
 public:
  explicit HeadlessHost(KeyQueue keys = {}, double clockSeconds = 0.0);

  // Called at the start of every wait, before anything else; the frame recorder uses it.
  void setWaitObserver(std::function<void(WaitKind)> observer) { observer_ = std::move(observer); }
  // The question of the wait begun last; an observer reads it to know what is asked.
  QuestionId question() const { return question_; }
  // More keys at the end of the queue, as if typed ahead.
  void addKeys(const KeyQueue& keys) { keys_.append(keys); }
  // The help pages that F1 would show; their count decides how many keys the help takes.
  void setHelpPages(HelpPages pages) override { overlay_.setHelpPages(std::move(pages)); }
  const Overlay& overlay() const { return overlay_; }
  std::size_t keysLeft() const { return keys_.size(); }
  // Virtual time passed in pauses and blink phases.
  std::chrono::milliseconds elapsed() const { return elapsed_; }

  std::optional<Key> takeKey() override;
  bool keyWaiting() override;
  void beginWait(WaitKind kind, QuestionId question) override;
  bool waitForKey(WaitKind kind, std::optional<std::chrono::milliseconds> timeout) override;
  bool fastPause(std::chrono::milliseconds length) override;
  // The virtual time, from the start of the run.
  SteadyTime now() override { return SteadyTime{} + elapsed_; }
  // F3 in the keys sets it, as in the window. The virtual time is the game's own and keeps to no
  // pace, so that F3 never changes a clock reading, nor a game seeded from one.
  Pace pace() override { return overlay_.pace(); }
  double secondsSinceMidnight() override;
  void tellWords(WaitWords words) override;
  void speakTo(Speech* speech) override { speech_ = speech; }
  // Said with the next words, as the window says it.
  void tellNotKept(std::string why) override { overlay_.tellNotKept(why); }

 private:
  // Hands the keys at the front of the queue to the window's overlay until one is for the game.
  void takeWindowKeys();
  bool gameKeyBehindWindowKeys() const;
  void sayWhatIsDue();

  KeyQueue keys_;
  Overlay overlay_;
  double clockSeconds_;
  std::chrono::milliseconds elapsed_{0};
  QuestionId question_;
  WaitKind kind_ = WaitKind::Pause;
  std::function<void(WaitKind)> observer_;
  Speech* speech_ = nullptr;
};

}  // namespace zoret::platform
