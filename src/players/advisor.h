#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/game_state.h"
#include "game/random.h"
#include "players/decisions.h"

namespace zoret::players {

// The advisor weighs every choice open to the human at "Action:" by playing the rest of the game
// out many times: the cards the human cannot see are shared out afresh for each playout, the
// choice is made, and every seat, the human's included, then follows the decision list to the
// end. The choice that wins most often is the advice.
//
// It never reads a hidden card: it is given only what the human may know, the game as the human
// sees it (visibleState) and the cards seen going into a hidden place (SeenCards).

// Cards known to lie where they cannot be seen: in another player's hand, or in the deck, having
// been shown face up on their way there (a card picked up, the discards flipped into the deck).
struct SeenCards {
  Table<std::vector<CardCode>, kMaxPlayers> inHand{};
  std::vector<CardCode> inDeck;
  friend bool operator==(const SeenCards&, const SeenCards&) = default;
};

// The game as the human at their prompt sees it: everything but the cards of the other hands and
// of the deck, which are left empty (their counts stay), and the pack of the deal. Every card on
// the discard pile was shown face up as it was spent.
GameState visibleState(const GameState& real);

// A generator of the advisor's own, seeded from what the human may know.
class AdvisorRandom {
 public:
  explicit AdvisorRandom(std::uint64_t seed) : state_(seed) {}
  std::uint64_t next();
  // 0 to n - 1.
  int below(int n) { return static_cast<int>(next() % static_cast<std::uint64_t>(n)); }

 private:
  std::uint64_t state_;
};

// One way the unseen cards may lie: the visible game with the other hands and the deck filled,
// at random, with the cards that are nowhere in sight, consistently with every count, with the
// seen cards in their places and with the deck holding only commons. Nothing when no way is
// consistent with what is known.
std::optional<GameState> sampleUnseen(const GameState& visible, const SeenCards& seen,
                                      AdvisorRandom& random);

// The choices worth weighing at "Action:" for the hand as it stands, before the rules have had
// their say: every trade pair, the cheapest few purchases for each card that can be bought, the
// leaps, the draw, the flip, the pass, and after an exchange the end of the turn. Two choices that
// give the same cards are listed once.
std::vector<ComputerMove> choicesToWeigh(const GameState& visible);

// The choice as it is typed: "t 1,3", "b 2,4,7", "l 1,2,3,5", "d", "f", "p", and "b 0 n" for the
// end of the turn.
std::string choiceKeys(const GameState& visible, const ComputerMove& move);

// Plays the game on from one way the cards may lie. The advisor has one on each of its threads.
class Playouts {
 public:
  virtual ~Playouts() = default;
  // Whether the human's prompts take the choice in `sample`: nothing refused, and a card moved or
  // the turn ended.
  virtual bool accepted(const GameState& sample, const ComputerMove& choice) = 0;
  // The human makes the choice in `sample`, then every seat follows the decision list to the end
  // of the game, with random numbers from `seed`. A won game scores 1, a lost one 0, and a game
  // that stalls the human's share of the zorets.
  virtual double playOut(const GameState& sample, const ComputerMove& choice,
                         std::uint64_t seed) = 0;
};
using PlayoutsMaker = std::function<std::unique_ptr<Playouts>()>;

// One question to the advisor.
struct AdviceAsked {
  GameState visible;
  SeenCards seen;
  // What the decision list would do in the human's place, weighed to the end for comparison.
  ComputerMove listMove;
  // The number of playouts shared between the choices.
  int budget = 0;
  // The threads that play them; the advice is the same on any number.
  int threads = 1;
  // Set from outside to stop the weighing; the advice is then nothing.
  const std::atomic<bool>* cancel = nullptr;
  // Raised by one for each playout played, for a progress mark.
  std::atomic<int>* played = nullptr;
  // Called after each playout played on the calling thread, where the weighing shares that
  // thread with something that needs its turn now and then (the page's browser).
  std::function<void()> breathe{};
};

// One choice and how it fared.
struct WeighedChoice {
  ComputerMove move;
  std::string keys;
  int playouts = 0;
  double score = 0;  // the sum of the playouts' scores
  double share() const { return playouts == 0 ? 0.0 : score / playouts; }
};

struct Advice {
  std::vector<WeighedChoice> choices;
  int best = 0;  // index into choices
  int list = 0;  // the decision list's own choice
  int playouts = 0;
};

// The default number of playouts of one question.
inline constexpr int kDefaultAdvisorBudget = 1000;

// The playouts are shared by successive halving: each round gives the choices still in the race
// an equal part of a fixed batch, played on the same ways the cards may lie, and keeps the better
// half (the list's own choice always stays, for comparison). Each playout's score lands in its
// own place and the scores are added up in order, so the advice does not depend on the number of
// threads. Nothing when the weighing was cancelled or no sample is consistent.
std::optional<Advice> weighChoices(const AdviceAsked& asked, const PlayoutsMaker& makePlayouts);

// How the advisor weighs.
struct AdvisorSettings {
  int budget = kDefaultAdvisorBudget;
  int threads = 1;
  const std::atomic<bool>* cancel = nullptr;
  std::atomic<int>* played = nullptr;
  std::function<void()> breathe{};
};

// The advice at the human's "Action:" in `real`, weighed from what the human may know of it
// alone: its visible state and `seen`. The list's own choice, for comparison, is worked out with
// `listRandom`, a copy of the seat's generator, as the hint is.
std::optional<Advice> adviseAt(const GameState& real, const SeenCards& seen, Random listRandom,
                               const AdvisorSettings& settings, const PlayoutsMaker& makePlayouts);

// The seed of the advisor's generator for this visible game: the same visible game always gets
// the same advice.
std::uint64_t adviceSeed(const GameState& visible, const SeenCards& seen);

// The advice as its one line: "Best: b 2,4,7 (wins 41%; the list's t 1,3 wins 33%)", or with the
// next best for comparison when the best is the list's own.
std::string adviceLine(const Advice& advice);

}  // namespace zoret::players
