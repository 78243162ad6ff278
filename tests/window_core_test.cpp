#include "platform/hosts/window_core.h"
#include "game/questions.h"

#include <gtest/gtest.h>

#include <atomic>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/hosts/speech.h"
#include "platform/session/output_file.h"

namespace zoret::platform {
namespace {

using std::chrono::milliseconds;

// What the player does at the window, each press at a moment of a clock that moves only while
// the game sleeps, and what the window showed.
struct Player {
  void press(Key key, milliseconds at) { presses.emplace_back(at, std::move(key)); }

  std::deque<std::pair<milliseconds, Key>> presses;
  milliseconds time{0};
  // Whether the machine has threads apart from the game's; without them each breath of a
  // weighing on the game's thread lasts `breath`.
  bool threads = true;
  milliseconds breath{10};
  // While it holds, a sleep lets no time pass, so that a weighing aside ends before the next
  // press however busy the machine is.
  std::function<bool(const WindowCore&)> holdTime;
  int picturesShown = 0;
  int helpPageShown = -1;
  std::vector<std::string> said;
  std::string titleNote;
};

// A backend for `player`: a sleep lasts until the next press or the timeout, whichever is first.
class PlayerBackend final : public WindowBackend {
 public:
  explicit PlayerBackend(Player& player) : player_(player) {}

  void takeEvents(WindowCore& core) override {
    // What came in while the weighing breathed first; it wakes no later sleep.
    for (; !caught_.empty(); caught_.pop_front()) {
      core.pressKey(std::move(caught_.front()));
    }
    while (!player_.presses.empty() && player_.presses.front().first <= player_.time) {
      core.pressKey(std::move(player_.presses.front().second));
      player_.presses.pop_front();
    }
  }
  void awaitEvents(WindowCore& core, std::optional<milliseconds> timeout) override {
    if (player_.holdTime && player_.holdTime(core)) {
      std::this_thread::yield();
      return;
    }
    if (player_.presses.empty()) {
      if (!timeout) {
        ADD_FAILURE() << "a wait without a timeout, and the player presses nothing more";
        throw ProgramEnd{1};
      }
      player_.time += *timeout;
      return;
    }
    const milliseconds next = player_.presses.front().first;
    player_.time = timeout ? std::min(next, player_.time + *timeout) : next;
    takeEvents(core);
  }
  void show(const RgbImage&, const Overlay& overlay) override {
    ++player_.picturesShown;
    player_.helpPageShown = overlay.helpPage();
  }
  void say(const std::vector<std::string>& lines, Said) override {
    player_.said.insert(player_.said.end(), lines.begin(), lines.end());
  }
  SteadyTime now() override { return SteadyTime{} + player_.time; }
  void noteInTitle(const std::string& note) override { player_.titleNote = note; }
  bool hasThreads() const override { return player_.threads; }
  bool breathe(const std::function<void()>& showFirst) override {
    showFirst();
    player_.time += player_.breath;
    while (!player_.presses.empty() && player_.presses.front().first <= player_.time) {
      caught_.push_back(std::move(player_.presses.front().second));
      player_.presses.pop_front();
    }
    return !caught_.empty();
  }

 private:
  Player& player_;
  std::deque<Key> caught_;
};

struct Window {
  explicit Window(HelpPages help = {{"Keys"}, {"Cards"}})
      : host(screen, Overlay(std::move(help)), std::make_unique<PlayerBackend>(player)) {}

