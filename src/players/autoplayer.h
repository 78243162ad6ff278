#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "game/game_state.h"
#include "game/questions.h"
#include "game/random.h"
#include "platform/hosts/forwarding_host.h"
#include "players/answers.h"

namespace zoret::players {

// Where every card lies, as one number: two states with the same cards in the same places give
// the same number (and two that differ, all but surely different ones). A whole round of turns
// that leaves it as it was is a stalled game.
std::uint64_t cardsInPlace(const GameState& state);

// How the autoplayer types: at once (headless), or at the game's own pace in the window.
enum class AutoplayPace { Instant, Game };

// What the autoplayer does with the offer of another game: headless it declines it; in the
// window the offer stays the player's.
enum class AnotherGame { Declined, LeftToThePlayer };

// Plays the human's seat by typing into the human's own prompts. At every question of play it
// types what answerQuestion gives for the game as it stands, with the seat's own plan of its turn
// and a generator of its own: the computer players' decision list, run on the game itself (which
// it only reads), typed as the human would type that choice; at the blinking waits and "See my
// hand above" it presses a key. The set-up answers are never its own: they come from the keys of
// the host it stands in front of. The game itself sees only keys, so its state and its random
// numbers are those of a human who typed the same keys, and a recording of it replays without
// autoplay.
//
// Keys of the host come first. At the game's pace a key from the player hands the seat back:
// that key is taken for the handover and not passed to the game, and from the next prompt on
// the player plays.
//
// A game can stall: a whole round of turns in which no card moves. The autoplayed seat abandons
// a game ("q" at its next prompt) after one full stalled round, or after more turns than any
// real game takes.
class Autoplayer : public platform::ForwardingHost {
 public:
  Autoplayer(platform::Host& inner, AutoplayPace pace, AnotherGame anotherGame, float seed);

  // Chooses the seat's move at "Action:" in place of the decision list, from the game as it
  // stands and a copy of the seat's generator; nothing leaves the choice to the list.
  using Adviser = std::function<std::optional<ComputerMove>(const GameState&, const Random&)>;
  // With an adviser the seat always goes on at "Going on?", and the end of the turn is one of
  // the choices weighed at the next "Action:".
  void adviseWith(Adviser adviser) { adviser_ = std::move(adviser); }

  // The game whose seat it plays; nothing is typed before this is set.
  void watch(const GameState& state) { state_ = &state; }
  // Whether it plays the seat now.
  bool active() const { return active_; }
  void setActive(bool active);
  // The seat's plan of its turn and its generator as they are now: a hint asks with copies of
  // them, so that asking changes nothing of the seat's play.
  const TurnPlan& plan() const { return plan_; }
  const Random& random() const { return random_; }
  // Games it abandoned because they stalled or ran too long.
  int gamesAbandoned() const { return gamesAbandoned_; }

  // A kept game carried on: its keys come first from the host, one for each of `ownKeys`, which
  // says whether the seat typed that key itself. Where it did, the seat works out its answer as
  // it did then and lets the host's key stand for what it types, so that its generator and its
  // plan go on from where they were when the game was left; at the game's pace no key of these
  // hands the seat back.
  void follow(std::vector<bool> ownKeys) {
    ownKeys_ = std::move(ownKeys);
    followed_ = 0;
  }
  // Called as each key that the seat typed is handed on, before the game takes it, so that the
  // keeping of the game can note which keys were the seat's.
  void noteOwnKeysWith(std::function<void()> noted) { ownKeyNoted_ = std::move(noted); }

  // No real game comes near this many turns (one turn is one player's turn).
  static constexpr int kMostTurns = 2000;

  std::optional<platform::Key> takeKey() override;
  bool keyWaiting() override;
  void beginWait(platform::WaitKind kind, platform::QuestionId id) override;
  bool waitForKey(platform::WaitKind kind,
                  std::optional<std::chrono::milliseconds> timeout) override;
  bool fastPause(std::chrono::milliseconds length) override;

 private:
  bool typing() const { return keysTaken_ < typed_.size(); }
  // Whether the keys of a kept game carried on are still coming from the host.
  bool following() const { return followed_ < ownKeys_.size(); }
  // Whether the seat answers the question that begins now: at its own questions, unless the
  // host's key comes first.
  bool answersNow();
  void forgetTyped() {
    typed_ = {};
    keysTaken_ = 0;
  }
  // The keys that answer `question` now, "" for a question that is not the autoplayer's.
  TypedKeys answer(Question question);
  // Watches the turns go by for the stall test.
  void noteTurns() {
    if (state_->currentPlayer != lastPlayer_) {
      noteTurnPassed();
    }
  }
  void noteTurnPassed();
  // At the game's pace: a key from the player takes the seat back. Asked at every key and wait,
  // so the test that rules it out comes first, where it is asked.
  void checkHandover() {
    if (pace_ == AutoplayPace::Game && active_ && seatInPlay_) {
      handSeatBackOnKey();
    }
  }
  void handSeatBackOnKey();

  AutoplayPace pace_;
  AnotherGame anotherGame_;
  const GameState* state_ = nullptr;
  Random random_;
  bool active_ = true;
  // Whether the game has been dealt, so that keys are the seat's and not the set-up's.
  bool seatInPlay_ = false;
  // The keys typed for the question asked, and how many of them the game has taken.
  TypedKeys typed_;
  std::size_t keysTaken_ = 0;
  platform::SteadyTime keyDue_{};

  // The seat's plan of its turn, carried from one prompt to the next.
  TurnPlan plan_;
  Adviser adviser_;

  // The keys of the kept game carried on, whether each was the seat's, and how many have come.
  std::vector<bool> ownKeys_;
  std::size_t followed_ = 0;
  std::function<void()> ownKeyNoted_;

  // The stall test: the cards as they lay at the start of the human's last turn.
  int lastPlayer_ = 0;
  int turns_ = 0;
  int promptsThisTurn_ = 0;
  int answersThisTurn_ = 0;
  std::optional<std::uint64_t> cardsAtLastHumanTurn_;
  bool abandonDue_ = false;
  int gamesAbandoned_ = 0;
};

}  // namespace zoret::players
