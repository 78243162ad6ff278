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
// Each slot is held in a byte, so that a whole move is 16 bytes and is copied as one: a move of
// ints would be copied by a string instruction, whose start-up costs more than most steps.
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

// The decision list, one step each, in the order they are tried. Each returns the move it found
// or nothing; the hand has been analysed first. They read the player's own hand, the layout, the
// pile counts, the turn flags and the public identities and scores, and nothing else.

// 1. Two VIs that win the deciding zoret.
std::optional<ComputerMove> winningTrade(GameState& state);
// 2. A ranked identity card traded as a joker with a higher card.
std::optional<ComputerMove> jokerTrade(GameState& state);
// 3. Two commons for a BI of the player's own colour.
std::optional<ComputerMove> identityBiForTwoCommons(GameState& state);
// 4. A bonus pair, highest rank first.
std::optional<ComputerMove> bonusPairTrade(GameState& state);
// 5. A pair whose trade brings the partner of a bonus pair.
std::optional<ComputerMove> bringBonusPartner(GameState& state);
// 6. A pair whose trade completes a pair of the rank above.
std::optional<ComputerMove> completePairAbove(GameState& state);
// 7. After an exchange: four to six commons of different colours.
std::optional<ComputerMove> leap(GameState& state);
// 8. The next player's identity BI, taken before that player can.
std::optional<ComputerMove> nextPlayersIdentityBi(GameState& state);
// 9. A pair for a column whose two top cards are a bonus combination.
std::optional<ComputerMove> bonusColumnTrade(GameState& state);
// 10. Two BIs for an identity TR, to be a joker for a QA or VI of the other class.
std::optional<ComputerMove> identityTrForTwoBis(GameState& state);
// 11. A purchase of an identity BI or TR.
std::optional<ComputerMove> buyIdentityCard(GameState& state);
// 12. Two VIs for a zoret.
std::optional<ComputerMove> zoretTrade(GameState& state);
// 13. After an exchange the turn ends here.
std::optional<ComputerMove> stopAfterExchange(GameState& state);
// 14. With more than nine cards, by a random pick, an ordinary pair.
std::optional<ComputerMove> largeHandTrade(GameState& state, Random& random);
// 15. The next player's identity TR, when the hand has a QA.
std::optional<ComputerMove> nextPlayersIdentityTr(GameState& state);
// 16. With 12 cards and a deck that holds cards the player must not draw: on to step 18.
bool fullHand(const GameState& state);
// 17. A draw; with an empty deck an ordinary pair, or a flip.
std::optional<ComputerMove> drawTradeOrFlip(GameState& state);
// 18. The cheapest purchase that can be paid, or a pass.
ComputerMove cheapestPurchaseOrPass(GameState& state);

// The payment for column c's exposed card: whole cards of ranks c down to 1, in hand order
// within a rank, until the total reaches the price. Nothing when the cards run out or the
// payment would need more cards than the exchange lists hold.
enum class IdentityCards { Kept, Spent };
enum class TrPaymentRule { Off, On };
std::optional<SlotList> payment(GameState& state, int column, IdentityCards identityCards,
                                TrPaymentRule trRule);

// The first move of the list and the number of the step that found it. The hand must have been
// analysed.
struct Choice {
  int step = 0;
  ComputerMove move;
};
Choice chooseMove(GameState& state, Random& random);

}  // namespace zoret::players