  Player player;
  Framebuffer screen;
  WindowCore host;
};

TEST(WindowCore, APauseRunsItsLengthUnlessAKeyEndsItAndTheKeyIsLeftForTheGame) {
  Window window;
  window.host.pause(milliseconds{2000});
  EXPECT_EQ(window.player.time, milliseconds{2000});
  window.player.press("k", milliseconds{2700});
  window.host.pause(milliseconds{3000});
  EXPECT_EQ(window.player.time, milliseconds{2700});
  EXPECT_EQ(window.host.takeKey(), "k");
  EXPECT_EQ(window.host.takeKey(), std::nullopt);
}

// The help holds the game where it was: a pause's time stands still while it is open, and no key
// pressed before it or while it is open reaches the game until it is closed.
TEST(WindowCore, TheHelpHoldsThePauseAndTheKeysUntilItIsClosed) {
  Window window;
  window.player.press(kHelpKey, milliseconds{500});
  window.player.press("x", milliseconds{1500});  // turns the help's page
  window.player.press(kEscapeKey, milliseconds{4000});
  window.host.pause(milliseconds{2000});
  EXPECT_EQ(window.player.time, milliseconds{5500});
  EXPECT_EQ(window.host.takeKey(), std::nullopt);

  window.player.press("a", milliseconds{5500});
  window.player.press(kHelpKey, milliseconds{5500});
  window.player.press(kEscapeKey, milliseconds{6000});
  EXPECT_EQ(window.host.takeKey(), std::nullopt);
  EXPECT_TRUE(window.host.overlay().helpOpen());
  EXPECT_TRUE(window.host.waitForKey(WaitKind::Key, std::nullopt));
  EXPECT_EQ(window.player.time, milliseconds{6000});
  EXPECT_EQ(window.host.takeKey(), "a");
}

// F3 shows the pace it sets over the picture for two seconds, in a key wait without a timeout
// too, and the game's waits run as they would without it.
TEST(WindowCore, ThePaceJustSetIsShownForTwoSeconds) {
  Window window;
  window.player.press(kPaceKey, milliseconds{500});
  window.player.press("k", milliseconds{10000});
  window.host.pause(milliseconds{1000});
  EXPECT_EQ(window.player.time, milliseconds{500 + 125});  // a quarter of the rest, at quick
  EXPECT_TRUE(window.host.overlay().paceShown());
  EXPECT_EQ(window.host.overlay().view().pace, "quick");
  EXPECT_TRUE(window.host.waitForKey(WaitKind::Key, std::nullopt));
  EXPECT_EQ(window.player.time, milliseconds{10000});
  EXPECT_FALSE(window.host.overlay().paceShown());
  EXPECT_EQ(window.host.takeKey(), "k");
}

// Where things stand holds the game as the help does, and the key that closes it is the
// window's; its lines, like each wait's words, go to the backend and to the speech.
TEST(WindowCore, WhereThingsStandHoldsThePauseAndItsWordsAreSaid) {
  Window window;
  std::ostringstream out;
  OutputLock lock;
  Speech speech(out, lock);
  window.host.speakTo(&speech);
  WaitWords words;
  words.happened = {"Your Turn"};
  words.standing = {"Deck: 0 cards."};
  words.question = questionId(Question::None);
  window.host.tellWords(words);
  window.player.press(kStandingKey, milliseconds{500});
  window.player.press("x", milliseconds{1500});
  window.host.pause(milliseconds{2000});
  EXPECT_EQ(window.player.time, milliseconds{3000});
  EXPECT_EQ(window.host.takeKey(), std::nullopt);
  const std::vector<std::string> said{"Your Turn", "Deck: 0 cards."};
  EXPECT_EQ(window.player.said, said);
  EXPECT_EQ(out.str(), "Your Turn\nDeck: 0 cards.\n");
}

// A game that is not being kept is said so in the title at once, and in words with the next
// words the window says, to the backend and to the speech alike.
TEST(WindowCore, AGameNotKeptIsSaidSoInTheTitleAndInWords) {
  Window window;
  std::ostringstream out;
  OutputLock lock;
  Speech speech(out, lock);
  window.host.tellNotKept("the disk is full");
  EXPECT_EQ(window.player.titleNote, "not kept");
  EXPECT_TRUE(window.player.said.empty());
  window.host.speakTo(&speech);
  WaitWords words;
  words.happened = {"Your Turn"};
  window.host.tellWords(words);
  const std::vector<std::string> said{"The game is not being kept: the disk is full.", "Your Turn"};
  EXPECT_EQ(window.player.said, said);
  EXPECT_EQ(out.str(), "The game is not being kept: the disk is full.\nYour Turn\n");
}

// The help's pages given again show at once, the page open staying open.
TEST(WindowCore, TheHelpsPagesGivenAgainShowAtOnce) {
  Window window({{"Keys"}, {"No games recorded"}});
  window.player.press(kHelpKey, milliseconds{0});
  window.player.press("x", milliseconds{0});
  EXPECT_FALSE(window.host.keyWaiting());
  ASSERT_EQ(window.player.helpPageShown, 1);
  const int shown = window.player.picturesShown;
  window.host.setHelpPages({{"Keys"}, {"Games 1"}});
  EXPECT_FALSE(window.host.keyWaiting());
  EXPECT_EQ(window.player.picturesShown, shown + 1);
  EXPECT_EQ(window.player.helpPageShown, 1);
  EXPECT_EQ(window.host.overlay().view().helpPage->front(), "Games 1");
}

// The picture goes to the window at a wait when the screen or the overlay changed, and at once
// when the player changed the overlay or the window lost its picture; the game's own drawing
// between waits is shown at its next wait.
TEST(WindowCore, ShowsThePictureOnlyWhenWhatItShowsChanged) {
  Window window;
  EXPECT_EQ(window.player.picturesShown, 1);
  EXPECT_FALSE(window.host.waitForKey(WaitKind::Blink, milliseconds{100}));
  EXPECT_FALSE(window.host.keyWaiting());
  EXPECT_EQ(window.player.picturesShown, 1);

  window.screen.fillBox(0, 0, 9, 9, 4);
  EXPECT_EQ(window.host.takeKey(), std::nullopt);
  EXPECT_EQ(window.player.picturesShown, 1);
  EXPECT_FALSE(window.host.waitForKey(WaitKind::Blink, milliseconds{100}));
  EXPECT_EQ(window.player.picturesShown, 2);

  window.player.press(kHelpKey, window.player.time);
  EXPECT_FALSE(window.host.keyWaiting());
  EXPECT_EQ(window.player.picturesShown, 3);
  EXPECT_EQ(window.player.helpPageShown, 0);

  window.host.repaint();
  EXPECT_FALSE(window.host.keyWaiting());
  EXPECT_EQ(window.player.picturesShown, 4);
}

TEST(WindowCore, KeysTypedAheadAreKeptUpToALimit) {
  Window window;
  for (int i = 0; i < 100; ++i) {
    window.player.press("a", milliseconds{0});
  }
  EXPECT_TRUE(window.host.keyWaiting());
  EXPECT_EQ(window.host.keysWaiting(), WindowCore::kMostKeysWaiting);
}

// F3 sets the pace of the pauses, and never reaches the game: as made, a quarter, none. Changed
// during a pause, the rest of the pause keeps to the new pace; the blinking marker keeps its own.
TEST(WindowCore, F3SetsThePaceOfThePausesAsTheyRun) {
  Window window;
  window.host.pause(milliseconds{2000});
  EXPECT_EQ(window.player.time, milliseconds{2000});
  window.player.press(kPaceKey, milliseconds{2000});
  window.host.pause(milliseconds{2000});
  EXPECT_EQ(window.host.pace(), Pace::Quick);
  EXPECT_EQ(window.player.time, milliseconds{2500});
  window.player.press(kPaceKey, milliseconds{2500});
  window.host.pause(milliseconds{3000});
  EXPECT_EQ(window.host.pace(), Pace::None);
  EXPECT_EQ(window.player.time, milliseconds{2500});
  EXPECT_FALSE(window.host.waitForKey(WaitKind::Blink, milliseconds{300}));
  EXPECT_EQ(window.player.time, milliseconds{2800});
  // Back to the pace as made a second into a pause of three, then quick a second later: the
  // last second of it takes a quarter of a second.
  window.player.press(kPaceKey, milliseconds{2800});
  window.player.press(kPaceKey, milliseconds{4800});
  window.host.pause(milliseconds{3000});
  EXPECT_EQ(window.player.time, milliseconds{5050});
  EXPECT_EQ(window.host.takeKey(), std::nullopt);
}

// The words of an "Action:" whose advice weighs until it is stopped, or ends by itself at
// `playouts` played; `stopped` tells whether it saw the stop.
WaitWords advisedAction(std::atomic<bool>& stopped, int playouts) {
  WaitWords words;
  words.question = questionId(Question::Action);
  words.hint = "Hint: d";
  words.advicePlayouts = 100;
  words.advice = [&stopped, playouts](const Weighing& weighing) {
    for (int played = 0; played < playouts; ++played) {
      if (weighing.stop->load()) {
        stopped = true;
        return std::string("Best: never shown");
      }
      weighing.played->fetch_add(1);
      if (weighing.breathe) {
        weighing.breathe();
      } else {
        std::this_thread::yield();
      }
    }
    return std::string("Best: d (wins 50%)");
  };
  return words;
}

// The advisor weighs without holding the window, aside on threads or between breaths of the
// game's own thread, its mark shown; any key stops it and is taken by the game as usual.
TEST(WindowCore, AKeyDuringTheWeighingStopsItAndTheGameTakesTheKey) {
  for (const bool threads : {true, false}) {
    Window window;
    window.player.threads = threads;
    std::atomic<bool> stopped{false};
    window.host.tellWords(advisedAction(stopped, 1 << 30));
    window.host.beginWait(WaitKind::Line, questionId(Question::Action));
    window.player.press(kHintKey, milliseconds{0});
    window.player.press(kHintKey, milliseconds{0});
    window.player.press("t", milliseconds{1000});
    EXPECT_TRUE(window.host.waitForKey(WaitKind::Line, std::nullopt));
    EXPECT_TRUE(stopped) << threads;
    EXPECT_EQ(window.player.time, milliseconds{1000}) << threads;
    EXPECT_EQ(window.host.takeKey(), "t");
    EXPECT_EQ(window.host.overlay().hintShown(), "");
    const std::vector<std::string>& said = window.player.said;
    ASSERT_GE(said.size(), 2U);
    EXPECT_EQ(said[1], weighingMark(0));
    EXPECT_EQ(said.back().rfind("Weighing the choices: ", 0), 0U) << said.back();
  }
}

TEST(WindowCore, TheWeighingsLineIsShownAndSaidAtItsEnd) {
  for (const bool threads : {true, false}) {
    Window window;
    window.player.threads = threads;
    window.player.holdTime = [](const WindowCore& core) { return core.overlay().weighing(); };
    std::atomic<bool> stopped{false};
    window.host.tellWords(advisedAction(stopped, 60));
    window.host.beginWait(WaitKind::Line, questionId(Question::Action));
    window.player.press(kHintKey, milliseconds{0});
    window.player.press(kHintKey, milliseconds{0});
    window.player.press("d", milliseconds{5000});
    EXPECT_TRUE(window.host.waitForKey(WaitKind::Line, std::nullopt));
    EXPECT_FALSE(stopped);
    EXPECT_EQ(window.host.overlay().hintShown(), "Best: d (wins 50%)");
    EXPECT_EQ(window.player.said.back(), "Best: d (wins 50%)");
    EXPECT_EQ(window.host.takeKey(), "d");
  }
}

// The YOUR CARDS pane with slots 1 to 3 of the human's hand, and the action codes T and B.
ScreenMap handOfThree() {
  ScreenMap map;
  for (int i = 1; i <= 3; ++i) {
    map.cards.push_back({{29 * i - 18, 13, 29 * i - 3, 23}, "RC 1h", CardPlace::HandSlot, i, 0, 1});
  }
  map.actionCodes = {{{160, 328, 207, 335}, 't'}, {{248, 328, 279, 335}, 'b'}};
  map.playPane = {6, 64, 350, 228};
  return map;
}

std::vector<Key> takeAll(WindowCore& host) {
  std::vector<Key> keys;
  while (auto key = host.takeKey()) {
    keys.push_back(*key);
  }
  return keys;
}

// A tap types the keys of what it names at the question asked, reading the line as it stands
// with the keys taken and those typed ahead; while a page is open it types nothing.
TEST(WindowCore, ATapTypesWhatItNamesAtTheQuestionAsked) {
  Window window;
  window.host.setScreenMapSource(handOfThree);
  window.host.setQuestionTaps(questionTaps());
  window.host.beginWait(WaitKind::Line, questionId(Question::Action));
  window.host.tap({180, 331});
  EXPECT_EQ(takeAll(window.host), (std::vector<Key>{"t"}));

  window.host.beginWait(WaitKind::Line, questionId(Question::TradeCards));
  window.host.tap({29 * 2 - 10, 18});
  EXPECT_EQ(takeAll(window.host), (std::vector<Key>{"2"}));
  // A comma after the digit taken; none where the keys typed ahead leave the line at a comma.
  window.host.tap({29 * 3 - 10, 18});
  window.player.press(",", window.player.time);
  window.player.press("\b", window.player.time);
  window.player.press("\b", window.player.time);
  window.host.keyWaiting();
  window.host.tap({29 * 1 - 10, 18});
  EXPECT_EQ(takeAll(window.host), (std::vector<Key>{",", "3", ",", "\b", "\b", "1"}));

  // While the help is open a tap turns its page, as any key does, and types nothing.
  window.player.press(kHelpKey, window.player.time);
  window.host.keyWaiting();
  window.host.tap({29 * 1 - 10, 18});
  EXPECT_EQ(window.host.overlay().helpPage(), 1);
  window.player.press(kEscapeKey, window.player.time);
  window.host.keyWaiting();
  EXPECT_EQ(takeAll(window.host), std::vector<Key>{});
  // Where things stand closes at a tap.
  window.player.press(kStandingKey, window.player.time);
  window.host.keyWaiting();
  ASSERT_TRUE(window.host.overlay().standingOpen());
  window.host.tap({100, 150});
  EXPECT_FALSE(window.host.overlay().standingOpen());
  EXPECT_EQ(takeAll(window.host), std::vector<Key>{});

  // A new line begins afresh; a count is never tapped.
  window.host.beginWait(WaitKind::Line, questionId(Question::CardNumber));
  window.host.tap({29 * 3 - 10, 18});
  window.host.beginWait(WaitKind::Line, questionId(Question::CardCount));
  window.host.tap({29 * 3 - 10, 18});
  EXPECT_EQ(takeAll(window.host), (std::vector<Key>{"3"}));
}

}  // namespace
}  // namespace zoret::platform
