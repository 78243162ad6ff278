#include "players/autoplayer.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <initializer_list>

#include "players/hand_analysis.h"

namespace zoret::players {

namespace {

using platform::Question;
using platform::WaitKind;
using std::chrono::milliseconds;

// More action prompts than this in one turn mean the seat's moves are being refused over and
// over, and the game is abandoned; more answers of any kind, and the seat is handed back.
constexpr int kMostPromptsPerTurn = 100;
constexpr int kMostAnswersPerTurn = 1000;

// At the game's pace: how long the autoplayer looks at a question before it answers, and the
// time between the keys of a typed line. Any-key waits come after the game's own pause.
milliseconds thinkingTime(Question question) {
  switch (question) {
    case Question::AnyKey:
      return milliseconds{1500};
    case Question::Action:
      return milliseconds{900};
    default:
      return milliseconds{600};
  }
}
constexpr milliseconds kTypingBeat{150};

bool isSetUpQuestion(Question question) {
  return question == Question::PlayerCount || question == Question::FixedSeed ||
         question == Question::SeedNumber || question == Question::Target;
}

// A card is eight bytes, unused ones zero: it reads as one number, equal for equal cards.
std::uint64_t cardWord(const CardCode& card) {
  static_assert(sizeof(CardCode) == sizeof(std::uint64_t));
  std::uint64_t word = 0;
  std::memcpy(&word, &card, sizeof word);
  return word;
}

// Where every card lies, as one number: two states with the same cards in the same places give
// the same number (and two that differ, all but surely different ones).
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

// Whether the copy, as it was last looked at, holds everything the look at the current
// player's hand reads as the game now holds it: the same player, with the same cards and
// identity, and the same heights of the layout.
bool showsSameHand(const GameState& game, const GameState& copy) {
  const int p = game.currentPlayer;
  if (p < 1 || p > kMaxPlayers || copy.currentPlayer != p ||
      copy.handCount[p] != game.handCount[p] ||
      copy.playerColourNumber[p] != game.playerColourNumber[p] ||
      copy.layoutHeight != game.layoutHeight) {
    return false;
  }
  // Each card is compared as the one number its eight bytes make.
  std::uint64_t differ = 0;
  for (int s = 1; s <= std::clamp(game.handCount[p], 0, kHandSlots); ++s) {
    differ |= cardWord(game.hand[p][s]) ^ cardWord(copy.hand[p][s]);
  }
  return differ == 0;
}

}  // namespace

void refreshDecisionCopy(const GameState& game, GameState& copy) {
  const int p = std::clamp(game.currentPlayer, 1, kMaxPlayers);
  copy.playerCount = game.playerCount;
  copy.targetZorets = game.targetZorets;
  copy.currentPlayer = game.currentPlayer;
  copy.zoretsHeld = game.zoretsHeld;
  copy.playerColourNumber = game.playerColourNumber;
  copy.handCount = game.handCount;
  // Of the hand, the cards held; of the layout, each column's exposed card and the one under
  // it. A few cards copied one by one cost far less than the whole tables, which the copy has
  // to move as one long block.
  const int held = std::clamp(game.handCount[p], 0, kHandSlots);
  std::copy_n(&game.hand[p][1], held, &copy.hand[p][1]);
  copy.layoutHeight = game.layoutHeight;
  for (int c = 1; c <= kColumnCount; ++c) {
    const int height = std::clamp(game.layoutHeight[c], 1, kColumnCapacity);
    copy.layout[c][height] = game.layout[c][height];
    copy.layout[c][height - 1] = game.layout[c][height - 1];
  }
  copy.deckCount = game.deckCount;
  copy.discardCount = game.discardCount;
  copy.exchangedThisTurn = game.exchangedThisTurn;
  copy.jokerUsed = game.jokerUsed;
  copy.bonusTakenThisTurn = game.bonusTakenThisTurn;
  copy.selectedCount = game.selectedCount;
  copy.cardCount = game.cardCount;
  copy.offeredTotal = game.offeredTotal;
  copy.columnFlag = game.columnFlag;
  copy.bonusPairFound = game.bonusPairFound;
  copy.jokerWanted = game.jokerWanted;
  copy.moveFound = game.moveFound;
  copy.commonsTaken = game.commonsTaken;
}

// Numbers as the line input takes them: their digits, separated by commas, then Enter. Each
// number has room for a sign, ten digits and the key after it, and an answer holds two.
std::string_view Autoplayer::typedNumbers(std::initializer_list<int> numbers) {
  constexpr std::size_t kNumberKeys = 12;
  static_assert(sizeof numberKeys_ == 2 * kNumberKeys);
  std::size_t size = 0;
  for (int n : numbers) {
    if (size + kNumberKeys > numberKeys_.size()) {
      break;
    }
    char* const start = numberKeys_.data() + size;
    char* const end = std::to_chars(start, start + kNumberKeys - 1, n).ptr;
    size += static_cast<std::size_t>(end - start);
    numberKeys_[size++] = ',';
  }
  if (size == 0) {
    return {};
  }
  numberKeys_[size - 1] = '\r';
  return {numberKeys_.data(), size};
}

Autoplayer::Autoplayer(platform::Host& inner, AutoplayPace pace, AnotherGame anotherGame,
                       float seed)
    : inner_(inner), pace_(pace), anotherGame_(anotherGame) {
  random_.seed(seed);
}

void Autoplayer::setActive(bool active) {
  active_ = active;
  if (!active_) {
    forgetTyped();
  }
}

void Autoplayer::handSeatBackOnKey() {
  if (inner_.keyWaiting()) {
    inner_.takeKey();
    setActive(false);
  }
}

std::optional<platform::Key> Autoplayer::takeKey() {
  checkHandover();
  if (!typing()) {
    return inner_.takeKey();
  }
  if (pace_ == AutoplayPace::Game) {
    if (inner_.now() < keyDue_) {
      return std::nullopt;
    }
    keyDue_ = inner_.now() + platform::atPace(kTypingBeat, inner_.pace());
  }
  // The key is made where it is returned: a text made elsewhere and copied there has its bytes
  // written one by one and read back together, which stalls the processor at every key.
  return std::optional<platform::Key>(std::in_place, 1, typed_[keysTaken_++]);
}

bool Autoplayer::keyWaiting() {
  checkHandover();
  if (!typing()) {
    return inner_.keyWaiting();
  }
  return pace_ == AutoplayPace::Instant || inner_.now() >= keyDue_;
}

bool Autoplayer::waitForKey(WaitKind kind, std::optional<milliseconds> timeout) {
  if (!typing()) {
    return inner_.waitForKey(kind, timeout);
  }
  if (pace_ == AutoplayPace::Instant) {
    return true;
  }
  const platform::SteadyTime until = timeout ? std::min(keyDue_, inner_.now() + *timeout) : keyDue_;
  while (inner_.now() < until) {
    const auto left = std::chrono::ceil<milliseconds>(until - inner_.now());
    if (inner_.waitForKey(kind, left)) {
      checkHandover();
      if (!typing()) {
        return inner_.keyWaiting();
      }
    }
  }
  return inner_.now() >= keyDue_;
}

// Played instantly with nothing typed ahead, a pause is the inner host's own, and the turns are
// noted as at every wait. Keys typed ahead end a pause at once, and at the game's pace a pause is
// waited out as any wait is, where a key of the player's takes the seat back: both take the
// pause's full way.
bool Autoplayer::fastPause(milliseconds length) {
  if (pace_ != AutoplayPace::Instant || typing() || !inner_.fastPause(length)) {
    return false;
  }
  if (state_ != nullptr) {
    noteTurns();
  }
  return true;
}

void Autoplayer::beginWait(WaitKind kind, Question question) {
  inner_.beginWait(kind, question);
  if (state_ == nullptr) {
    return;
  }
  if (isSetUpQuestion(question)) {
    // A new game: its turns are counted afresh, and until it is dealt keys are the player's.
    seatInPlay_ = false;
    scratchIsWhole_ = false;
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
  checkHandover();
  if (!active_ || inner_.keyWaiting()) {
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
    keyDue_ = inner_.now() + platform::atPace(thinkingTime(question), inner_.pace());
  }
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

Choice Autoplayer::choose() {
  if (scratchIsWhole_) {
    // "Going on?" and the action prompt after it look at the same hand: the copy keeps its
    // last look, which the same cards give again, and only the decision list is run afresh.
    const bool sameHand = showsSameHand(*state_, scratch_);
    refreshDecisionCopy(*state_, scratch_);
    if (!sameHand) {
      analyseHand(scratch_);
    }
  } else {
    scratch_ = *state_;
    scratchIsWhole_ = true;
    analyseHand(scratch_);
  }
  return chooseMove(scratch_, random_);
}

std::string_view Autoplayer::answer(Question question) {
  switch (question) {
    case Question::AnyKey:
      return " ";
    case Question::Action:
      if (++promptsThisTurn_ > kMostPromptsPerTurn) {
        abandonDue_ = true;
      }
      if (abandonDue_) {
        abandonDue_ = false;
        ++gamesAbandoned_;
        return "q";
      }
      return actionKeys();
    case Question::TradeCards:
      if (plan_.kind == MoveKind::Trade && !endTurnPlanned_) {
        return typedNumbers({plan_.slots[1], plan_.slots[2]});
      }
      // Two numbers are asked for; one alone would be answered with "Redo from start".
      return "0,0\r";
    case Question::CardCount:
      if ((plan_.kind == MoveKind::Purchase || plan_.kind == MoveKind::Leap) && !endTurnPlanned_) {
        cardNumbersTyped_ = 0;
        return typedNumbers({plan_.slots.size()});
      }
      return "0\r";
    case Question::CardNumber:
      if (cardNumbersTyped_ < plan_.slots.size() && !endTurnPlanned_) {
        return typedNumbers({plan_.slots[++cardNumbersTyped_]});
      }
      return "0\r";
    case Question::GoingOn:
      if (endTurnPlanned_) {
        endTurnPlanned_ = false;
        return "n";
      }
      // With a stall found, the seat goes on only to abandon the game at the prompt.
      if (abandonDue_) {
        return "y";
      }
      return choose().move.kind == MoveKind::EndTurn ? "n" : "y";
    case Question::Bonus:
      return "y";  // a computer player always takes its bonus
    case Question::Order:
      return orderKey();
    case Question::AnotherGame:
      return anotherGame_ == AnotherGame::Declined ? "n" : "";
    case Question::None:
    case Question::PlayerCount:
    case Question::FixedSeed:
    case Question::SeedNumber:
    case Question::Target:
    case Question::Unnamed:
      break;
  }
  return "";
}

std::string_view Autoplayer::actionKeys() {
  const GameState& state = *state_;
  plan_ = choose().move;
  endTurnPlanned_ = false;
  cardNumbersTyped_ = 0;
  orderChosen_.clear();
  switch (plan_.kind) {
    case MoveKind::Trade:
      return "t";
    case MoveKind::Purchase:
      return "b";
    case MoveKind::Leap:
      return "l";
    case MoveKind::Draw:
      return "d";
    case MoveKind::Flip:
      return "f";
    case MoveKind::Pass:
      if (state.deckCount == 0 && state.discardCount == 0) {
        return "p";
      }
      break;
    case MoveKind::EndTurn:
      break;
  }
  // Deliberate: the human's pass is refused while either pile holds cards, and so are the draw
  // and the flip with 12 cards and a deck that holds cards. The seat then ends its turn as the
  // human would: a purchase of 0 cards leads to "Going on?", where "n" ends the turn.
  endTurnPlanned_ = true;
  return "b";
}

std::string_view Autoplayer::orderKey() {
  const GameState& state = *state_;
  // Positions 1 to 9 are their digits and position 10 is "0", as the prompt reads them.
  const int n = std::clamp(state.selectedCount, 0, kExchangeEntries);
  const auto open = [&](int j) {
    return state.offeredValue[j] == state.returnValue &&
           std::find(orderChosen_.begin(), orderChosen_.end(), j) == orderChosen_.end();
  };
  bool any = false;
  for (int j = 1; j <= n; ++j) {
    any = any || open(j);
  }
  // A group with no open position cannot be asked for; should it be, "1" is refused like any
  // other key and the answer limit of the turn hands the seat back.
  if (!any) {
    return "1";
  }
  // As a computer player chooses: positions drawn at random until one is still open.
  int j = 0;
  do {
    j = random_.upTo(n);
  } while (!open(j));
  orderChosen_.push_back(j);
  constexpr std::string_view kPositionKeys = "1234567890";  // positions 1 to 10
  static_assert(kPositionKeys.size() == kExchangeEntries);
  return kPositionKeys.substr(static_cast<std::size_t>(j - 1), 1);
}

}  // namespace zoret::players
