#pragma once

#include <string>

namespace zoret {
struct GameState;

// Card conservation, between the steps of play (within an exchange cards are in transit). Every
// column's height plus the cards of its rank in all hands is 6; the deck, the discard pile and
// the commons in all hands hold 6 per player; no card is held more often than the pack has it
// (each ranked card once, each colour's commons once per player), and every card lies where its
// kind belongs: commons in hands and piles, ranked cards in hands and their own column. Once a
// player holds the target number of zorets, the winning zoret's spent cards have left the game,
// so fewer cards may remain.
//
// Returns a description of the first fault found, empty when the state is sound.
std::string conservationFault(const GameState& state);

}  // namespace zoret
