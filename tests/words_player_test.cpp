#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/host_stack.h"
#include "display/palette.h"
#include "flow/program.h"
#include "game/game.h"
#include "game/questions.h"
#include "platform/hosts/console.h"
#include "platform/hosts/forwarding_host.h"
#include "platform/hosts/headless_host.h"

namespace zoret::testing {
namespace {

// A player who cannot see the screen: at each wait it hears what just happened and decides its
// keys from those words alone, and from the hint, which F5 would say. It never reads the screen
// nor where things stand (F4). It stands in for the machine, in front of a headless run that
// takes the keys it decides.
class WordsPlayer final : public platform::ForwardingHost {
 public:
  WordsPlayer(platform::HeadlessHost& machine, int seed)
      : ForwardingHost(machine), machine_(machine), seed_(seed) {}

  void tellWords(platform::WaitWords words) override {
    for (const std::string& line : words.happened) {
      hear(line);
    }
    type(answerTo(questionOf(words.question), words.hint));
  }

  const std::vector<std::string>& heard() const { return heard_; }
  const std::vector<std::string>& refusals() const { return refusals_; }
  int computerTurns() const { return computerTurns_; }
  std::size_t computerCharacters() const { return computerCharacters_; }

 private:
  void hear(const std::string& line) {
    heard_.push_back(line);
    if (line.starts_with("Player ") && line.find("'s turn, ") != std::string::npos) {
      inComputerTurn_ = true;
      ++computerTurns_;
    } else if (line == "Your turn") {
      inComputerTurn_ = false;
    }
    if (inComputerTurn_) {
      computerCharacters_ += line.size();
    }
    for (const char* refused : {"Try again", "Redo from start", "is not one of them",
                                "is already placed", "That key is not"}) {
      if (line.find(refused) != std::string::npos) {
        refusals_.push_back(line);
      }
    }
    if (line.starts_with("Which card goes back")) {
      orderLeft_ = line.substr(line.find("? ") + 2);
    }
  }

  // The keys the hint names for this question: "Hint: t 1,3 (why)" names t, then 1,3.
  static std::vector<std::string> hinted(const std::string& hint) {
    std::vector<std::string> answers;
    const std::size_t end = hint.find(" (");
    std::string keys = hint.substr(0, end).substr(std::min(hint.size(), std::size_t{5}));
    std::size_t at = 0;
    while ((at = keys.find_first_not_of(' ', at)) != std::string::npos) {
      const std::size_t next = keys.find(' ', at);
      answers.push_back(keys.substr(at, next - at));
      at = next;
    }
    return answers;
  }

  std::string answerTo(Question question, const std::string& hint) {
    const std::vector<std::string> answers = hinted(hint);
    const std::string first = answers.empty() ? "" : answers.front();
    switch (question) {
      case Question::PlayerCount:
        return "4\r";
      case Question::FixedSeed:
        return "y\r";
      case Question::SeedNumber:
        return std::to_string(seed_) + "\r";
      case Question::Target:
        return "\r";
      case Question::AnyKey:
        return " ";
      case Question::Action:
        return first.empty() ? "d" : first.substr(0, 1);
      case Question::TradeCards:
      case Question::CardCount:
      case Question::CardNumber:
        return first + "\r";
      case Question::GoingOn:
        return first == "y" ? "y" : "n";
      case Question::Bonus:
        return "y";
      case Question::Order:
        // The first of the positions the words say are left.
        return std::to_string(std::atoi(orderLeft_.c_str()));
      case Question::AnotherGame:
        return "n";
      case Question::None:
        return "";
      case Question::Unnamed:
        break;
    }
    return "\r";
  }

  void type(const std::string& keys) {
    std::vector<std::string> typed;
    for (const char c : keys) {
      typed.emplace_back(1, c);
    }
    machine_.addKeys(platform::KeyQueue(typed));
  }

  platform::HeadlessHost& machine_;
  int seed_;
  std::vector<std::string> heard_;
  std::vector<std::string> refusals_;
  std::string orderLeft_;
  bool inComputerTurn_ = false;
  int computerTurns_ = 0;
  std::size_t computerCharacters_ = 0;
};

// A whole game of four played from the words alone ends by itself with no move refused, and the
// words of a computer player's turn keep, on average, within 100 characters.
TEST(WordsPlayer, PlaysAWholeGameOfFourFromTheWordsAlone) {
  platform::Framebuffer screen;
  display::setGamePalette(screen);
  platform::HeadlessHost machine({}, 0.0);
  WordsPlayer player(machine, 32);
  app::StackSetup setup;
  setup.told = true;
  app::HostStack stack(player, std::move(setup));
  platform::Console console(screen, stack.top());
  Game game(console);
  stack.watch(game);
  flow::runProgram(game);

  EXPECT_TRUE(player.refusals().empty()) << player.refusals().front();
  const std::vector<std::string>& heard = player.heard();
  ASSERT_FALSE(heard.empty());
  EXPECT_EQ(heard.back(), "If you want another game, press <y>");
  ASSERT_GT(player.computerTurns(), 0);
  const double perTurn = static_cast<double>(player.computerCharacters()) /
                         static_cast<double>(player.computerTurns());
  RecordProperty("characters_per_computer_turn", std::to_string(perTurn));
  EXPECT_LE(perTurn, 100.0) << player.computerTurns() << " computer turns";
  std::cout << "characters said per computer turn: " << perTurn << " over "
            << player.computerTurns() << " turns\n";
}

}  // namespace
}  // namespace zoret::testing
