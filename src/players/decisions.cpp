#include "players/decisions.h"

#include <array>
#include <cstddef>
#include <utility>

#include "game/random.h"
#include "players/decision_steps.h"

namespace zoret::players {

namespace {

const CardCode& exposedCard(const GameState& state, int column) {
  return state.layout[column][state.layoutHeight[column]];
}

char colourOf(const CardCode& code) {
  return code.empty() ? '\0' : code[0];
}

char classOf(const CardCode& code) {
  return code.empty() ? '\0' : code.back();
}

// The bonus combinations as the numbers of their two colours, each combination once.
struct ColourPair {
  int colour = 0;
  int partner = 0;
};
constexpr auto kBonusCombinations = [] {
  std::array<ColourPair, kColourCount / 2> combinations{};
  std::size_t n = 0;
  for (int colour = 1; colour <= kColourCount; ++colour) {
    const int partner =
        colourNumber(bonusPartner(kColourLetters[static_cast<std::size_t>(colour - 1)]));
    if (partner > colour) {
      combinations[n++] = {colour, partner};
    }
  }
  return combinations;
}();

bool pairHoldsIdentityCard(const HandLook& look, int rank) {
  return isIdentityCard(look, look.pairSlot[rank][1]) ||
         isIdentityCard(look, look.pairSlot[rank][2]);
}

SlotPair pairOfRank(const HandLook& look, int rank) {
  return {look.pairSlot[rank][1], look.pairSlot[rank][2]};
}

int nextPlayer(const GameState& state) {
  return state.currentPlayer == state.playerCount ? 1 : state.currentPlayer + 1;
}

std::optional<ComputerMove> trade(std::optional<SlotPair> pair) {
  if (!pair) {
    return std::nullopt;
  }
  return tradeMove(*pair);
}

ComputerMove pairMove(const HandLook& look, int rank) {
  return tradeMove(pairOfRank(look, rank));
}

std::optional<ComputerMove> purchase(std::optional<SlotList> slots) {
  if (!slots) {
    return std::nullopt;
  }
  return ComputerMove{MoveKind::Purchase, *slots};
}

bool exposedIsIdentityCard(const GameState& state, int column) {
  if (!columnStocked(state, column)) {
    return false;
  }
  const CardCode& exposed = state.layout[column][state.layoutHeight[column]];
  const char identity = identityColour(state, state.currentPlayer);
  return !exposed.empty() && identity != '\0' && exposed[0] == identity;
}

}  // namespace

// The searches of the hand analysis are made here, with the decision list that calls them, so
// that the list has them built in.

std::optional<SlotPair> findJokerPartner(const GameState& state, const HandLook& look, int slot) {
  // The cards of a higher value are those of the higher ranks.
  const SlotSet otherClass = slotsOfOtherClass(look, look.handClass[slot]);
  SlotSet partners = 0;
  for (int r = rankOfValue(look.handValue[slot]) + 1; r <= kRankCount; ++r) {
    const SlotSet candidates = look.rankSlots[r] & otherClass;
    if (candidates == 0) {
      continue;
    }
    // A VI partner needs no test: the trade wins a zoret.
    if (r < kRankCount && (!columnStocked(state, r) || exposedMatchesLone(state, look, r))) {
      continue;
    }
    partners |= candidates;
  }
  if (partners == 0) {
    return std::nullopt;
  }
  return SlotPair{slot, firstSlot(partners)};
}

std::optional<SlotPair> findOrdinaryPair(const GameState& state, const HandLook& look,
                                         const ActionMemory& memory) {
  // Only the ranks with a pair are visited, lowest first.
  for (RankSet left = look.pairedRanks & kColumnRanks; left != 0; left &= left - 1) {
    const int r = lowestRank(left);
    if (!columnStocked(state, r)) {
      continue;
    }
    // With nothing left to draw or flip, or a hand this large, any pair will do.
    if ((state.deckCount == 0 && state.discardCount == 0) || cardsHeld(state) > 11) {
      return pairOfRank(look, r);
    }
    if (exposedMatchesLone(state, look, r)) {
      continue;
    }
    if (r >= 2 && (pairHoldsIdentityCard(look, r) || memory.columnFlag[r - 1] == 1)) {
      continue;
    }
    return pairOfRank(look, r);
  }
  return std::nullopt;
}

std::optional<SlotPair> findBonusPair(const HandLook& look, int rank, SlotSet slots) {
  if (slots == 0 || rank < 2 || rank > kRankCount) {
    return std::nullopt;
  }
  if ((slots & slotsOfOtherClass(look, look.handClass[firstSlot(slots)])) == 0) {
    return std::nullopt;  // one class only
  }
  // The cards whose partner colour is among the slots too. Partners always differ in class.
  SlotSet withPartner = 0;
  for (const auto [colour, partner] : kBonusCombinations) {
    const SlotSet one = slots & look.colourSlots[colour];
    const SlotSet other = slots & look.colourSlots[partner];
    if (one != 0 && other != 0) {
      withPartner |= one | other;
    }
  }
  if (withPartner == 0) {
    return std::nullopt;
  }
  const int a = firstSlot(withPartner);
  const int partner = colourNumber(bonusPartner(look.handColour[a]));
  return SlotPair{a, firstSlot(slots & look.colourSlots[partner])};
}

std::optional<SlotPair> findPairCompletingBonus(const GameState& state, const HandLook& look,
                                                const ActionMemory& memory) {
  // Only the ranks with a pair are visited, highest first.
  for (RankSet left = look.pairedRanks & kColumnRanks; left != 0;) {
    const int r = highestRank(left);
    left ^= rankBit(r);
    if (!columnStocked(state, r)) {
      continue;
    }
    // The hand already holds a bonus pair of rank r: that one comes first.
    if (r >= 2 && memory.columnFlag[r - 1] == 1) {
      return std::nullopt;
    }
    // A card held, not of the identity colour, that makes a bonus pair with the exposed card.
    const CardCode& exposed = exposedCard(state, r);
    const int partner = colourNumber(bonusPartner(colourOf(exposed)));
    if (partner == 0) {
      continue;
    }
    // A valid card's value is that of its rank: the rank is read from its initial.
    const SlotSet partners = look.rankSlots[cardRankNumber(exposed)] & look.colourSlots[partner] &
                             slotsOfOtherClass(look, classOf(exposed)) & ~look.identitySlots;
    if (partners != 0) {
      return pairOfRank(look, r);
    }
  }
  return std::nullopt;
}

std::optional<SlotPair> findPairForBonusColumn(const GameState& state, const HandLook& look) {
  // Only the ranks with a pair are visited, lowest first.
  for (RankSet left = look.pairedRanks & kColumnRanks; left != 0; left &= left - 1) {
    const int r = lowestRank(left);
    if (state.layoutHeight[r] < 2) {
      continue;
    }
    if (exposedMatchesLone(state, look, r)) {
      continue;
    }
    if (r >= 2 && pairHoldsIdentityCard(look, r)) {
      continue;
    }
    const CardCode& top = exposedCard(state, r);
    const CardCode& next = state.layout[r][state.layoutHeight[r] - 1];
    if (classOf(top) == classOf(next)) {
      continue;
    }
    if (formBonusCombination(colourOf(top), colourOf(next))) {
      return pairOfRank(look, r);
    }
  }
  return std::nullopt;
}

bool allowTrPayment(const HandLook& look, const ActionMemory& memory, int slot, int& commonsTaken) {
  if (memory.jokerWanted == 0) {
    return false;
  }
  if (look.handValue[slot] == 1) {
    if (commonsTaken >= 2) {
      return false;
    }
    ++commonsTaken;
  }
  return true;
}

bool SlotList::add(int slot) {
  if (size_ >= kExchangeEntries) {
    return false;
  }
  slots_[++size_] = static_cast<std::uint8_t>(slot);
  return true;
}

SlotList slotList(std::initializer_list<int> slots) {
  SlotList list;
  for (int slot : slots) {
    list.add(slot);
  }
  return list;
}

ComputerMove tradeMove(SlotPair pair) {
  return {MoveKind::Trade, slotList({pair.first, pair.second})};
}

std::optional<ComputerMove> winningTrade(const GameState& state, const HandLook& look) {
  if (state.zoretsHeld[state.currentPlayer] == state.targetZorets - 1 &&
      look.pairFound[kRankCount] == 1) {
    return pairMove(look, kRankCount);
  }
  return std::nullopt;
}

std::optional<ComputerMove> jokerTrade(const GameState& state, const HandLook& look) {
  // The ranked identity cards in hand order.
  for (SlotSet left = look.identitySlots & ~look.rankSlots[1]; left != 0; left &= left - 1) {
    if (auto move = trade(findJokerPartner(state, look, firstSlot(left)))) {
      return move;
    }
  }
  return std::nullopt;
}

std::optional<ComputerMove> identityBiForTwoCommons(const GameState& state, const HandLook& look) {
  if (look.ownColourHeld[2] != 0) {
    return std::nullopt;
  }
  return trade(findPairForColourCard(state, look, 1, state.currentPlayer));
}

std::optional<ComputerMove> bonusPairTrade(const GameState& state, const HandLook& look,
                                           ActionMemory& memory) {
  // Only the ranks with a pair are visited, highest first.
  for (RankSet left = look.pairedRanks & kBonusRanks; left != 0;) {
    const int r = highestRank(left);
    left ^= rankBit(r);
    std::optional<SlotPair> pair;
    // At least two cards of the rank: one left when the lowest is taken away.
    const SlotSet slots = look.rankSlots[r];
    if ((slots & (slots - 1)) != 0) {
      pair = findBonusPair(look, r, slots);
    }
    if (!pair) {
      continue;
    }
    memory.columnFlag[r - 1] = 1;
    memory.bonusPairFound = 1;
    if (state.bonusTakenThisTurn == 1) {
      continue;
    }
    if (r == kRankCount) {
      return tradeMove(*pair);
    }
    if (exposedMatchesLone(state, look, r) && cardsHeld(state) < 10) {
      continue;
    }
    // Deliberate: with an empty deck a pair of BIs would bring no bonus, and the lower ranks are
    // not tried either.
    if (r == 2 && state.deckCount == 0) {
      return std::nullopt;
    }
    return tradeMove(*pair);
  }
  return std::nullopt;
}

std::optional<ComputerMove> bringBonusPartner(const GameState& state, const HandLook& look,
                                              const ActionMemory& memory) {
  return trade(findPairCompletingBonus(state, look, memory));
}

std::optional<ComputerMove> completePairAbove(const GameState& state, const HandLook& look,
                                              const ActionMemory& memory) {
  // Only the ranks with a pair are visited, lowest first.
  for (RankSet left = look.pairedRanks & kColumnRanks; left != 0; left &= left - 1) {
    const int r = lowestRank(left);
    if (!columnStocked(state, r) || look.loneClass[r + 1].empty()) {
      continue;
    }
    if (r >= 2 && memory.columnFlag[r - 1] == 1 &&
        (!columnStocked(state, r - 1) || state.bonusTakenThisTurn == 1)) {
      continue;
    }
    if (exposedMatchesLone(state, look, r)) {
      continue;
    }
    return pairMove(look, r);
  }
  return std::nullopt;
}

std::optional<ComputerMove> leap(const GameState& state, const HandLook& look) {
  if (state.exchangedThisTurn != 1 || cardsHeld(state) < 5) {
    return std::nullopt;
  }
  // The first common of each colour, in hand order.
  SlotSet firsts = 0;
  for (int colour = 1; colour <= kColourCount; ++colour) {
    firsts |= firstOf(look.rankSlots[1] & look.colourSlots[colour]);
  }
  SlotList commons;
  for (SlotSet left = firsts; left != 0; left &= left - 1) {
    commons.add(firstSlot(left));
  }
  const int n = commons.size();
  // Deliberate: all the different commons are offered or none; six of them with the VI column
  // empty make no leap, though four would take a TR.
  if (n >= 4 && n <= 6 && columnStocked(state, n - 2) && !exposedMatchesLone(state, look, n - 2)) {
    return ComputerMove{MoveKind::Leap, commons};
  }
  return std::nullopt;
}

std::optional<ComputerMove> nextPlayersIdentityBi(const GameState& state, const HandLook& look) {
  if (exposedMatchesLone(state, look, 1)) {
    return std::nullopt;
  }
  return trade(findPairForColourCard(state, look, 1, nextPlayer(state)));
}

std::optional<ComputerMove> bonusColumnTrade(const GameState& state, const HandLook& look,
                                             const ActionMemory& memory) {
  if (state.bonusTakenThisTurn != 0 || memory.bonusPairFound != 0) {
    return std::nullopt;
  }
  return trade(findPairForBonusColumn(state, look));
}

std::optional<ComputerMove> identityTrForTwoBis(const GameState& state, const HandLook& look,
                                                ActionMemory& memory) {
  if (look.ownColourHeld[2] != 0 || look.ownColourHeld[3] != 0) {
    return std::nullopt;
  }
  const char identity = identityColour(state, state.currentPlayer);
  const SlotSet otherClass =
      identity == '\0' ? ~SlotSet{0} : slotsOfOtherClass(look, classOfColour(identity)[0]);
  if (((look.rankSlots[4] | look.rankSlots[5]) & otherClass) == 0) {
    return std::nullopt;
  }
  // It stays set for the purchase of step 11, whatever follows here.
  memory.jokerWanted = 1;
  return trade(findPairForColourCard(state, look, 2, state.currentPlayer));
}

std::optional<SlotList> payment(const GameState& state, const HandLook& look,
                                const ActionMemory& memory, int column, IdentityCards identityCards,
                                TrPaymentRule trRule) {
  SlotList slots;
  int total = 0;
  int commonsTaken = 0;
  for (int q = column; q >= 1; --q) {
    for (SlotSet left = look.rankSlots[q]; left != 0; left &= left - 1) {
      const int k = firstSlot(left);
      if (identityCards == IdentityCards::Kept && look.handValue[k] != 1 &&
          isIdentityCard(look, k)) {
        continue;
      }
      if (trRule == TrPaymentRule::On && !allowTrPayment(look, memory, k, commonsTaken)) {
        continue;
      }
      // Mended: a payment never needs more cards than the exchange lists hold (two BIs and ten
      // commons would be needed for a QA); one that would is given up like one whose cards run
      // out.
      if (!slots.add(k)) {
        return std::nullopt;
      }
      total += look.handValue[k];
      if (total >= state.rankValue[column + 1]) {
        return slots;
      }
    }
  }
  return std::nullopt;
}

std::optional<ComputerMove> buyIdentityCard(const GameState& state, const HandLook& look,
                                            const ActionMemory& memory) {
  for (int c = 1; c <= 2; ++c) {
    // Deliberate: holding an identity BI already rules out the identity TR as well.
    if (look.ownColourHeld[c + 1] == 1) {
      return std::nullopt;
    }
    if (!exposedIsIdentityCard(state, c)) {
      continue;
    }
    const TrPaymentRule rule = c == 2 ? TrPaymentRule::On : TrPaymentRule::Off;
    if (auto move = purchase(payment(state, look, memory, c, IdentityCards::Kept, rule))) {
      return move;
    }
  }
  return std::nullopt;
}

std::optional<ComputerMove> zoretTrade(const GameState& state, const HandLook& look,
                                       const ActionMemory& memory) {
  if (look.pairFound[kRankCount] != 1) {
    return std::nullopt;
  }
  if (state.bonusTakenThisTurn == 1 && memory.columnFlag[kColumnCount] == 1) {
    return std::nullopt;
  }
  return pairMove(look, kRankCount);
}

std::optional<ComputerMove> stopAfterExchange(const GameState& state) {
  if (state.exchangedThisTurn == 1) {
    return ComputerMove{MoveKind::EndTurn, {}};
  }
  return std::nullopt;
}

std::optional<ComputerMove> largeHandTrade(const GameState& state, const HandLook& look,
                                           const ActionMemory& memory, Random& random) {
  if (cardsHeld(state) <= 9) {
    return std::nullopt;
  }
  // The only random number of the whole decision list.
  const int pick = random.upTo(6);
  if (cardsHeld(state) - 5 > pick) {
    return trade(findOrdinaryPair(state, look, memory));
  }
  return std::nullopt;
}

std::optional<ComputerMove> nextPlayersIdentityTr(const GameState& state, const HandLook& look) {
  if (exposedMatchesLone(state, look, 2)) {
    return std::nullopt;
  }
  if (look.rankSlots[4] == 0) {  // no QA held
    return std::nullopt;
  }
  return trade(findPairForColourCard(state, look, 2, nextPlayer(state)));
}

bool fullHand(const GameState& state) {
  return cardsHeld(state) > 11 && state.deckCount > 0;
}

std::optional<ComputerMove> drawTradeOrFlip(const GameState& state, const HandLook& look,
                                            const ActionMemory& memory) {
  if (state.deckCount > 0) {
    return ComputerMove{MoveKind::Draw, {}};
  }
  if (auto move = trade(findOrdinaryPair(state, look, memory))) {
    return move;
  }
  if (state.discardCount > 0) {
    return ComputerMove{MoveKind::Flip, {}};
  }
  return std::nullopt;
}

ComputerMove cheapestPurchaseOrPass(const GameState& state, const HandLook& look,
                                    const ActionMemory& memory) {
  for (IdentityCards sweep : {IdentityCards::Kept, IdentityCards::Spent}) {
    for (int c = 1; c <= kColumnCount; ++c) {
      if (!columnStocked(state, c)) {
        continue;
      }
      if (auto slots = payment(state, look, memory, c, sweep, TrPaymentRule::Off)) {
        return {MoveKind::Purchase, *slots};
      }
    }
  }
  return {MoveKind::Pass, {}};
}

namespace {

// The steps in the list's order, each called by its name: the first that finds a move is
// chosen, and its move is copied only then.
template <std::size_t... I>
bool firstFound(StepInputs& in, Choice& choice, std::index_sequence<I...>) {
  const auto found = [&](const auto& step) {
    if (auto move = step.find(in)) {
      choice = {step.number, *move};
      return true;
    }
    return false;
  };
  return (found(std::get<I>(kDecisionSteps)) || ...);
}

}  // namespace

// Every step, and everything they call from this file, is built into the list itself.
[[gnu::flatten]] Choice chooseMove(const GameState& state, const HandLook& look, Random& random) {
  StepInputs in{state, look, random};
  Choice choice;
  firstFound(in, choice, std::make_index_sequence<kDecisionStepCount>());
  return choice;
}

}  // namespace zoret::players
