/*
 * Checks the text form of a recording, which holds keys and clock readings, and the host that
 * plays one back. The text tests send recordings through formatRecording and parseRecording and
 * pin down what is refused, with which message, and how a torn last line is dropped. The replay
 * tests wrap a ClockHost, whose keys and time they can set and read, and follow how recorded input
 * is used up before the wrapped host's own, and when each key falls due at the game's pace.
 */
#include "platform/session/recording.h"
#include "game/questions.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/hosts/replay_host.h"
#include "support/clock_host.h"

namespace zoret::platform {
namespace {

TEST(Recording, EveryKindOfKeyAndClockReadingReadsBackAsWritten) {
  Recording recording;
  // The readings run from 0 to just below 86400, the value the parser refuses. The middle one has
  // nine decimals, and the comparison at the end is exact, so a writer that rounded it would fail
  // here.
  recording.clockReadings = {0.0, 45296.123456789, 86399.999};
  // Byte 0 is left out because it is no key by itself: it opens a two-byte key, like the two added
  // after the loop.
  for (int byte = 1; byte < 256; ++byte) {
    recording.keys.push_back(Key(1, static_cast<char>(byte)));
  }
  recording.keys.push_back(Key{'\0', '\x3b'});
  recording.keys.push_back(Key{'\0', '\0'});
  const std::string text = formatRecording(recording);
  EXPECT_TRUE(text.starts_with("zoret recording 1\n")) << text;
  std::string error;
  const auto read = parseRecording(text, error);
  ASSERT_TRUE(read.has_value()) << error;
  EXPECT_EQ(*read, recording);
}

TEST(Recording, KeysAreWrittenReadably) {
  EXPECT_EQ(recordingKeyLine("t"), "key t\n");
  EXPECT_EQ(recordingKeyLine("\r"), "key \\r\n");
  EXPECT_EQ(recordingKeyLine(" "), "key \\x20\n");
  // A backslash opens an escape, so as a key it is written doubled; a lone one is refused when the
  // line is read back.
  EXPECT_EQ(recordingKeyLine("\\"), "key \\\\\n");
  EXPECT_EQ(recordingKeyLine(Key{'\0', '\x48'}), "key \\x00\\x48\n");
  EXPECT_EQ(recordingClockLine(3600.5), "clock 3600.5\n");
}

TEST(Recording, NotesBlankLinesAndCarriageReturnsAreSkipped) {
  std::string error;
  // A raw carriage return before the newline belongs to the line ending and is dropped, while the
  // written-out \r in the second key line is a key and must survive.
  const auto read = parseRecording(
      "zoret recording 1\r\n# the dialog\r\n\r\nkey 3\r\nkey \\r\nclock 12\nkey \\x00\\x3b\n",
      error);
  ASSERT_TRUE(read.has_value()) << error;
  EXPECT_EQ(read->keys.keys(), (std::vector<Key>{"3", "\r", Key{'\0', '\x3b'}}));
  EXPECT_EQ(read->clockReadings, std::vector<double>{12});
}

TEST(Recording, WhatIsRefusedAndWhy) {
  const std::pair<const char*, const char*> cases[] = {
      {"", "not a Zoret recording"},
      {"key 3\n", "not a Zoret recording"},
      {"\x89PNG\r\n\x1a\n", "not a Zoret recording"},
      {"zoret recording \nkey 3\n", "not a Zoret recording"},
      {"zoret recording 2\nkey 3\n", "version 2, and this zoret reads only version 1"},
      {"zoret recording 01\nkey 3\n", "not a Zoret recording"},
      {"zoret recording -1\nkey 3\n", "not a Zoret recording"},
      {"zoret recording +1\nkey 3\n", "not a Zoret recording"},
      {"zoret recording 1 \nkey 3\n", "not a Zoret recording"},
      {"zoret rec", "not a Zoret recording"},
      // Only a last line may be torn: a fault before it is refused as ever.
      {"zoret recording 1\nkey 34\nkey", "line 2: a key entry holds exactly one key"},
      {"zoret recording 1\nkey 34\n", "line 2: a key entry holds exactly one key"},
      {"zoret recording 1\nkey \n", "line 2: a key entry holds exactly one key"},
      {"zoret recording 1\nkey \\x00\n", "line 2: a key entry holds exactly one key"},
      {"zoret recording 1\n\nkey \\q\n", "line 3: unknown escape \\q"},
      {"zoret recording 1\nkey \\\r\r\n", "line 2: unknown escape \\ before byte 0x0d"},
      {"zoret recording 1\nkey \\x4\n", "line 2: \\x needs exactly two hex digits"},
      {"zoret recording 1\nkey \\\n", "line 2: a lone backslash"},
      {"zoret recording 1\nclock 86400\n", "line 2: a clock entry holds seconds"},
      {"zoret recording 1\nclock -1\n", "line 2: a clock entry"},
      {"zoret recording 1\nclock nan\n", "line 2: a clock entry"},
      {"zoret recording 1\nclock 5 \n", "line 2: a clock entry"},
      {"zoret recording 1\nkeys 3\n", "line 2: neither a key nor a clock entry"},
  };
  for (auto [text, reason] : cases) {
    std::string error;
    EXPECT_FALSE(parseRecording(text, error).has_value()) << text;
    EXPECT_NE(error.find(reason), std::string::npos) << text << " gave: " << error;
    // The message stays on one line, even for input holding control characters.
    EXPECT_EQ(error.find('\n'), std::string::npos) << error;
  }
}

// The program ends every entry with a newline, so a last line without one was cut off as it was
// written: it is left out, whatever it holds, and said so; a whole file has nothing to say.
TEST(Recording, ALastLineWithoutItsNewlineIsATornEntryLeftOut) {
  // The missing newline alone decides: "key y" would be a valid entry, yet it is dropped as well.
  // The note is compared as a beginning, and an empty one means that nothing may be reported.
  const struct {
    std::string text;
    std::vector<Key> keys;
    std::string note;
  } cases[] = {
      {"zoret recording 1\nkey 3\nkey x\n", {"3", "x"}, ""},
      {"zoret recording 1\nkey 3\nkey x\nkey",
       {"3", "x"},
       "line 4, the last, has no newline: an entry cut off as it was written, left out; the "
       "replay goes up to line 3"},
      {"zoret recording 1\nkey 3\nkey y", {"3"}, "line 3, the last, has no newline"},
      {"zoret recording 1\nkey 3\nkey \\", {"3"}, "line 3, the last"},
      {"zoret recording 1\nkey 3\r\ncl", {"3"}, "line 3, the last"},
      {"zoret recording 1\nk", {}, "line 2, the last"},
      // A header alone is read as a header.
      {"zoret recording 1", {}, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    std::string error;
    // Starts with a text of its own, so that the cases with an empty note prove that
    // parseRecording clears it.
    std::string torn = "not yet said";
    const auto read = parseRecording(c.text, error, &torn);
    ASSERT_TRUE(read.has_value()) << error;
    EXPECT_EQ(read->keys.keys(), c.keys);
    if (c.note.empty()) {
      EXPECT_EQ(torn, "");
    } else {
      EXPECT_TRUE(torn.starts_with(c.note)) << torn;
      EXPECT_EQ(torn.find('\n'), std::string::npos);
    }
  }
  // The kept text runs up to and including the last newline; an empty text has no line to be torn.
  EXPECT_EQ(wholeLines("a\nb").text, "a\n");
  EXPECT_TRUE(wholeLines("a\nb").torn);
  EXPECT_FALSE(wholeLines("a\n").torn);
  EXPECT_FALSE(wholeLines("").torn);
}

using std::chrono::milliseconds;
using testing::ClockHost;

TEST(ReplayHost, GivesTheRecordingThenHandsOverToItsHost) {
  ClockHost machine;
  // This key is waiting before the replay starts, yet it must come after the recorded a and b.
  machine.press("m");
  ReplayHost replay(machine, Recording{{"a", "b"}, {100.5}}, ReplayPace::Instant);
  replay.beginWait(WaitKind::Key, questionId(Question::Action));
  EXPECT_EQ(machine.questions(), std::vector<Question>{Question::Action});
  EXPECT_TRUE(replay.keyWaiting());
  EXPECT_EQ(replay.takeKey(), "a");
  // Keys and clock readings are used up separately: reading the clock between a and b does not
  // disturb the keys. The single recorded reading is spent here, so the last check gets the
  // machine's 7.0.
  EXPECT_EQ(replay.secondsSinceMidnight(), 100.5);
  EXPECT_EQ(replay.takeKey(), "b");
  EXPECT_EQ(replay.keysLeft(), 0u);
  EXPECT_EQ(replay.takeKey(), "m");
  EXPECT_EQ(replay.takeKey(), std::nullopt);
  EXPECT_EQ(replay.secondsSinceMidnight(), 7.0);
}

// Headless, a replay plays the recorded game or none: a clock reading past the recording's would
// play another game each time.
TEST(ReplayHost, AClockReadingPastTheRecordingsIsRefusedWhenAsked) {
  ClockHost machine;
  ReplayHost refusing(machine, Recording{{"a"}, {100.5}}, ReplayPace::Instant,
                      ClockAfterReplay::Refused);
  EXPECT_EQ(refusing.secondsSinceMidnight(), 100.5);
  EXPECT_THROW(refusing.secondsSinceMidnight(), ClockReadingsUsedUp);
  // With no recorded reading at all, the first request already goes to the machine's clock.
  ReplayHost carryingOn(machine, Recording{{"a"}, {}}, ReplayPace::Instant,
                        ClockAfterReplay::CarriesOn);
  EXPECT_EQ(carryingOn.secondsSinceMidnight(), 7.0);
}

// Every key script the program takes is written to a recording that reads back as the same keys.
TEST(Recording, EveryKeyScriptReadsBackFromItsRecording) {
  std::string everyByte;
  for (int byte = 1; byte < 256; ++byte) {
    everyByte += static_cast<char>(byte);
  }
  // The explicit lengths are needed because a string built from a plain literal would end at its
  // first zero byte. The eight bytes are four pairs, each opening with a zero byte, so newline,
  // carriage return and semicolon are also tried as second bytes.
  const std::string scripts[] = {everyByte, std::string("\0\0\0\n\0\r\0;", 8), "3\r\n\n",
                                 std::string("\0\0", 2)};
  for (const std::string& script : scripts) {
    std::string error;
    const std::optional<KeyQueue> keys = KeyQueue::fromScript(script, error);
    ASSERT_TRUE(keys.has_value()) << error;
    const std::optional<Recording> read = parseRecording(formatRecording({*keys, {}}), error);
    ASSERT_TRUE(read.has_value()) << error;
    EXPECT_EQ(read->keys.keys(), keys->keys());
  }
}

TEST(ReplayHost, AtTheGamesPaceNoKeyCutsAPauseShortAndThePlayersKeysAreDropped) {
  ClockHost machine;
  machine.press("m");
  machine.press("n");
  ReplayHost replay(machine, Recording{{"a"}, {}}, ReplayPace::Game);
  // Starting the wait empties the machine's queue of m and n. The recorded a stays queued but is
  // not shown as waiting, since that would cut the pause short.
  replay.beginWait(WaitKind::Pause, questionId(Question::None));
  EXPECT_FALSE(replay.keyWaiting());
  EXPECT_EQ(machine.keysLeft(), 0u);
  EXPECT_EQ(replay.keysLeft(), 1u);
}

// At the game's pace the replay keeps the time on its host's clock: a pause runs its whole
// length though a recorded key is due, and each key comes after its beat, a line's keys one
// after another.
TEST(ReplayHost, AtTheGamesPacePausesRunTheirLengthAndKeysComeAfterTheirBeat) {
  ClockHost machine;
  ReplayHost replay(machine, Recording{{"3", "\r", "t"}, {}}, ReplayPace::Game);
  replay.pause(milliseconds{2000});
  EXPECT_EQ(machine.time(), milliseconds{2000});
  replay.beginWait(WaitKind::Line, questionId(Question::PlayerCount));
  // The key is recorded but not yet due, so taking it without waiting gives nothing.
  EXPECT_EQ(replay.takeKey(), std::nullopt);
  EXPECT_TRUE(replay.waitForKey(WaitKind::Line, std::nullopt));
  // The first key of the line comes 400 ms after the wait began at 2000, and the next one 120 ms
  // after that, at 2520.
  EXPECT_EQ(machine.time(), milliseconds{2400});
  EXPECT_EQ(replay.takeKey(), "3");
  EXPECT_TRUE(replay.waitForKey(WaitKind::Line, std::nullopt));
  EXPECT_EQ(machine.time(), milliseconds{2520});
  EXPECT_EQ(replay.takeKey(), "\r");
  // A blinking wait's phase ends before the key is due; the key comes at its beat.
  replay.beginWait(WaitKind::Blink, questionId(Question::AnyKey));
  EXPECT_FALSE(replay.waitForKey(WaitKind::Blink, milliseconds{500}));
  EXPECT_EQ(machine.time(), milliseconds{3020});
  // The beat runs from the start of the blinking wait at 2520, not from this call: 2520 + 1200 =
  // 3720. Counting afresh from 3020 would give 4220. The 5000 ms limit is not reached, as the key
  // ends the wait first.
  EXPECT_TRUE(replay.waitForKey(WaitKind::Blink, milliseconds{5000}));
  EXPECT_EQ(machine.time(), milliseconds{3720});
  EXPECT_EQ(replay.takeKey(), "t");
}

}  // namespace
}  // namespace zoret::platform
