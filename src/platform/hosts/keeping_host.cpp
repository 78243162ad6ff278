/*
 * Hands the game's keys and clock readings on from the inner host and writes each new one to a
 * sink. After carryOn, two counters let the kept game's own entries pass unwritten. takeKey only
 * raises flags; the next beginWait settles them, checking the screen against the one left and then
 * noting it. While a flag is up, fastPause refuses, so that no pause slips past that wait.
 */
#include "platform/hosts/keeping_host.h"

#include <charconv>
#include <cstdio>

#include "platform/screen/screen_hash.h"
#include "platform/session/recording.h"

namespace zoret::platform {

namespace {

constexpr std::string_view kScreenNote = "# screen ";
constexpr int kHashDigits = 16;
constexpr std::string_view kOwnKeyNote = "# autoplayed";

}  // namespace

std::string keptScreenNote(std::uint64_t hash) {
  char digits[kHashDigits + 1];
  std::snprintf(digits, sizeof digits, "%016llx", static_cast<unsigned long long>(hash));
  return std::string(kScreenNote) + digits + "\n";
}

std::optional<std::uint64_t> keptScreenOf(std::string_view line) {
  if (!line.starts_with(kScreenNote)) {
    return std::nullopt;
  }
  const std::string_view digits = line.substr(kScreenNote.size());
  std::uint64_t hash = 0;
  const auto [stop, failure] =
      std::from_chars(digits.data(), digits.data() + digits.size(), hash, 16);
  // from_chars alone would accept a short number or stop quietly at a stray character: "12" fails
  // here by its length, and fifteen digits and a "g" by where parsing stopped.
  if (digits.size() != kHashDigits || failure != std::errc() ||
      stop != digits.data() + digits.size()) {
    return std::nullopt;
  }
  return hash;
}

std::string keptOwnKeyNote() {
  return std::string(kOwnKeyNote) + "\n";
}

bool isKeptOwnKeyNote(std::string_view line) {
  if (line.ends_with('\r')) {
    line.remove_suffix(1);
  }
  return line == kOwnKeyNote;
}

void KeepingHost::carryOn(std::size_t keys, std::size_t clockReadings,
                          std::optional<std::uint64_t> screen, std::function<void()> reached) {
  keysKept_ = keys;
  clockReadingsKept_ = clockReadings;
  screenLeft_ = screen;
  reached_ = std::move(reached);
  // With no kept keys to take, takeKey would never raise the check, so it falls due at the first
  // wait.
  checkDue_ = keys == 0;
}

std::optional<Key> KeepingHost::takeKey() {
  std::optional<Key> key = inner().takeKey();
  if (!key) {
    return key;
  }
  if (keysKept_ > 0) {
    // The last key of the kept game: the wait after it is where the game was left.
    checkDue_ = --keysKept_ == 0;
    noteDue_ = checkDue_;
    return key;
  }
  sink_.keyEntry(recordingKeyLine(*key));
  noteDue_ = true;
  return key;
}

void KeepingHost::beginWait(WaitKind kind, QuestionId question) {
  if (checkDue_ || noteDue_) {
    const std::uint64_t hash = screenHash(screen_);
    if (checkDue_) {
      checkDue_ = false;
      // The check comes before the note, so a strayed game throws before this wait writes anything
      // to the sink.
      if (screenLeft_ && *screenLeft_ != hash) {
        throw KeptGameStrayed{};
      }
      if (reached_) {
        reached_();
      }
    }
    if (noteDue_) {
      sink_.otherEntry(keptScreenNote(hash));
    }
    noteDue_ = false;
  }
  inner().beginWait(kind, question);
}

bool KeepingHost::fastPause(std::chrono::milliseconds length) {
  if (checkDue_ || noteDue_) {
    return false;
  }
  return inner().fastPause(length);
}

double KeepingHost::secondsSinceMidnight() {
  const double seconds = inner().secondsSinceMidnight();
  if (clockReadingsKept_ > 0) {
    --clockReadingsKept_;
  } else {
    sink_.otherEntry(recordingClockLine(seconds));
  }
  return seconds;
}

}  // namespace zoret::platform
