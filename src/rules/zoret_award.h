#pragma once

namespace zoret {
struct Game;
}

namespace zoret::rules {

// currentPlayer wins a zoret: "Well done - a Zoret!" for the human, "   I've got a Zoret!" for a
// computer player ("another" from the second on), a 2-second pause, one more zoret held, and its
// emblem in the player's row under the identity discs. The cursor ends at column 1 below.
void announceZoret(Game& game);

// Where the k-th emblem of player p stands: emblems are 14 pixels apart, and a full row of
// targetZorets of them is centred under the player's identity disc.
int zoretEmblemX(int player, int k, int targetZorets, int playerCount);
inline constexpr int kZoretEmblemY = 289;

}  // namespace zoret::rules
