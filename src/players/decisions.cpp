#include "players/decisions.h"

#include "game/random.h"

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

// The colour that makes a bonus combination with colour n: B with R, T with O, G with Y.
int bonusPartner(int colour) {
  if (colour == 0) {
    return 0;
  }
  return colour % 2 == 1 ? colour + 1 : colour - 1;
}

bool formBonusCombination(char a, char b) {
  const int partner = bonusPartner(colourNumber(a));
  return partner != 0 && partner == colourNumber(b);
}

bool pairHoldsIdentityCard(const GameState& state, int rank) {
  return isIdentityCard(state, state.pairSlot[rank][1]) ||
         isIdentityCard(state, state.pairSlot[rank][2]);
}

SlotPair pairOfRank(const GameState& state, int rank) {
  return {state.pairSlot[rank][1], state.pairSlot[rank][2]};
}

int nextPlayer(const GameState& state) {
  return state.currentPlayer == state.playerCount ? 1 : state.currentPlayer + 1;
}

// Inline in the steps: most of their searches find nothing, and the answer is then only a flag.
inline std::optional<ComputerMove> trade(SlotPair pair) {
  if (!found(pair)) {
    return std::nullopt;
  }
  return tradeMove(pair);
}

ComputerMove pairMove(const GameState& state, int rank) {
  return tradeMove({state.pairSlot[rank][1], state.pairSlot[rank][2]});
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

SlotPair jokerPartner(const GameState& state, int slot) {
  // The cards of a higher value are those of the higher ranks.
  const SlotSet otherClass = slotsOfOtherClass(state, state.handClass[slot]);
  SlotSet partners = 0;
  for (int r = rankOfValue(state.handValue[slot]) + 1; r <= kRankCount; ++r) {
    const SlotSet candidates = state.rankSlots[r] & otherClass;
    if (candidates == 0) {
      continue;
    }
    // A VI partner needs no test: the trade wins a zoret.
    if (r < kRankCount && (!columnStocked(state, r) || exposedMatchesLone(state, r))) {
      continue;
    }
    partners |= candidates;
  }
  if (partners == 0) {
    return kNoPair;
  }
  return SlotPair{slot, firstSlot(partners)};
}

SlotPair ordinaryPair(const GameState& state) {
  // Only the ranks with a pair are visited, lowest first.
  for (RankSet left = state.pairedRanks & kColumnRanks; left != 0; left &= left - 1) {
    const int r = lowestRank(left);
    if (!columnStocked(state, r)) {
      continue;
    }
    // With nothing left to draw or flip, or a hand this large, any pair will do.
    if ((state.deckCount == 0 && state.discardCount == 0) || cardsHeld(state) > 11) {
      return pairOfRank(state, r);
    }
    if (exposedMatchesLone(state, r)) {
      continue;
    }
    if (r >= 2 && (pairHoldsIdentityCard(state, r) || state.columnFlag[r - 1] == 1)) {
      continue;
    }
    return pairOfRank(state, r);
  }
  return kNoPair;
}

SlotPair bonusPair(GameState& state, int rank, SlotSet slots) {
  if (slots == 0 || rank < 2 || rank > kRankCount) {
    return kNoPair;
  }
  if ((slots & slotsOfOtherClass(state, state.handClass[firstSlot(slots)])) == 0) {
    return kNoPair;  // one class only
  }
  // The cards whose partner colour is among the slots too. Partners always differ in class.
  SlotSet withPartner = 0;
  for (int colour = 1; colour <= kColourCount; colour += 2) {
    const SlotSet one = slots & state.colourSlots[colour];
    const SlotSet other = slots & state.colourSlots[colour + 1];
    if (one != 0 && other != 0) {
      withPartner |= one | other;
    }
  }
  if (withPartner == 0) {
    return kNoPair;
  }
  const int a = firstSlot(withPartner);
  const int partner = bonusPartner(colourNumber(state.handColour[a]));
  state.bonusPairFound = 1;
  state.columnFlag[rank - 1] = 1;
  return SlotPair{a, firstSlot(slots & state.colourSlots[partner])};
}

SlotPair pairCompletingBonus(const GameState& state) {
  // Only the ranks with a pair are visited, highest first.
  for (RankSet left = state.pairedRanks & kColumnRanks; left != 0;) {
    const int r = highestRank(left);
    left ^= rankBit(r);
    if (!columnStocked(state, r)) {
      continue;
    }
    // The hand already holds a bonus pair of rank r: that one comes first.
    if (r >= 2 && state.columnFlag[r - 1] == 1) {
      return kNoPair;
    }
    // A card held, not of the identity colour, that makes a bonus pair with the exposed card.
    const CardCode& exposed = exposedCard(state, r);
    const int partner = bonusPartner(colourNumber(colourOf(exposed)));
    if (partner == 0) {
      continue;
    }
    // A valid card's value is that of its rank: the rank is read from its initial.
    const SlotSet partners = state.rankSlots[cardRankNumber(exposed)] & state.colourSlots[partner] &
                             slotsOfOtherClass(state, classOf(exposed)) & ~state.identitySlots;
    if (partners != 0) {
      return pairOfRank(state, r);
    }
  }
  return kNoPair;
}

SlotPair pairForBonusColumn(const GameState& state) {
  // Only the ranks with a pair are visited, lowest first.
  for (RankSet left = state.pairedRanks & kColumnRanks; left != 0; left &= left - 1) {
    const int r = lowestRank(left);
    if (state.layoutHeight[r] < 2) {
      continue;
    }
    if (exposedMatchesLone(state, r)) {
      continue;
    }
    if (r >= 2 && pairHoldsIdentityCard(state, r)) {
      continue;
    }
    const CardCode& top = exposedCard(state, r);
    const CardCode& next = state.layout[r][state.layoutHeight[r] - 1];
    if (classOf(top) == classOf(next)) {
      continue;
    }
    if (formBonusCombination(colourOf(top), colourOf(next))) {
      return pairOfRank(state, r);
    }
  }
  return kNoPair;
}

bool allowTrPayment(GameState& state, int slot) {
  if (state.jokerWanted == 0) {
    return false;
  }
  if (state.handValue[slot] == 1) {
    if (state.commonsTaken >= 2) {
      return false;
    }
    ++state.commonsTaken;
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

std::optional<ComputerMove> winningTrade(GameState& state) {
  if (state.zoretsHeld[state.currentPlayer] == state.targetZorets - 1 &&
      state.pairFound[kRankCount] == 1) {
    return pairMove(state, kRankCount);
  }
  return std::nullopt;
}

std::optional<ComputerMove> jokerTrade(GameState& state) {
  // The ranked identity cards in hand order.
  for (SlotSet left = state.identitySlots & ~state.rankSlots[1]; left != 0; left &= left - 1) {
    if (auto move = trade(jokerPartner(state, firstSlot(left)))) {
      return move;
    }
  }
  return std::nullopt;
}

std::optional<ComputerMove> identityBiForTwoCommons(GameState& state) {
  if (state.ownColourHeld[2] != 0) {
    return std::nullopt;
  }
  return trade(pairForColourCard(state, 1, state.currentPlayer));
}

std::optional<ComputerMove> bonusPairTrade(GameState& state) {
  // Only the ranks with a pair are visited, highest first.
  for (RankSet left = state.pairedRanks & kBonusRanks; left != 0;) {
    const int r = highestRank(left);
    left ^= rankBit(r);
    SlotPair pair = kNoPair;
    // At least two cards of the rank: one left when the lowest is taken away.
    const SlotSet slots = state.rankSlots[r];
    if ((slots & (slots - 1)) != 0) {
      pair = bonusPair(state, r, slots);
    }
    // columnFlag[r - 1] is only ever set by the search just made in this action.
    if (!found(pair) || state.columnFlag[r - 1] == 0 || state.bonusTakenThisTurn == 1) {
      continue;
    }
    if (r == kRankCount) {
      return tradeMove(pair);
    }
    if (exposedMatchesLone(state, r) && cardsHeld(state) < 10) {
      continue;
    }
    // Deliberate: with an empty deck a pair of BIs would bring no bonus, and the lower ranks are
    // not tried either.
    if (r == 2 && state.deckCount == 0) {
      return std::nullopt;
    }
    return tradeMove(pair);
  }
  return std::nullopt;
}

std::optional<ComputerMove> bringBonusPartner(GameState& state) {
  return trade(pairCompletingBonus(state));
}

std::optional<ComputerMove> completePairAbove(GameState& state) {
  // Only the ranks with a pair are visited, lowest first.
  for (RankSet left = state.pairedRanks & kColumnRanks; left != 0; left &= left - 1) {
    const int r = lowestRank(left);
    if (!columnStocked(state, r) || state.loneClass[r + 1].empty()) {
      continue;
    }
    if (r >= 2 && state.columnFlag[r - 1] == 1 &&
        (!columnStocked(state, r - 1) || state.bonusTakenThisTurn == 1)) {
      continue;
    }
    if (exposedMatchesLone(state, r)) {
      continue;
    }
    return pairMove(state, r);
  }
  return std::nullopt;
}

std::optional<ComputerMove> leap(GameState& state) {
  if (state.exchangedThisTurn != 1 || cardsHeld(state) < 5) {
    return std::nullopt;
  }
  // The first common of each colour, in hand order.
  SlotSet firsts = 0;
  for (int colour = 1; colour <= kColourCount; ++colour) {
    firsts |= firstOf(state.rankSlots[1] & state.colourSlots[colour]);
  }
  SlotList commons;
  for (SlotSet left = firsts; left != 0; left &= left - 1) {
    commons.add(firstSlot(left));
  }
  const int n = commons.size();
  // Deliberate: all the different commons are offered or none; six of them with the VI column
  // empty make no leap, though four would take a TR.
  if (n >= 4 && n <= 6 && columnStocked(state, n - 2) && !exposedMatchesLone(state, n - 2)) {
    return ComputerMove{MoveKind::Leap, commons};
  }
  return std::nullopt;
}

std::optional<ComputerMove> nextPlayersIdentityBi(GameState& state) {
  if (exposedMatchesLone(state, 1)) {
    return std::nullopt;
  }
  return trade(pairForColourCard(state, 1, nextPlayer(state)));
}

std::optional<ComputerMove> bonusColumnTrade(GameState& state) {
  if (state.bonusTakenThisTurn != 0 || state.bonusPairFound != 0) {
    return std::nullopt;
  }
  return trade(pairForBonusColumn(state));
}

std::optional<ComputerMove> identityTrForTwoBis(GameState& state) {
  if (state.ownColourHeld[2] != 0 || state.ownColourHeld[3] != 0) {
    return std::nullopt;
  }
  const char identity = identityColour(state, state.currentPlayer);
  const SlotSet otherClass =
      identity == '\0' ? ~SlotSet{0} : slotsOfOtherClass(state, classOfColour(identity)[0]);
  if (((state.rankSlots[4] | state.rankSlots[5]) & otherClass) == 0) {
    return std::nullopt;
  }
  // It stays set for the purchase of step 11, whatever follows here.
  state.jokerWanted = 1;
  return trade(pairForColourCard(state, 2, state.currentPlayer));
}

std::optional<SlotList> payment(GameState& state, int column, IdentityCards identityCards,
                                TrPaymentRule trRule) {
  SlotList slots;
  int total = 0;
  state.commonsTaken = 0;
  for (int q = column; q >= 1; --q) {
    for (SlotSet left = state.rankSlots[q]; left != 0; left &= left - 1) {
      const int k = firstSlot(left);
      if (identityCards == IdentityCards::Kept && state.handValue[k] != 1 &&
          isIdentityCard(state, k)) {
        continue;
      }
      if (trRule == TrPaymentRule::On && !allowTrPayment(state, k)) {
        continue;
      }
      // Mended: a payment never needs more cards than the exchange lists hold (two BIs and ten
      // commons would be needed for a QA); one that would is given up like one whose cards run
      // out.
      if (!slots.add(k)) {
        return std::nullopt;
      }
      total += state.handValue[k];
      if (total >= state.rankValue[column + 1]) {
        return slots;
      }
    }
  }
  return std::nullopt;
}

std::optional<ComputerMove> buyIdentityCard(GameState& state) {
  for (int c = 1; c <= 2; ++c) {
    // Deliberate: holding an identity BI already rules out the identity TR as well.
    if (state.ownColourHeld[c + 1] == 1) {
      return std::nullopt;
    }
    if (!exposedIsIdentityCard(state, c)) {
      continue;
    }
    const TrPaymentRule rule = c == 2 ? TrPaymentRule::On : TrPaymentRule::Off;
    if (auto move = purchase(payment(state, c, IdentityCards::Kept, rule))) {
      return move;
    }
  }
  return std::nullopt;
}

std::optional<ComputerMove> zoretTrade(GameState& state) {
  if (state.pairFound[kRankCount] != 1) {
    return std::nullopt;
  }
  if (state.bonusTakenThisTurn == 1 && state.columnFlag[kColumnCount] == 1) {
    return std::nullopt;
  }
  return pairMove(state, kRankCount);
}

std::optional<ComputerMove> stopAfterExchange(GameState& state) {
  if (state.exchangedThisTurn == 1) {
    return ComputerMove{MoveKind::EndTurn, {}};
  }
  return std::nullopt;
}

std::optional<ComputerMove> largeHandTrade(GameState& state, Random& random) {
  if (cardsHeld(state) <= 9) {
    return std::nullopt;
  }
  // The only random number of the whole decision list.
  const int pick = random.upTo(6);
  if (cardsHeld(state) - 5 > pick) {
    return trade(ordinaryPair(state));
  }
  return std::nullopt;
}

std::optional<ComputerMove> nextPlayersIdentityTr(GameState& state) {
  if (exposedMatchesLone(state, 2)) {
    return std::nullopt;
  }
  if (state.rankSlots[4] == 0) {  // no QA held
    return std::nullopt;
  }
  return trade(pairForColourCard(state, 2, nextPlayer(state)));
}

bool fullHand(const GameState& state) {
  return cardsHeld(state) > 11 && state.deckCount > 0;
}

std::optional<ComputerMove> drawTradeOrFlip(GameState& state) {
  if (state.deckCount > 0) {
    return ComputerMove{MoveKind::Draw, {}};
  }
  if (auto move = trade(ordinaryPair(state))) {
    return move;
  }
  if (state.discardCount > 0) {
    return ComputerMove{MoveKind::Flip, {}};
  }
  return std::nullopt;
}

ComputerMove cheapestPurchaseOrPass(GameState& state) {
  for (IdentityCards sweep : {IdentityCards::Kept, IdentityCards::Spent}) {
    for (int c = 1; c <= kColumnCount; ++c) {
      if (!columnStocked(state, c)) {
        continue;
      }
      if (auto slots = payment(state, c, sweep, TrPaymentRule::Off)) {
        return {MoveKind::Purchase, *slots};
      }
    }
  }
  return {MoveKind::Pass, {}};
}

// Every step, and everything they call from this file, is built into the list itself: most
// steps end at their first test, and a call of its own, with the registers it saves and its
// answer passed through memory, cost more than that test.
[[gnu::flatten]] Choice chooseMove(GameState& state, Random& random) {
  // Steps 1 to 13: the exchanges, and the end of the turn after one. Each step is called by its
  // name, so that the list costs no guess at which step comes next, and each step's answer is
  // made in its own place and copied only when it is a move: copied into one shared place
  // before it is tested, the answer is read back before the processor has finished writing it,
  // and it waits at every step.
  if (auto move = winningTrade(state)) {
    return {1, *move};
  }
  if (auto move = jokerTrade(state)) {
    return {2, *move};
  }
  if (auto move = identityBiForTwoCommons(state)) {
    return {3, *move};
  }
  if (auto move = bonusPairTrade(state)) {
    return {4, *move};
  }
  if (auto move = bringBonusPartner(state)) {
    return {5, *move};
  }
  if (auto move = completePairAbove(state)) {
    return {6, *move};
  }
  if (auto move = leap(state)) {
    return {7, *move};
  }
  if (auto move = nextPlayersIdentityBi(state)) {
    return {8, *move};
  }
  if (auto move = bonusColumnTrade(state)) {
    return {9, *move};
  }
  if (auto move = identityTrForTwoBis(state)) {
    return {10, *move};
  }
  if (auto move = buyIdentityCard(state)) {
    return {11, *move};
  }
  if (auto move = zoretTrade(state)) {
    return {12, *move};
  }
  if (auto move = stopAfterExchange(state)) {
    return {13, *move};
  }
  if (auto move = largeHandTrade(state, random)) {
    return {14, *move};
  }
  if (auto move = nextPlayersIdentityTr(state)) {
    return {15, *move};
  }
  if (!fullHand(state)) {
    if (auto move = drawTradeOrFlip(state)) {
      return {17, *move};
    }
  }
  return {18, cheapestPurchaseOrPass(state)};
}

}  // namespace zoret::players
