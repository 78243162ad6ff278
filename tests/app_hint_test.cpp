// The hint at the human's prompts is what the autoplayed seat then types, and asking for it, as
// often as the player likes, changes nothing of the game or of the seat's play.
#include <gtest/gtest.h>

#include <functional>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/narrator.h"
#include "flow/playout.h"
#include "flow/program.h"
#include "game/game.h"
#include "platform/hosts/console.h"
#include "platform/hosts/forwarding_host.h"
#include "platform/hosts/headless_host.h"
#include "platform/hosts/overlay.h"
#include "platform/hosts/speech.h"
#include "platform/session/output_file.h"
#include "players/advisor.h"
#include "players/autoplayer.h"
#include "players/seen_cards.h"

namespace zoret::testing {
namespace {

using platform::WaitKind;

// In front of the machine, where the narrator's words arrive: it keeps the hint of each wait and
// hands the words on.
class HintCatcher final : public platform::ForwardingHost {
 public:
  explicit HintCatcher(platform::HeadlessHost& machine)
      : ForwardingHost(machine), machine_(machine) {}

  void tellWords(platform::WaitWords words) override {
    hint = words.hint;
    // The hint, the advice where there is one, and hidden again at once: both are asked for at
    // every prompt that has a hint.
    if (pressHint && !hint.empty()) {
      machine_.addKeys({platform::kHintKey, platform::kHintKey, platform::kHintKey});
    }
    inner().tellWords(std::move(words));
  }

  std::string hint;
  bool pressHint = false;

 private:
  platform::HeadlessHost& machine_;
};

// Between the narrator and the seat: the keys the game takes at each wait that is not a pause,
// with the hint the narrator gave there.
class KeysByWait final : public platform::ForwardingHost {
 public:
  KeysByWait(platform::Host& inner, const HintCatcher& catcher)
      : ForwardingHost(inner), catcher_(catcher) {}

  struct Wait {
    Question question;
    std::string hint;
    std::string keys;
  };

  std::optional<platform::Key> takeKey() override {
    std::optional<platform::Key> key = inner().takeKey();
    if (key && !waits.empty() && *key != "\r") {
      waits.back().keys += *key;
    }
    return key;
  }
  void beginWait(WaitKind kind, platform::QuestionId id) override {
    if (kind != WaitKind::Pause) {
      waits.push_back({questionOf(id), catcher_.hint, ""});
    }
    inner().beginWait(kind, id);
  }

  std::vector<Wait> waits;

