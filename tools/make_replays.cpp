// Writes the recorded sessions of the replay corpus, tests/replays/NAME.rec. Each is a game from
// a fixed seed whose human seat is autoplayed, with some answers given by hand so that together
// the sessions reach every screen of the game: each refusal, the order prompt, bonuses taken and
// declined, zorets, a computer player's pass, an abandoned game, another game, a quit with "e",
// and wins by the human and by a computer player. Run it, then regenerate the expected values:
//   build/dev/zoret_make_replays tests/replays
//   ZORET_UPDATE_REPLAYS=1 build/dev/tests/zoret_tests --gtest_filter='*ReplayCorpus*'
// and review what changed before committing. CI never runs it.
#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "app/game_runner.h"
#include "game/questions.h"

namespace {

using namespace zoret;

// Keys given by hand: for the n-th time (from 1) `question` is asked, in the state shown, the
// keys to type, or nothing to let the autoplayer answer.
using Override = std::function<std::optional<std::string>(const GameState&, Question, int)>;

struct Scenario {
  std::string name;
  std::string note;
  // The set-up of each game in turn: players and seed; after the last, another game is declined.
  std::vector<std::pair<int, int>> games;
  Override override;
};

struct Outcome {
  std::string recording;
  int winner = 0;
  bool computerPassed = false;  // a computer player showed its hand after "I have to pass."
};

Outcome play(const Scenario& scenario) {
  std::ostringstream recording;
  app::GameRunner runner(
      {.anotherGame = players::AnotherGame::LeftToThePlayer, .recording = &recording});
  platform::HeadlessHost& host = runner.host;
  std::map<Question, int> asked;
  std::size_t gameIndex = 0;
  int waits = 0;
  bool passed = false;
  host.setWaitObserver([&](platform::WaitKind kind) {
    if (kind == platform::WaitKind::Pause || host.keysLeft() > 0) {
      return;
    }
    if (++waits > 200000) {
      throw platform::ProgramEnd{1};
    }
    const Question question = questionOf(host.question());
    const int occurrence = ++asked[question];
    // Only a computer player's pass waits for any key without the blinking marker.
    passed = passed || (kind == platform::WaitKind::Key && question == Question::AnyKey);
    const auto [players, seed] = scenario.games[std::min(gameIndex, scenario.games.size() - 1)];
    std::string keys;
    switch (question) {
      case Question::PlayerCount:
        keys = std::to_string(players) + "\n";
        break;
      case Question::FixedSeed:
        keys = "y\n";
        break;
      case Question::SeedNumber:
        keys = std::to_string(seed) + "\n";
        break;
      case Question::Target:
        keys = "\n";
        break;
      case Question::AnotherGame:
        keys = ++gameIndex < scenario.games.size() ? "y" : "n";
        break;
      default:
        if (scenario.override) {
          keys = scenario.override(runner.game.state, question, occurrence).value_or("");
        }
        break;
    }
    host.addKeys(platform::KeyQueue::ofScript(keys));
  });
  runner.run();
  Outcome outcome;
  outcome.recording = recording.str();
  outcome.computerPassed = passed;
  outcome.winner = runner.winner();
  return outcome;
}

// The first seed from `from` whose autoplayed game of `players` the player `wanted` wins
// (any computer player for 0).
int seedWonBy(int players, int wanted, int from) {
  for (int seed = from; seed <= 9999; ++seed) {
    const Outcome outcome = play({"", "", {{players, seed}}, {}});
    if (wanted == 0 ? outcome.winner > 1 : outcome.winner == wanted) {
      return seed;
    }
  }
  return from;
}

// Two slots of the current player's hand for which `fits` holds, as "a,b" with Enter.
std::optional<std::string> pairWhere(
    const GameState& s, const std::function<bool(const CardCode&, const CardCode&)>& fits) {
  const int p = s.currentPlayer;
  for (int a = 1; a <= s.handCount[p]; ++a) {
    for (int b = a + 1; b <= s.handCount[p]; ++b) {
      if (fits(s.hand[p][a], s.hand[p][b])) {
        return std::to_string(a) + "," + std::to_string(b) + "\n";
      }
    }
  }
  return std::nullopt;
}

int seedWithAComputerPass(int players) {
  for (int seed = 1; seed <= 9999; ++seed) {
    if (play({"", "", {{players, seed}}, {}}).computerPassed) {
      return seed;
    }
  }
  return 1;
}

std::vector<Scenario> scenarios() {
  std::vector<Scenario> list;
  list.push_back(
      {"human-wins", "Four players; the autoplayed human wins.", {{4, seedWonBy(4, 1, 1)}}, {}});
  list.push_back(
      {"computer-wins", "Three players; a computer player wins.", {{3, seedWonBy(3, 0, 1)}}, {}});
  // The trade's refusals at the first trade, then the purchase's, then the leap's, and the
  // autoplayer carries on in between.
  list.push_back(
      {"trade-and-buy-refused",
       "Three players: a trade of no card, of one class, of two values; a purchase of too few "
       "cards, of no card and of one card three times.",
       {{3, seedWonBy(3, 1, 1)}},
       [](const GameState& s, Question q, int n) -> std::optional<std::string> {
         if (!s.humanPlays()) {
           return std::nullopt;
         }
         switch (q) {
           case Question::Action:
             if (n == 1) {
               return "t";
             }
             if (n == 2) {
               return "b";
             }
             return std::nullopt;
           case Question::TradeCards:
             switch (n) {
               case 1:
                 return "9,1\n";
               case 2:
                 return pairWhere(s,
                                  [](const CardCode& a, const CardCode& b) {
                                    return cardValue(a) == cardValue(b) &&
                                           cardClass(a) == cardClass(b);
                                  })
                     .value_or("0,0\n");
               case 3:
                 return pairWhere(s,
                                  [](const CardCode& a, const CardCode& b) {
                                    return cardValue(a) != cardValue(b) &&
                                           cardClass(a) != cardClass(b);
                                  })
                     .value_or("0,0\n");
               case 4:
                 return "0,0\n";
               default:
                 return std::nullopt;
             }
           case Question::CardCount:
             return n == 1   ? std::optional<std::string>("2\n")
                    : n == 2 ? std::optional<std::string>("3\n")
                             : std::nullopt;
           case Question::CardNumber:
             // Three slots that hold nothing, then the first card three times, then cancel.
             if (n <= 3) {
               return "9\n";
             }
             if (n <= 6) {
               return "1\n";
             }
             return n == 7 ? std::optional<std::string>("0\n") : std::nullopt;
           default:
             return std::nullopt;
         }
       }});
  // After the human's first exchange: a leap of one card twice, then of a ranked card.
  list.push_back({"leap-refused",
                  "Four players: after an exchange, a leap with one card named twice, then "
                  "with a ranked card, then cancelled.",
                  {{4, seedWonBy(4, 1, 20)}},
                  [phase = std::make_shared<int>(0)](const GameState& s, Question q,
                                                     int) -> std::optional<std::string> {
                    if (!s.humanPlays()) {
                      return std::nullopt;
                    }
                    int& step = *phase;
                    if (q == Question::GoingOn && step == 0) {
                      step = 1;
                      return "y";
                    }
                    if (q == Question::Action && step == 1) {
                      step = 2;
                      return "l";
                    }
                    if (q == Question::CardCount && step == 2) {
                      step = 3;
                      return "4\n";
                    }
                    if (q == Question::CardNumber && step >= 3 && step < 9) {
                      ++step;
                      // 1, 1: a repetition; then a ranked card if the hand has one; then cancel.
                      if (step <= 5) {
                        return "1\n";
                      }
                      for (int slot = 1; slot <= s.handCount[kHuman]; ++slot) {
                        if (step == 6 && cardValue(s.hand[kHuman][slot]) > 1) {
                          return std::to_string(slot) + "\n";
                        }
                      }
                      step = 9;
                      return "0\n";
                    }
                    return std::nullopt;
                  }});
  // The human never exchanges until the hand is full; then every way out of a full hand is tried,
  // and after an exchange a draw.
  list.push_back(
      {"full-hand",
       "Three players: the human only draws, flips and passes until the hand is full; then a "
       "draw, a flip and a pass are refused, and after an exchange a draw is refused too.",
       {{3, 2}},
       [count = std::make_shared<int>(0)](const GameState& s, Question q,
                                          int) -> std::optional<std::string> {
         int& tries = *count;
         if (!s.humanPlays() || q != Question::Action) {
           return std::nullopt;
         }
         if (tries < 3 && s.exchangedThisTurn == 0) {
           if (s.handCount[kHuman] >= 12 && s.deckCount > 0) {
             return std::string(1, "dfp"[tries++]);
           }
           return s.deckCount > 0 ? "d" : s.discardCount > 0 ? "f" : "p";
         }
         if (tries == 3 && s.exchangedThisTurn == 1) {
           ++tries;
           return "d";
         }
         return std::nullopt;
       }});
  // Later in a game: a trade of two values, a trade for an empty column, and a purchase that
  // offers a card of the rank it buys.
  list.push_back(
      {"late-refusals",
       "Four players: once each as soon as the hand allows, a trade of two values, a trade for "
       "an empty column and a purchase with a card of the rank bought.",
       {{4, 3}},
       [plan = std::make_shared<std::string>(), phase = std::make_shared<int>(0),
        done = std::make_shared<std::array<bool, 3>>()](const GameState& s, Question q,
                                                        int) -> std::optional<std::string> {
         if (!s.humanPlays()) {
           return std::nullopt;
         }
         std::string& keys = *plan;
         int& now = *phase;  // 1 a trade typed, 2 a purchase typed, 3 its numbers given
         auto& tried = *done;
         if (q == Question::Action && now == 0) {
           if (!tried[0]) {
             // Neither card of the human's own colour, which would make a joker of it.
             if (auto pair = pairWhere(s, [&s](const CardCode& a, const CardCode& b) {
                   return cardValue(a) != cardValue(b) && cardClass(a) != cardClass(b) &&
                          cardColour(a) != s.playerColour[kHuman] &&
                          cardColour(b) != s.playerColour[kHuman];
                 })) {
               tried[0] = true;
               keys = *pair;
               now = 1;
               return "t";
             }
           }
           if (!tried[1]) {
             if (auto pair = pairWhere(s, [&s](const CardCode& a, const CardCode& b) {
                   return cardValue(a) == cardValue(b) && cardClass(a) != cardClass(b) &&
                          cardRankNumber(a) < 5 &&
                          s.layoutHeight[static_cast<std::size_t>(cardRankNumber(a))] == 0;
                 })) {
               tried[1] = true;
               keys = *pair;
               now = 1;
               return "t";
             }
           }
           if (!tried[2]) {
             std::vector<int> bis;
             std::vector<int> commons;
             for (int slot = 1; slot <= s.handCount[kHuman]; ++slot) {
               const int value = cardValue(s.hand[kHuman][slot]);
               if (value == 3) {
                 bis.push_back(slot);
               } else if (value == 1) {
                 commons.push_back(slot);
               }
             }
             if (!bis.empty() && commons.size() >= 2) {
               tried[2] = true;
               keys = std::to_string(bis[0]) + "\n" + std::to_string(commons[0]) + "\n" +
                      std::to_string(commons[1]) + "\n";
               now = 2;
               return "b";
             }
           }
           return std::nullopt;
         }
         if (q == Question::TradeCards && now == 1) {
           // The pair once; asked again after the refusal, the trade is cancelled.
           std::string answer = keys.empty() ? "0,0\n" : keys;
           now = keys.empty() ? 0 : 1;
           keys.clear();
           return answer;
         }
         if (q == Question::CardCount && now == 2) {
           return "3\n";
         }
         if (q == Question::CardNumber && now >= 2) {
           if (keys.empty()) {
             now = 0;
             return "0\n";
           }
           const std::string answer = keys.substr(0, keys.find('\n') + 1);
           keys.erase(0, answer.size());
           return answer;
         }
         return std::nullopt;
       }});
  list.push_back({"computer-passes",
                  "Four players; a computer player passes and shows its hand.",
                  {{4, seedWithAComputerPass(4)}},
                  {}});
  list.push_back({"bonus-declined",
                  "Three players: the human declines the first bonus.",
                  {{3, seedWonBy(3, 1, 40)}},
                  [](const GameState&, Question q, int n) -> std::optional<std::string> {
                    if (q == Question::Bonus && n == 1) {
                      return "n";
                    }
                    return std::nullopt;
                  }});
  // Abandoned at once, another game, and "e" at the next key wait before a computer's turn.
  list.push_back({"abandon-another-quit",
                  "An abandoned game of three, another game of four, and e before a computer "
                  "player's turn ends the program.",
                  {{3, 4}, {4, 1}},
                  [](const GameState& s, Question q, int n) -> std::optional<std::string> {
                    if (q == Question::Action && n == 1) {
                      return "q";
                    }
                    if (q == Question::AnyKey && s.playerCount == 4 && !s.humanPlays()) {
                      return "e";
                    }
                    return std::nullopt;
                  }});
  return list;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: zoret_make_replays FOLDER\n";
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::error_code failure;
  std::filesystem::create_directories(folder, failure);
  for (const Scenario& scenario : scenarios()) {
    const Outcome outcome = play(scenario);
    std::string text = outcome.recording;
    const std::size_t header = text.find('\n') + 1;
    std::string notes = "# " + scenario.note + "\n# Games:";
    for (const auto& [players, seed] : scenario.games) {
      notes += " " + std::to_string(players) + " players with seed " + std::to_string(seed) + ";";
    }
    notes += " made by tools/make_replays.cpp.\n";
    text.insert(header, notes);
    const std::filesystem::path file = folder / (scenario.name + ".rec");
    std::ofstream out(file, std::ios::binary);
    out << text;
    out.close();
    if (!out) {
      std::cerr << "zoret_make_replays: cannot write " << file.string() << "\n";
      return 1;
    }
    std::cout << scenario.name << ": " << std::count(text.begin(), text.end(), '\n')
              << " lines, winner " << outcome.winner << "\n";
  }
  return 0;
}
