#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "game/game_state.h"
#include "players/hand_analysis.h"

namespace zoret {
class Random;
}

namespace zoret::players {

// Hand slots named for one exchange, in order: as many as the exchange lists hold and no more.
// Each slot is held in a byte, so that a whole move is 16 bytes.
class SlotList {
 public:
  // False, and nothing written, when the list is already full.
  bool add(int slot);
  int size() const { return size_; }
  int operator[](int i) const { return slots_[static_cast<std::size_t>(i)]; }  // from 1
  bool operator==(const SlotList&) const = default;

 private:
  static_assert(kHandSlots <= 255, "every slot of a hand fits in a byte");
  Table<std::uint8_t, kExchangeEntries> slots_{};
  std::uint8_t size_ = 0;
};

SlotList slotList(std::initializer_list<int> slots);

enum class MoveKind { Trade, Purchase, Leap, Draw, Flip, Pass, EndTurn };

// What a computer player does next: a trade of two slots, a purchase with its payment, a leap
// with its commons, a draw, a flip, a pass, or the end of its turn after an exchange.
struct ComputerMove {
  MoveKind kind = MoveKind::EndTurn;
  SlotList slots;
  bool operator==(const ComputerMove&) const = default;
};

ComputerMove tradeMove(SlotPair pair);

// The searches the steps make. Each proposes a trade at its first success or finds nothing, and
// changes nothing; slots and ranks are visited in ascending order unless said otherwise. They
// are defined beside the decision list, which has them built in; findPairForColourCard is with
// the look at the hand.

// Slot i holds a ranked identity card: the first higher card of the other class whose trade as a
// joker pair brings something worth having.
std::optional<SlotPair> findJokerPartner(const GameState& state, const HandLook& look, int slot);
// The lowest pair worth trading; any pair at all once the piles are empty or the hand is large.
std::optional<SlotPair> findOrdinaryPair(const GameState& state, const HandLook& look,
                                         const ActionMemory& memory);
// Two of `slots` (rank-r cards, r 2 to 5) whose colours are a bonus combination: the first card
// that has a partner among them, with its first partner. The caller notes the find in its
// action's memory.
std::optional<SlotPair> findBonusPair(const HandLook& look, int rank, SlotSet slots);
// From the highest rank down: a pair whose trade brings a card that makes a bonus pair with one
// already held.
std::optional<SlotPair> findPairCompletingBonus(const GameState& state, const HandLook& look,
                                                const ActionMemory& memory);
// A pair whose column shows two cards in a row that together are a bonus combination.
std::optional<SlotPair> findPairForBonusColumn(const GameState& state, const HandLook& look);

// Whether slot k may go into the payment for an identity TR: only when a QA or VI of the other
// class wants the TR as its joker, and with at most two commons, counted in `commonsTaken`,
// which the payment sets to 0 as it begins.
bool allowTrPayment(const HandLook& look, const ActionMemory& memory, int slot, int& commonsTaken);

// The decision list, one step each, in the order they are tried. Each returns the move it found
// or nothing, from the game as it stands and the look at the hand; the game is only read. They
// read the player's own hand, the layout, the pile counts, the turn flags and the public
// identities and scores, and nothing else. The steps that look for bonus pairs and for a joker
// note what they found in the action's memory, which later steps read.

// 1. Two VIs that win the deciding zoret.
std::optional<ComputerMove> winningTrade(const GameState& state, const HandLook& look);
// 2. A ranked identity card traded as a joker with a higher card.
std::optional<ComputerMove> jokerTrade(const GameState& state, const HandLook& look);
// 3. Two commons for a BI of the player's own colour.
std::optional<ComputerMove> identityBiForTwoCommons(const GameState& state, const HandLook& look);
// 4. A bonus pair, highest rank first. Every bonus pair found is noted in the memory, whether it
// is traded or not.
std::optional<ComputerMove> bonusPairTrade(const GameState& state, const HandLook& look,
                                           ActionMemory& memory);
// 5. A pair whose trade brings the partner of a bonus pair.
std::optional<ComputerMove> bringBonusPartner(const GameState& state, const HandLook& look,
                                              const ActionMemory& memory);
// 6. A pair whose trade completes a pair of the rank above.
std::optional<ComputerMove> completePairAbove(const GameState& state, const HandLook& look,
                                              const ActionMemory& memory);
// 7. After an exchange: four to six commons of different colours.
std::optional<ComputerMove> leap(const GameState& state, const HandLook& look);
// 8. The next player's identity BI, taken before that player can.
std::optional<ComputerMove> nextPlayersIdentityBi(const GameState& state, const HandLook& look);
// 9. A pair for a column whose two top cards are a bonus combination.
std::optional<ComputerMove> bonusColumnTrade(const GameState& state, const HandLook& look,
                                             const ActionMemory& memory);
// 10. Two BIs for an identity TR, to be a joker for a QA or VI of the other class; the wish for
// the joker is noted in the memory for step 11.
std::optional<ComputerMove> identityTrForTwoBis(const GameState& state, const HandLook& look,
                                                ActionMemory& memory);
// 11. A purchase of an identity BI or TR.
std::optional<ComputerMove> buyIdentityCard(const GameState& state, const HandLook& look,
                                            const ActionMemory& memory);
// 12. Two VIs for a zoret.
std::optional<ComputerMove> zoretTrade(const GameState& state, const HandLook& look,
                                       const ActionMemory& memory);
// 13. After an exchange the turn ends here.
std::optional<ComputerMove> stopAfterExchange(const GameState& state);
// 14. With more than nine cards, by a random pick, an ordinary pair.
std::optional<ComputerMove> largeHandTrade(const GameState& state, const HandLook& look,
                                           const ActionMemory& memory, Random& random);
// 15. The next player's identity TR, when the hand has a QA.
std::optional<ComputerMove> nextPlayersIdentityTr(const GameState& state, const HandLook& look);
// 16. With 12 cards and a deck that holds cards the player must not draw: on to step 18.
bool fullHand(const GameState& state);
// 17. A draw; with an empty deck an ordinary pair, or a flip.
std::optional<ComputerMove> drawTradeOrFlip(const GameState& state, const HandLook& look,
                                            const ActionMemory& memory);
// 18. The cheapest purchase that can be paid, or a pass.
ComputerMove cheapestPurchaseOrPass(const GameState& state, const HandLook& look,
                                    const ActionMemory& memory);

// The payment for column c's exposed card: whole cards of ranks c down to 1, in hand order
// within a rank, until the total reaches the price. Nothing when the cards run out or the
// payment would need more cards than the exchange lists hold. With the TR payment rule each
// card must pass allowTrPayment.
enum class IdentityCards { Kept, Spent };
enum class TrPaymentRule { Off, On };
std::optional<SlotList> payment(const GameState& state, const HandLook& look,
                                const ActionMemory& memory, int column, IdentityCards identityCards,
                                TrPaymentRule trRule);

// The first move of the list for one action, and the number of the step that found it. The
// action's memory starts empty; the game is only read, and `random` gives step 14's pick.
struct Choice {
  int step = 0;
  ComputerMove move;
};
Choice chooseMove(const GameState& state, const HandLook& look, Random& random);

}  // namespace zoret::players