 private:
  const HintCatcher& catcher_;
};

// A small budget keeps the weighing at every prompt quick; it is weighed the same way at any.
constexpr int kAdviceBudget = 100;

// What stood at one wait of a game: the screen, the game's random numbers and the seat's.
struct Moment {
  std::size_t screen;
  Random game;
  Random seat;
  friend bool operator==(const Moment&, const Moment&) = default;
};

std::size_t screenHash(const platform::Framebuffer& screen) {
  const std::span<const std::uint8_t> pixels = screen.pixels();
  return std::hash<std::string_view>{}(
      std::string_view(reinterpret_cast<const char*>(pixels.data()), pixels.size()));
}

// One whole autoplayed game of `players` from `seed`, told in words when `told`, with the hint
// shown and hidden at every prompt that has one when `pressHint`.
struct PlayedGame {
  std::vector<KeysByWait::Wait> waits;
  std::vector<Moment> moments;
  std::string spoken;
  int abandoned = 0;
};

PlayedGame play(int players, int seed, bool told, bool pressHint,
                platform::Drawing drawing = platform::Drawing::On) {
  platform::Framebuffer screen(drawing);
  platform::HeadlessHost host(platform::KeyQueue::ofScript(std::to_string(players) + "\ny\n" +
                                                           std::to_string(seed) + "\n\n"),
                              0.0);
  std::ostringstream spoken;
  platform::OutputLock lock;
  platform::Speech speech(spoken, lock);
  host.speakTo(&speech);
  HintCatcher catcher(host);
  catcher.pressHint = pressHint;
  players::Autoplayer autoplayer(catcher, players::AutoplayPace::Instant,
                                 players::AnotherGame::Declined, 1.0f);
  KeysByWait keys(autoplayer, catcher);
  app::Narrator narrator(keys, kAdviceBudget);
  platform::Console console(screen, told ? static_cast<platform::Host&>(narrator) : keys);
  Game game(console);
  autoplayer.watch(game.state);
  narrator.watch(game);
  narrator.hintFrom(&autoplayer);
  PlayedGame played;
  if (drawing == platform::Drawing::On) {
    host.setWaitObserver([&](WaitKind) {
      played.moments.push_back({screenHash(screen), game.random, autoplayer.random()});
    });
  }
  try {
    flow::runProgram(game);
  } catch (const platform::ProgramEnd&) {
  }
  played.waits = std::move(keys.waits);
  played.spoken = spoken.str();
  played.abandoned = autoplayer.gamesAbandoned();
  return played;
}

// The answers of a hint line: the words between "Hint:" and the reason in brackets.
std::vector<std::string> hintedAnswers(const std::string& line) {
  std::istringstream words(line.substr(0, line.find(" (")));
  std::vector<std::string> answers;
  std::string word;
  words >> word;  // "Hint:"
  while (words >> word) {
    answers.push_back(word);
  }
  return answers;
}

class HintOfAGame : public ::testing::TestWithParam<std::pair<int, int>> {};

TEST_P(HintOfAGame, NamesTheKeysThatTheSeatThenTypes) {
  const auto [players, seed] = GetParam();
  const PlayedGame game = play(players, seed, true, false, platform::Drawing::Off);
  ASSERT_EQ(game.abandoned, 0) << "a stalled game's q is not hinted";
  int hinted = 0;
  for (std::size_t i = 0; i < game.waits.size(); ++i) {
    const KeysByWait::Wait& wait = game.waits[i];
    if (wait.hint.empty()) {
      continue;
    }
    ++hinted;
    const std::vector<std::string> answers = hintedAnswers(wait.hint);
    ASSERT_LE(i + answers.size(), game.waits.size()) << wait.hint;
    for (std::size_t k = 0; k < answers.size(); ++k) {
      ASSERT_EQ(answers[k], game.waits[i + k].keys)
          << "wait " << i << ", question " << static_cast<int>(wait.question) << ": " << wait.hint;
    }
  }
  EXPECT_GT(hinted, 20);
}

INSTANTIATE_TEST_SUITE_P(Games, HintOfAGame,
                         ::testing::Values(std::pair{3, 1}, std::pair{4, 2}, std::pair{4, 41}));

// The hint shown and hidden at every prompt leaves every wait's screen, the game's random
// numbers and the seat's generator as they are in the same game played without words.
TEST(HintAsked, ShownAndHiddenChangesNeitherTheScreenNorAnyRandomNumbers) {
  const PlayedGame plain = play(4, 2, false, false);
  const PlayedGame hinted = play(4, 2, true, true);
  EXPECT_EQ(hinted.moments, plain.moments);
  EXPECT_EQ(hinted.waits.size(), plain.waits.size());
  EXPECT_NE(hinted.spoken.find("\nHint: "), std::string::npos);
  EXPECT_NE(hinted.spoken.find("\nBest: "), std::string::npos);
}

// Headless, the second F5 at "Action:" weighs to its end before the next key, and the line it
// shows and says is the advisor's own for what the human may know there.
TEST(AdviceAsked, TheSecondF5ShowsTheAdvisorsLineAtOnce) {
  platform::Framebuffer screen(platform::Drawing::Off);
  platform::KeyQueue keys = platform::KeyQueue::ofScript("4\ny\n7\n\n ");
  keys.append({platform::kHintKey, platform::kHintKey});
  platform::HeadlessHost host(keys, 0.0);
  std::ostringstream spoken;
  platform::OutputLock lock;
  platform::Speech speech(spoken, lock);
  host.speakTo(&speech);
  app::Narrator narrator(host, kAdviceBudget);
  platform::Console console(screen, narrator);
  Game game(console);
  narrator.watch(game);
  EXPECT_THROW(flow::runProgram(game), platform::ProgramEnd);
  ASSERT_EQ(questionOf(host.question()), Question::Action);

  Random seat;
  seat.seed(1.0f);
  const GameState visible = players::visibleState(game.state);
  const std::optional<players::Advice> advice =
      players::adviseAt(game.state, players::seenCards(game.moves.moves(), visible), seat,
                        {.budget = kAdviceBudget, .threads = 1}, flow::GamePlayouts::maker());
  ASSERT_TRUE(advice.has_value());
  const std::string line = players::adviceLine(*advice);
  EXPECT_EQ(host.overlay().hintShown(), line);
  EXPECT_NE(spoken.str().find("\n" + platform::weighingMark(0) + "\n" + line + "\n"),
            std::string::npos)
      << spoken.str();
}

}  // namespace
}  // namespace zoret::testing
