#pragma once

#include <vector>

#include "game/card.h"
#include "game/game_state.h"
#include "platform/screen/screen_map.h"

namespace zoret {

// The card pictures the display has drawn where a window looks for them, noted as they are drawn,
// and the action codes of the game screen. Each picture of a fixed place has a slot of its own,
// so that noting it costs a store: the small cards of YOUR CARDS, the layout's large cards and the
// identity discs. Only the few cards an action shows in the PLAY pane are kept in a list. The
// display alone writes it, and only while it draws; display::screenMap() tells a window which of
// the pictures the screen still shows.
struct ShownCards {
  // YOUR CARDS, its slots 1 to `handShown`: slot i shows hand[i] of player `handPlayer`.
  Table<CardCode, 12> hand{};
  int handShown = 0;
  int handPlayer = 0;
  // Layout slot (c, r); "" where no card has been drawn.
  Table<Table<CardCode, 6>, kColumnCount> layout{};
  // The identity disc of player p: the identity's colour letter, and the disc's left edge.
  Table<CardCode, kMaxPlayers> identity{};
  Table<int, kMaxPlayers> identityX{};
  int identities = 0;
  // A card of the PLAY pane with the origin of its picture.
  struct PlayCard {
    int x = 0;
    int y = 0;
    CardCode card;
    platform::CardPlace place = platform::CardPlace::PlayPane;
    int number = 0;
  };
  std::vector<PlayCard> play;
  std::vector<platform::ActionCodeBox> actionCodes;
};

}  // namespace zoret
