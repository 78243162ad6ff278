#include "players/autoplayer.h"

#include <algorithm>
#include <cstring>

namespace zoret::players {

namespace {

using platform::WaitKind;
using std::chrono::milliseconds;

// More action prompts than this in one turn mean the seat's moves are being refused over and
// over, and the game is abandoned; more answers of any kind, and the seat is handed back.
constexpr int kMostPromptsPerTurn = 100;
constexpr int kMostAnswersPerTurn = 1000;

// At the game's pace: the time between the keys of a typed line.
constexpr milliseconds kTypingBeat{150};

// A card is eight bytes, unused ones zero: it reads as one number, equal for equal cards.
std::uint64_t cardWord(const CardCode& card) {
  static_assert(sizeof(CardCode) == sizeof(std::uint64_t));
  std::uint64_t word = 0;
  std::memcpy(&word, &card, sizeof word);
  return word;
}

}  // namespace

std::uint64_t cardsInPlace(const GameState& state) {
  std::uint64_t hash = 0xcbf29ce484222325ULL;
  const auto mix = [&hash](std::uint64_t value) { hash = (hash ^ value) * 0x100000001b3ULL; };
  const auto mixCard = [&mix](const CardCode& card) { mix(cardWord(card)); };
  for (int p = 1; p <= state.playerCount; ++p) {
    mix(static_cast<std::uint64_t>(state.handCount[p]));
    for (int s = 1; s <= std::clamp(state.handCount[p], 0, kHandSlots); ++s) {
      mixCard(state.hand[p][s]);
    }
  }
  for (int c = 0; c <= kColumnCount; ++c) {
    mix(static_cast<std::uint64_t>(state.layoutHeight[static_cast<std::size_t>(c)]));
  }
  mix(static_cast<std::uint64_t>(state.deckCount));
  mix(static_cast<std::uint64_t>(state.discardCount));
  for (int i = 1; i <= std::clamp(state.deckCount, 0, kPileCapacity); ++i) {
    mixCard(state.deck[i]);
  }
  return hash;
}

Autoplayer::Autoplayer(platform::Host& inner, AutoplayPace pace, AnotherGame anotherGame,
                       float seed)
    : ForwardingHost(inner), pace_(pace), anotherGame_(anotherGame) {
  random_.seed(seed);
}

void Autoplayer::setActive(bool active) {
  active_ = active;
  if (!active_) {
    forgetTyped();
  }
}

void Autoplayer::handSeatBackOnKey() {
  if (inner().keyWaiting()) {
    inner().takeKey();
    setActive(false);
  }
}

std::optional<platform::Key> Autoplayer::takeKey() {
  if (following()) {
    std::optional<platform::Key> key = inner().takeKey();
    if (key) {
      // A key the seat typed then stands for the one it would type now.
      if (ownKeys_[followed_] && typing()) {
        ++keysTaken_;
      }
      ++followed_;
    }
    return key;
  }
  checkHandover();
  if (!typing()) {
    return inner().takeKey();
  }
  if (pace_ == AutoplayPace::Game) {
    if (inner().now() < keyDue_) {
      return std::nullopt;
    }
    keyDue_ = inner().now() + platform::atPace(kTypingBeat, inner().pace());
  }
  if (ownKeyNoted_) {
    ownKeyNoted_();
  }
  // The key is made where it is returned.
  return std::optional<platform::Key>(std::in_place, 1, typed_[keysTaken_++]);
}

bool Autoplayer::keyWaiting() {
  if (following()) {
    return inner().keyWaiting();
  }
  checkHandover();
  if (!typing()) {
    return inner().keyWaiting();
  }
  return pace_ == AutoplayPace::Instant || inner().now() >= keyDue_;
}

bool Autoplayer::waitForKey(WaitKind kind, std::optional<milliseconds> timeout) {
  if (following() || !typing()) {
    return inner().waitForKey(kind, timeout);
  }
  if (pace_ == AutoplayPace::Instant) {
    return true;
  }
  const platform::SteadyTime until =
      timeout ? std::min(keyDue_, inner().now() + *timeout) : keyDue_;
  while (inner().now() < until) {
    const auto left = std::chrono::ceil<milliseconds>(until - inner().now());
    if (inner().waitForKey(kind, left)) {
      checkHandover();
      if (!typing()) {
        return inner().keyWaiting();
      }
    }
  }
  return inner().now() >= keyDue_;
}

// Played instantly with nothing typed ahead, a pause is the inner host's own, and the turns are
// noted first, as at every wait: the inner host's pause changes neither the game nor the seat,
// and should it take the full way, beginWait finds no turn left to note. Keys typed ahead end a
// pause at once, and at the game's pace a pause is waited out as any wait is, where a key of the
// player's takes the seat back: both take the pause's full way.
bool Autoplayer::fastPause(milliseconds length) {
  if (pace_ != AutoplayPace::Instant || typing()) {
    return false;
  }
  if (state_ != nullptr) {
    noteTurns();
  }
  return inner().fastPause(length);
}

void Autoplayer::beginWait(WaitKind kind, platform::QuestionId id) {
  inner().beginWait(kind, id);
  if (state_ == nullptr) {
    return;
  }
  const Question question = questionOf(id);
  if (questionRow(question).setUp) {
    // A new game: its turns are counted afresh, and until it is dealt keys are the player's.
    seatInPlay_ = false;
    lastPlayer_ = 0;
    turns_ = 0;
    cardsAtLastHumanTurn_.reset();
    abandonDue_ = false;
    return;
  }
  noteTurns();
  if (kind == WaitKind::Pause) {
    return;
  }
  // Keys typed for an earlier question and not taken answer nothing now.
  forgetTyped();
  // The offer of another game left to the player takes the player's key as its answer, not as
  // a handover; so does a question the autoplayer does not know.
  seatInPlay_ = question != Question::Unnamed && !(question == Question::AnotherGame &&
                                                   anotherGame_ == AnotherGame::LeftToThePlayer);
  if (!answersNow()) {
    return;
  }
  // A seat whose answers are refused again and again hands the seat back rather than typing for
  // ever.
  if (++answersThisTurn_ > kMostAnswersPerTurn) {
    setActive(false);
    return;
  }
  typed_ = answer(question);
  if (pace_ == AutoplayPace::Game) {
    keyDue_ = inner().now() + platform::atPace(questionRow(question).thinking, inner().pace());
  }
}

bool Autoplayer::answersNow() {
  if (following()) {
    // The seat answered then where the next key is its own.
    return active_ && ownKeys_[followed_];
  }
  checkHandover();
  return active_ && !inner().keyWaiting();
}

void Autoplayer::noteTurnPassed() {
  const GameState& state = *state_;
  const int player = state.currentPlayer;
  // The turn has just passed (the game pauses on "Player 2's turn" and the like).
  if (lastPlayer_ != 0) {
    ++turns_;
    promptsThisTurn_ = 0;
    answersThisTurn_ = 0;
  }
  lastPlayer_ = player;
  if (player != kHuman) {
    return;
  }
  const std::uint64_t cards = cardsInPlace(state);
  if (cardsAtLastHumanTurn_ && cards == *cardsAtLastHumanTurn_) {
    abandonDue_ = true;  // a whole round went by and no card moved
  }
  cardsAtLastHumanTurn_ = cards;
  if (turns_ > kMostTurns) {
    abandonDue_ = true;
  }
}

TypedKeys Autoplayer::answer(Question question) {
  switch (question) {
    case Question::Action:
      if (++promptsThisTurn_ > kMostPromptsPerTurn) {
        abandonDue_ = true;
      }
      if (abandonDue_) {
        abandonDue_ = false;
        ++gamesAbandoned_;
        return keys("q");
      }
      if (adviser_) {
        if (const std::optional<ComputerMove> move = adviser_(*state_, random_)) {
          plan_ = TurnPlan{*move, 0};
          return typeMove(*state_, plan_);
        }
      }
      break;
    case Question::GoingOn:
      // With a stall found, the seat goes on only to abandon the game at the prompt (unless its
      // turn is planned to end here).
      if ((abandonDue_ || adviser_) && !plan_.endTurnPlanned) {
        return keys("y");
      }
      break;
    case Question::AnotherGame:
      return anotherGame_ == AnotherGame::Declined ? keys("n") : TypedKeys();
    default:
      break;
  }
  return answerQuestion(*state_, question, plan_, random_);
}

}  // namespace zoret::players
