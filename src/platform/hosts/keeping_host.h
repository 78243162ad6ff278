#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "platform/hosts/forwarding_host.h"
#include "platform/screen/framebuffer.h"

namespace zoret::platform {

// Where the entries of a kept game go. The keeper makes its file when the first entry comes,
// and a failure there never stops the game, so nothing is thrown back.
class KeptGameSink {
 public:
  virtual ~KeptGameSink() = default;
  // One key the game took, as a recording's entry.
  virtual void keyEntry(std::string_view entry) = 0;
  // A clock reading, or the note of the screen at the wait after a key.
  virtual void otherEntry(std::string_view entry) = 0;
};

// Thrown when a kept game carried on does not reach the screen it was left at: the recording
// was made by another version of the program, or changed by hand.
struct KeptGameStrayed {};

// The note of a kept game that holds the screen at the first wait after a key:
// "# screen 0123456789abcdef". A recording's reader takes it as a note.
std::string keptScreenNote(std::uint64_t hash);
// The value of such a note, or nothing when `line` is no such note.
std::optional<std::uint64_t> keptScreenOf(std::string_view line);

// The note of a kept game just before a key that the autoplayed seat typed, so that a game
// carried on with the autoplayer goes on with the seat where it was: "# autoplayed".
std::string keptOwnKeyNote();
bool isKeptOwnKeyNote(std::string_view line);

// Passes everything on to another host and keeps the game in progress as a recording, as
// RecordingHost writes one: every key the game takes and every clock reading it uses, each
// before the game goes on, and at the first wait after each key a note of the screen, so that a
// game carried on can be checked to stand where it was left.
class KeepingHost : public ForwardingHost {
 public:
  KeepingHost(Host& inner, const Framebuffer& screen, KeptGameSink& sink)
      : ForwardingHost(inner), screen_(screen), sink_(sink) {}

  // The game is carried on: its first `keys` keys and `clockReadings` readings are those of the
  // kept game, already kept. At the first wait after them the screen must be `screen`, when it
  // is known; otherwise KeptGameStrayed is thrown. `reached` is called when it is.
  void carryOn(std::size_t keys, std::size_t clockReadings, std::optional<std::uint64_t> screen,
               std::function<void()> reached = {});
  // Whether the keys of the kept game carried on are still being taken.
  bool carryingOn() const { return keysKept_ > 0; }

  std::optional<Key> takeKey() override;
  void beginWait(WaitKind kind, QuestionId question) override;
  // A pause takes no key; it begins a wait only on its full way, which it takes while a note is
  // due.
  bool fastPause(std::chrono::milliseconds length) override;
  double secondsSinceMidnight() override;

 private:
  const Framebuffer& screen_;
  KeptGameSink& sink_;
  bool noteDue_ = false;
  std::size_t keysKept_ = 0;
  std::size_t clockReadingsKept_ = 0;
  std::optional<std::uint64_t> screenLeft_;
  std::function<void()> reached_;
  bool checkDue_ = false;
};

}  // namespace zoret::platform
