// A host that stands in front of another passes every hook on by default. The build itself
// stops when a hook is added to Host that ForwardingHost does not pass on (forwarding_host.h);
// here each hook is called on a ForwardingHost and must reach the host behind it with what it
// was given, and bring back what that host answered.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/hosts/forwarding_host.h"
#include "platform/hosts/speech.h"
#include "platform/session/output_file.h"

namespace zoret::testing {
namespace {

using platform::Host;
using platform::Pace;
using platform::QuestionId;
using platform::WaitKind;
using std::chrono::milliseconds;

// The host behind: it notes every hook called on it, with its arguments, and answers each with
// a value no default gives. It derives from Host itself, so a new hook makes it fail to build
// until the hook is noted here too.
class NotingHost final : public Host {
 public:
  std::optional<platform::Key> takeKey() override {
    note("takeKey");
    return "k";
  }
  bool keyWaiting() override {
    note("keyWaiting");
    return true;
  }
  void beginWait(WaitKind kind, QuestionId question) override {
    // The enumerator and the question's number are written as plain integers, the same way
    // numbers() writes them, so Line with QuestionId{12} ends in " 12" on both sides of the
    // comparison.
    note("beginWait " + std::to_string(static_cast<int>(kind)) + " " +
         std::to_string(question.number));
  }
  bool waitForKey(WaitKind kind, std::optional<milliseconds> timeout) override {
    // A wait with no timeout is noted as -1, which keeps it apart from a timeout of zero. A
    // forwarding that dropped the 250 ms of the case below would show up as -1.
    note("waitForKey " + std::to_string(static_cast<int>(kind)) + " " +
         std::to_string(timeout.value_or(milliseconds{-1}).count()));
    return true;
  }
  bool fastPause(milliseconds length) override {
    note("fastPause " + std::to_string(length.count()));
    return true;
  }
  platform::SteadyTime now() override {
    note("now");
    // Counted from the clock's epoch, so the case gets 4242 back by taking time_since_epoch() in
    // milliseconds, whatever the machine's real clock reads.
    return platform::SteadyTime{} + milliseconds{4242};
  }
  Pace pace() override {
    note("pace");
    return Pace::None;
  }
  double secondsSinceMidnight() override {
    note("secondsSinceMidnight");
    return 123.5;
  }
  void setColourLabelSource(platform::ColourLabelSource source) override {
    // The source is called, not just received: its three labels give "setColourLabelSource 3",
    // which shows that the very function handed to the front host arrived here.
    note("setColourLabelSource " + std::to_string(source().size()));
  }
  void setScreenMapSource(platform::ScreenMapSource source) override {
    note("setScreenMapSource " + std::to_string(source().cards.size()));
  }
  void setQuestionTaps(platform::QuestionTaps taps) override {
    note("setQuestionTaps " + std::to_string(taps.size()));
  }
  void tellWords(platform::WaitWords words) override { note("tellWords " + words.hint); }
  void speakTo(platform::Speech* speech) override {
    // An address differs from run to run, so the note tells only whether a speech or null came
    // through.
    note(speech != nullptr ? "speakTo a speech" : "speakTo nowhere");
  }
  std::optional<platform::Key> ask(std::vector<std::string> question,
                                   std::vector<platform::Key> answers) override {
    // The last line and the number of answers stand for the two lists. back() needs both of them
    // to hold at least one entry.
    note("ask " + question.back() + " " + std::to_string(answers.size()));
    // The last answer given is the one returned, so "n" in the case proves both that the answers
    // arrived and that the result came back.
    return answers.back();
  }
  std::optional<platform::WindowState> windowState() override {
    note("windowState");
    return platform::WindowState{.colourLetters = true,
                                 .pace = Pace::Quick,
                                 .fullscreen = true,
                                 .windowedSize = platform::WindowSize{800, 600}};
  }
  void setHelpPages(platform::HelpPages pages) override {
    // Needs at least one page, and at least one line on the last page, because back() on an empty
    // vector is undefined.
    note("setHelpPages " + std::to_string(pages.size()) + " " + pages.back().back());
  }
  void tellNotKept(std::string why) override { note("tellNotKept " + why); }

  // One entry for each hook call, in order. The test compares the whole list with a single entry,
  // so a hook passed on twice, or together with another one, fails as surely as one not passed on.
  std::vector<std::string> called;

