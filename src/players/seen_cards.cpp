/*
 * Replays the recorded moves in order to rebuild what is known of the computer players' hands, the
 * discards and the deck. Discards gather face up, a flip turns them into a deck of known order,
 * and later draws take cards from its front into the drawing player's known hand. The result is
 * then compared with the visible counts and discards, and whatever disagrees is dropped.
 */
#include "players/seen_cards.h"

#include <algorithm>
#include <deque>

namespace zoret::players {

namespace {

// Removes one copy at most, so a second equal card stays known; a card that was never known is
// passed over.
void giveUp(std::vector<CardCode>& known, const CardCode& card) {
  const auto found = std::find(known.begin(), known.end(), card);
  if (found != known.end()) {
    known.erase(found);
  }
}

}  // namespace

SeenCards seenCards(const std::vector<Move>& moves, const GameState& visible) {
  SeenCards seen;
  std::vector<CardCode> discards;
  std::deque<CardCode> deck;
  // Whether every card of the deck is known, in its order.
  bool deckKnown = true;
  // Null for the human and for numbers outside the table. Such a player's moves still advance the
  // deck and the discards, which all players share.
  const auto held = [&seen](int player) -> std::vector<CardCode>* {
    return player != kHuman && player >= 1 && player <= kMaxPlayers ? &seen.inHand[player]
                                                                    : nullptr;
  };
  for (const Move& move : moves) {
    std::vector<CardCode>* hand = held(move.player);
    switch (move.action) {
      case MoveAction::Draw:
      case MoveAction::BonusCommon: {
        std::optional<CardCode> card;
        if (move.faceUp && !move.cards.empty()) {
          card = move.cards.front();
        } else if (deckKnown && !deck.empty()) {
          card = deck.front();
        }
        // The front card leaves whoever draws it, or later draws would be matched to the wrong
        // cards. Drawing with nothing left in the model, as from the deck first dealt, shows that
        // the real deck is not known.
        if (!deck.empty()) {
          deck.pop_front();
        } else {
          deckKnown = false;
        }
        if (hand != nullptr && card) {
          hand->push_back(*card);
        }
        break;
      }
      case MoveAction::Flip: {
        const auto moved = static_cast<std::size_t>(std::max(move.count, 0));
        // The oldest discard becomes the next card drawn. An emptied model can become known again
        // here, even after earlier unknown draws.
        if (deck.empty() && moved <= discards.size()) {
          deck.assign(discards.begin(), discards.begin() + static_cast<std::ptrdiff_t>(moved));
          deckKnown = true;
        } else if (moved > 0) {
          deckKnown = false;
        }
        if (moved > 0) {
          discards.clear();
        }
        break;
      }
      case MoveAction::Trade:
      case MoveAction::Purchase:
      case MoveAction::Leap:
        for (const CardCode& card : move.cards) {
          if (hand != nullptr) {
            giveUp(*hand, card);
          }
        }
        break;
      case MoveAction::Take:
      case MoveAction::Bonus:
        if (hand != nullptr && move.faceUp) {
          hand->insert(hand->end(), move.cards.begin(), move.cards.end());
        }
        break;
      case MoveAction::Discard:
        discards.insert(discards.end(), move.cards.begin(), move.cards.end());
        break;
      case MoveAction::ShowHand:
        if (hand != nullptr && move.faceUp) {
          *hand = move.cards;
        }
        break;
      case MoveAction::Turn:
      case MoveAction::Joker:
      case MoveAction::Pass:
      case MoveAction::Zoret:
      case MoveAction::PutBack:
      case MoveAction::Win:
        break;
    }
  }
  // What the record says is checked against what is in sight: knowledge that does not fit (a
  // record begun after the deal) is left out rather than trusted.
  for (int p = 1; p <= kMaxPlayers; ++p) {
    // Knowing fewer cards than the hand holds is normal, since draws may be unseen: three known of
    // five stay, six known of five are cleared.
    if (p == kHuman || p > visible.playerCount ||
        static_cast<int>(seen.inHand[p].size()) > visible.handCount[p]) {
      seen.inHand[p].clear();
    }
  }
  // Entry 0 of the visible discards is skipped, as they count from 1. The clamp keeps the end
  // inside the table, and the last test rejects a count that had to be clamped.
  const bool deckFits = deckKnown && static_cast<int>(deck.size()) == visible.deckCount &&
                        std::equal(discards.begin(), discards.end(), visible.discards.begin() + 1,
                                   visible.discards.begin() + 1 +
                                       std::clamp(visible.discardCount, 0, kPileCapacity)) &&
                        static_cast<int>(discards.size()) == visible.discardCount;
  if (deckFits) {
    seen.inDeck.assign(deck.begin(), deck.end());
  }
  return seen;
}

}  // namespace zoret::players
