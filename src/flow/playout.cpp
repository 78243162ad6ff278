#include "flow/playout.h"

#include "flow/program.h"
#include "players/autoplayer.h"

namespace zoret::flow {

namespace {

// A playout whose seat cannot go on: its answers are refused over and over, or a question has no
// answer. It counts as a stalled game.
struct SeatStuck {};
// The choice being probed was refused.
struct ChoiceRefused {};

// No playout needs more answers than this, nor more turns.
constexpr int kMostAnswers = 20000;
constexpr int kMostTurns = 1000;

// The human's share of the zorets: a stalled game's score.
double zoretShare(const GameState& state) {
  int all = 0;
  for (int p = 1; p <= state.playerCount; ++p) {
    all += state.zoretsHeld[p];
  }
  return all == 0 ? 1.0 / state.playerCount
                  : static_cast<double>(state.zoretsHeld[kHuman]) / static_cast<double>(all);
}

// A float seed from 32 bits of a 64-bit one, as Random takes it.
float seedOf(std::uint64_t seed) {
  // A whole number below 2^24 is a float exactly, and so each gives its own sequence.
  return static_cast<float>(seed & 0xFFFFFFu) + 1.0f;
}

}  // namespace

void PlayoutSeat::start(const GameState& state, const players::ComputerMove& choice, float seed,
                        bool probing) {
  state_ = &state;
  choice_ = choice;
  choiceDue_ = true;
  probing_ = probing;
  plan_ = {};
  random_.seed(seed);
  typed_ = {};
  taken_ = 0;
  answers_ = 0;
}

std::optional<platform::Key> PlayoutSeat::takeKey() {
  if (taken_ >= typed_.size()) {
    return std::nullopt;
  }
  return std::optional<platform::Key>(std::in_place, 1, typed_[taken_++]);
}

void PlayoutSeat::beginWait(platform::WaitKind kind, platform::QuestionId id) {
  if (kind == platform::WaitKind::Pause) {
    return;
  }
  if (++answers_ > kMostAnswers) {
    throw SeatStuck{};
  }
  typed_ = answer(questionOf(id));
  taken_ = 0;
}

bool PlayoutSeat::waitForKey(platform::WaitKind, std::optional<std::chrono::milliseconds> timeout) {
  if (keyWaiting()) {
    return true;
  }
  if (!timeout) {
    throw SeatStuck{};
  }
  clock_ += *timeout;
  return false;
}

players::TypedKeys PlayoutSeat::answer(Question question) {
  if (question == Question::Action) {
    if (choiceDue_) {
      choiceDue_ = false;
      plan_ = players::TurnPlan{choice_, 0};
      return players::typeMove(*state_, plan_);
    }
    if (probing_) {
      throw ChoiceRefused{};
    }
  }
  if (question == Question::AnotherGame) {
    return players::keys("n");
  }
  const players::TypedKeys keys = players::answerQuestion(*state_, question, plan_, random_);
  if (keys.empty()) {
    throw SeatStuck{};
  }
  return keys;
}

bool GamePlayouts::accepted(const GameState& sample, const players::ComputerMove& choice) {
  game_.state = sample;
  game_.random.seed(1.0f);
  seat_.start(game_.state, choice, 1.0f, true);
  const std::uint64_t before = players::cardsInPlace(sample);
  try {
    const Step next = runStep(game_, Step::ActionPrompt);
    if (next == Step::EndTurn) {
      return true;
    }
    if (choice.kind == players::MoveKind::EndTurn) {
      return next == Step::FinishExchange;
    }
    return players::cardsInPlace(game_.state) != before;
  } catch (const ChoiceRefused&) {
    return false;
  } catch (const SeatStuck&) {
    return false;
  }
}

double GamePlayouts::playOut(const GameState& sample, const players::ComputerMove& choice,
                             std::uint64_t seed) {
  GameState& state = game_.state;
  state = sample;
  game_.random.seed(seedOf(seed));
  seat_.start(state, choice, seedOf(seed >> 32), false);
  std::optional<std::uint64_t> cardsAtHumanTurn;
  int turns = 0;
  try {
    Step step = Step::ActionPrompt;
    while (true) {
      step = runStep(game_, step);
      switch (step) {
        case Step::EndOfGame:
          if (state.zoretsHeld[state.currentPlayer] == state.targetZorets) {
            return state.currentPlayer == kHuman ? 1.0 : 0.0;
          }
          return zoretShare(state);
        case Step::AbandonGame:
        case Step::EndProgram:
        case Step::NewGame:
          return zoretShare(state);
        case Step::StartTurn:
          if (++turns > kMostTurns) {
            return zoretShare(state);
          }
          if (state.currentPlayer == kHuman) {
            // A whole round of turns in which no card moved: the game has stalled.
            const std::uint64_t cards = players::cardsInPlace(state);
            if (cardsAtHumanTurn == cards) {
              return zoretShare(state);
            }
            cardsAtHumanTurn = cards;
          }
          break;
        default:
          break;
      }
    }
  } catch (const SeatStuck&) {
    return zoretShare(state);
  }
}

}  // namespace zoret::flow