 private:
  void note(std::string call) { called.push_back(std::move(call)); }
};

struct HookCase {
  // Also becomes the test's name, so it must be unique in the table and made of letters, digits
  // and underscores only, as GoogleTest demands of parameter names.
  const char* name;
  // Calls the hook on `host` and gives what it answered, as text ("" for a hook that answers
  // nothing).
  std::function<std::string(Host& host)> call;
  // What the host behind must have noted, and what the call must have answered.
  std::string noted;
  // Flags come back through std::to_string, so true reads "1", and a double has six decimals:
  // 123.5 reads "123.500000".
  std::string answer;
  // GoogleTest finds this through the argument's type and prints the hook's name in a failure,
  // instead of the bytes of the struct.
  friend void PrintTo(const HookCase& hook, std::ostream* out) { *out << hook.name; }
};

// The objects are static so that the pointer stays good after the return. The order matters too:
// the stream and the lock are built before the speech made from them, and destroyed after it.
platform::Speech* someSpeech() {
  static std::ostringstream out;
  static platform::OutputLock lock;
  static platform::Speech speech(out, lock);
  return &speech;
}

// Builds the expected tail from the enumerator itself, so the table stays right if the values of
// WaitKind are renumbered.
std::string numbers(WaitKind kind, int second) {
  return std::to_string(static_cast<int>(kind)) + " " + std::to_string(second);
}

// One row for each hook that NotingHost notes. A hook added to Host needs a row here as well: the
// build can demand the override, but nothing makes it demand the row.
const HookCase kHooks[] = {
    {"takeKey", [](Host& host) { return host.takeKey().value_or("none"); }, "takeKey", "k"},
    {"keyWaiting", [](Host& host) { return std::to_string(host.keyWaiting()); }, "keyWaiting", "1"},
    {"beginWait",
     [](Host& host) {
       host.beginWait(WaitKind::Line, QuestionId{12});
       return std::string();
     },
     "beginWait " + numbers(WaitKind::Line, 12), ""},
    {"waitForKey",
     [](Host& host) { return std::to_string(host.waitForKey(WaitKind::Blink, milliseconds{250})); },
     "waitForKey " + numbers(WaitKind::Blink, 250), "1"},
    {"fastPause", [](Host& host) { return std::to_string(host.fastPause(milliseconds{300})); },
     "fastPause 300", "1"},
    {"now",
     [](Host& host) {
       return std::to_string(
           std::chrono::duration_cast<milliseconds>(host.now().time_since_epoch()).count());
     },
     "now", "4242"},
    {"pace", [](Host& host) { return std::string(platform::paceName(host.pace())); }, "pace",
     "none"},
    {"secondsSinceMidnight", [](Host& host) { return std::to_string(host.secondsSinceMidnight()); },
     "secondsSinceMidnight", "123.500000"},
    {"setColourLabelSource",
     [](Host& host) {
       host.setColourLabelSource([] { return std::vector<platform::ColourLabel>(3); });
       return std::string();
     },
     "setColourLabelSource 3", ""},
    {"setScreenMapSource",
     [](Host& host) {
       host.setScreenMapSource([] {
         platform::ScreenMap map;
         map.cards.resize(2);
         return map;
       });
       return std::string();
     },
     "setScreenMapSource 2", ""},
    {"setQuestionTaps",
     [](Host& host) {
       host.setQuestionTaps(platform::QuestionTaps(4, platform::TapTypes::Blank));
       return std::string();
     },
     "setQuestionTaps 4", ""},
    {"tellWords",
     [](Host& host) {
       platform::WaitWords words;
       words.hint = "Hint: 3";
       host.tellWords(words);
       return std::string();
     },
     "tellWords Hint: 3", ""},
    {"speakTo",
     [](Host& host) {
       host.speakTo(someSpeech());
       return std::string();
     },
     "speakTo a speech", ""},
    {"ask",
     [](Host& host) {
       return host.ask({"CARRY ON?", "Enter or n"}, {"\r", "n"}).value_or("none");
     },
     "ask Enter or n 2", "n"},
    {"windowState",
     [](Host& host) {
       // Asked once and kept, so that the host behind notes a single "windowState" however many
       // fields are read. A state lost on the way reads "none" and fails the comparison.
       const std::optional<platform::WindowState> state = host.windowState();
       if (!state) {
         return std::string("none");
       }
       return std::to_string(state->colourLetters) + " " +
              std::string(platform::paceName(state->pace)) + " " +
              std::to_string(state->fullscreen) + " " +
              std::to_string(state->windowedSize.value_or(platform::WindowSize{}).width);
     },
     "windowState", "1 quick 1 800"},
    {"setHelpPages",
     [](Host& host) {
       host.setHelpPages({{"HELP"}, {"YOUR GAMES", "No games recorded"}});
       return std::string();
     },
     "setHelpPages 2 No games recorded", ""},
    {"tellNotKept",
     [](Host& host) {
       host.tellNotKept("the disk is full");
       return std::string();
     },
     "tellNotKept the disk is full", ""},
};

class EveryHook : public ::testing::TestWithParam<HookCase> {};

// Each case gets hosts of its own, so `called` starts empty. The host behind is declared first
// because the front one is built on it and must be destroyed before it. The row's function takes a
// Host&, so the call goes through the virtual hook, as it would from the game.
TEST_P(EveryHook, ReachesTheHostBehindAForwardingHost) {
  const HookCase& hook = GetParam();
  NotingHost behind;
  platform::ForwardingHost front(behind);
  EXPECT_EQ(hook.call(front), hook.answer);
  EXPECT_EQ(behind.called, std::vector<std::string>{hook.noted});
}

// Names each test after its hook, so a failure or a test filter shows "takeKey" instead of an
// index.
INSTANTIATE_TEST_SUITE_P(Hooks, EveryHook, ::testing::ValuesIn(kHooks),
                         [](const auto& hook) { return std::string(hook.param.name); });

}  // namespace
}  // namespace zoret::testing
