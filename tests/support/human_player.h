#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "game/card.h"
#include "game/questions.h"
#include "platform/hosts/headless_host.h"
#include "support/test_game.h"

namespace zoret::testing {

// Plays the human's side of a headless game by answering every question from the state, the way
// a plain player would: it trades an obvious pair when it holds one, otherwise draws, flips or
// passes as the piles allow; with 12 cards or more and a deck that still holds cards, where all
// three are refused, "b", "0" and "n" end its turn. It takes every bonus and never goes on after
// an exchange. The game set up has `players` players, the fixed seed `seed` and the usual target,
// and no other game follows. After `maxWaits` waits it stops the run, so a game that never ends
// fails instead of hanging. `watch`, when given, sees every wait first, pauses included.
class HumanPlayer {
 public:
  using Watch = std::function<void(platform::WaitKind)>;

  HumanPlayer(TestGame& test, int players, int seed, Watch watch = {}, int maxWaits = 20000)
      : test_(test), players_(players), seed_(seed), maxWaits_(maxWaits) {
    test_.host.setWaitObserver([this, watch](platform::WaitKind kind) {
      if (watch) {
        watch(kind);
      }
      answer(kind);
    });
  }

  // Status of a run stopped after too many waits.
  static constexpr int kExitTooLong = 97;

  int waits() const { return waits_; }

 private:
  const GameState& state() const { return test_.game.state; }

  // The human's first pair of one rank and both classes whose trade has something to take,
  // highest rank first.
  std::optional<std::pair<int, int>> obviousPair() const {
    const GameState& s = state();
    for (int rank = kRankCount; rank >= 1; --rank) {
      if (rank < kRankCount && s.layoutHeight[rank] == 0) {
        continue;
      }
      for (int a = 1; a <= s.handCount[kHuman]; ++a) {
        for (int b = a + 1; b <= s.handCount[kHuman]; ++b) {
          const CardCode& first = s.hand[kHuman][a];
          const CardCode& second = s.hand[kHuman][b];
          if (cardRankNumber(first) == rank && cardRankNumber(second) == rank &&
              cardClass(first) != cardClass(second)) {
            return std::make_pair(a, b);
          }
        }
      }
    }
    return std::nullopt;
  }

  std::string action() const {
    const GameState& s = state();
    if (obviousPair()) {
      return "t";
    }
    if (s.deckCount > 0 && s.handCount[kHuman] < 12) {
      return "d";
    }
    if (s.deckCount == 0 && s.discardCount > 0) {
      return "f";
    }
    if (s.deckCount == 0) {
      return "p";
    }
    return "b";
  }

  std::string keysFor(Question question) {
    switch (question) {
      case Question::PlayerCount:
        return std::to_string(players_) + "\n";
      case Question::FixedSeed:
        return "y\n";
      case Question::SeedNumber:
        return std::to_string(seed_) + "\n";
      case Question::Target:
      case Question::Unnamed:
        return "\n";
      case Question::Action:
        orderKey_ = 0;
        return action();
      case Question::TradeCards: {
        const auto pair = obviousPair();
        return pair ? std::to_string(pair->first) + "," + std::to_string(pair->second) + "\n"
                    : "0\n";
      }
      case Question::CardCount:
      case Question::CardNumber:
        return "0\n";
      case Question::GoingOn:
      case Question::AnotherGame:
        return "n";
      case Question::Bonus:
        return "y";
      case Question::Order:
        // Positions that are no answer are ignored and asked again, so trying 1 to 9 in turn
        // names every card of the group.
        return std::to_string(orderKey_++ % 9 + 1);
      case Question::AnyKey:
      case Question::None:
        break;
    }
    return " ";
  }

  void answer(platform::WaitKind kind) {
    if (kind == platform::WaitKind::Pause) {
      return;
    }
    if (++waits_ > maxWaits_) {
      throw platform::ProgramEnd{kExitTooLong};
    }
    if (test_.host.keysLeft() == 0) {
      test_.type(keysFor(questionOf(test_.host.question())));
    }
  }

  TestGame& test_;
  int players_;
  int seed_;
  int maxWaits_;
  int waits_ = 0;
  int orderKey_ = 0;
};

}  // namespace zoret::testing
