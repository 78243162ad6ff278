/*
 * Keeps a record of the card pictures and action codes that have been drawn, and turns it into a
 * map of what is still visible when asked. The drawing code calls the note functions right after
 * it draws, and they write to game.shown without looking at the screen. screenMap later goes
 * through those notes and keeps a card only if one chosen pixel of its disc still has the card's
 * colour, so a stale note does no harm once its disc is painted in another colour. noteGameScreen
 * empties the record, so it has to run before the notes of a new screen.
 */
#include "display/screen_map.h"

#include <algorithm>
#include <cctype>

#include "display/palette.h"
#include "game/game.h"
#include "platform/screen/text_screen.h"

namespace zoret::display {

namespace {

using platform::CardPicture;
using platform::CardPlace;
using platform::ScreenArea;

constexpr ScreenArea kPlayPane{6, 64, 350, 228};
constexpr ScreenArea kHandPane{6, 8, 350, 53};
// Matches the number of slots redrawHandPane draws: slot 12 starts at x = 329 and its disc ends at
// 345, inside the pane's right edge at 350, while slot 13 would start at 358.
constexpr int kHandSlotsShown = 12;

// The game screen is up when its four panes are there, corner to corner.
bool gameScreenShown(const platform::Framebuffer& screen) {
  return screen.pixel(6, 8) == kHandPaneAttribute && screen.pixel(350, 53) == kHandPaneAttribute &&
         screen.pixel(356, 8) == kLayoutPaneAttribute &&
         screen.pixel(632, 228) == kLayoutPaneAttribute &&
         screen.pixel(6, 64) == kPlayPaneAttribute &&
         screen.pixel(350, 228) == kPlayPaneAttribute &&
         screen.pixel(6, 345) == kHoldingsPaneAttribute &&
         screen.pixel(632, 345) == kHoldingsPaneAttribute;
}

// The disc of a small card drawn with its origin at (x, y), and of a large one.
ScreenArea smallDisc(int x, int y) {
  return {x + 1, y + 1, x + 16, y + 11};
}
ScreenArea largeDisc(int x, int y) {
  return {x + 1, y + 2, x + 32, y + 21};
}

// A point of the disc that no rank symbol or number reaches: while it keeps the card's colour,
// the picture is still there (nothing drawn over it, the pane not cleared since).
bool stillShown(const platform::Framebuffer& screen, const ScreenArea& disc, bool large,
                const CardCode& card) {
  // For hand slot 1, drawn at (10, 12), the disc is (11, 13)-(26, 23) and the pixel tested is (14,
  // 16).
  const int x = disc.left + (large ? 7 : 3);
  const int y = disc.top + (large ? 4 : 3);
  // The empty test comes first, so cardAttribute is only asked about a real code. eraseExposedCard
  // leaves its note in place; the card drops out here because the slot is then painted with
  // attribute 2, which is no card colour.
  return !card.empty() && screen.pixel(x, y) == cardAttribute(card);
}

// The whole code of a card shown by its colour letter and rank initial alone.
CardCode wholeCode(const CardCode& card, int value) {
  // Five characters or more count as whole already, and fewer than two cannot supply both a colour
  // and a rank; both come back unchanged.
  if (card.size() >= 5 || card.size() < 2) {
    return card;
  }
  const char rank[] = {card[1], '\0'};
  return makeCardCode(card[0], rank, value);
}

void add(const platform::Framebuffer& screen, platform::ScreenMap& map, const ScreenArea& disc,
         const CardCode& card, CardPlace place, int number, int row = 0, int player = 0) {
  if (stillShown(screen, disc, place == CardPlace::Layout, card)) {
    map.cards.push_back({disc, std::string(card), place, number, row, player});
  }
}

}  // namespace

platform::ScreenMap screenMap(const Game& game) {
  const platform::Framebuffer& screen = game.console.screen();
  platform::ScreenMap map;
  if (!gameScreenShown(screen)) {
    return map;
  }
  const ShownCards& shown = game.shown;
  const GameState& state = game.state;
  map.actionCodes = shown.actionCodes;
  map.playPane = kPlayPane;
  // Position and spacing repeat the formula in redrawHandPane, and the two must change together or
  // the pixel test looks beside the cards.
  for (int i = 1; i <= shown.handShown; ++i) {
    add(screen, map, smallDisc(29 * i - 19, 12), shown.hand[i], CardPlace::HandSlot, i, 0,
        shown.handPlayer);
  }
  for (int r = 1; r <= 6; ++r) {
    for (int c = 1; c <= kColumnCount; ++c) {
      add(screen, map, largeDisc(state.slotX[c][r], state.slotY[c][r]), shown.layout[c][r],
          CardPlace::Layout, c, r);
    }
  }
  for (int p = 1; p <= shown.identities; ++p) {
    add(screen, map, smallDisc(shown.identityX[p], 272), shown.identity[p], CardPlace::Identity, p);
  }
  for (const ShownCards::PlayCard& card : shown.play) {
    add(screen, map, smallDisc(card.x, card.y), card.card, card.place, card.number);
  }
  return map;
}

void noteSmallCard(Game& game, int x, int y, const CardCode& card, int value, CardPlace place,
                   int number, int player) {
  if (!game.drawing()) {
    return;
  }
  ShownCards& shown = game.shown;
  switch (place) {
    case CardPlace::HandSlot:
      if (number >= 1 && number <= kHandSlotsShown) {
        shown.hand[number] = card;
        // Entries above handShown may be left from a longer hand. They are not read, because
        // redrawHandPane first resets the count through forgetCardsIn and it then grows only as
        // far as the slots drawn.
        shown.handShown = std::max(shown.handShown, number);
        shown.handPlayer = player;
      }
      return;
    case CardPlace::Identity:
      if (number >= 1 && number <= kMaxPlayers) {
        shown.identity[number] = card;
        // Only x is kept; screenMap supplies y as 272, the row drawIdentities uses.
        shown.identityX[number] = x;
        shown.identities = std::max(shown.identities, number);
      }
      return;
    case CardPlace::Layout:
      return;
    case CardPlace::PlayPane:
    case CardPlace::PickedUp:
      break;
  }
  const ScreenArea disc = smallDisc(x, y);
  // A picture cut off at the pane's edge is not shown whole, and names nothing.
  if (!kPlayPane.contains(disc.left, disc.top) || !kPlayPane.contains(disc.right, disc.bottom)) {
    return;
  }
  // A picture drawn over another takes its place.
  std::erase_if(shown.play, [&](const ShownCards::PlayCard& old) {
    return smallDisc(old.x, old.y).meets(disc);
  });
  shown.play.push_back({x, y, wholeCode(card, value), place, number});
}

void noteLayoutCard(Game& game, int column, int row, const CardCode& card) {
  if (!game.drawing() || column < 1 || column > kColumnCount || row < 1 || row > 6) {
    return;
  }
  game.shown.layout[column][row] = card;
}

void noteGameScreen(Game& game) {
  if (!game.drawing()) {
    return;
  }
  game.shown = ShownCards{};
}

void noteActionCode(Game& game, int row, int column, std::string_view text) {
  if (!game.drawing() || text.empty()) {
    return;
  }
  constexpr int kCell = platform::kCellSize;
  const int left = kCell * (column - 1);
  const int top = kCell * (row - 1);
  // Right and bottom are the last pixels inside the box, hence the two subtractions; "T rade"
  // covers six cells and gives the key 't'.
  const ScreenArea box{left, top, left + kCell * static_cast<int>(text.size()) - 1,
                       top + kCell - 1};
  // The cast matters because tolower is undefined for negative char values.
  const char key = static_cast<char>(std::tolower(static_cast<unsigned char>(text.front())));
  game.shown.actionCodes.push_back({box, key});
}

void forgetCardsIn(Game& game, const ScreenArea& area) {
  if (!game.drawing()) {
    return;
  }
  ShownCards& shown = game.shown;
  if (area.contains(kHandPane.left, kHandPane.top) &&
      area.contains(kHandPane.right, kHandPane.bottom)) {
    shown.handShown = 0;
  }
  // Only discs wholly inside the area are dropped; one that straddles its edge stays noted and is
  // left to the pixel test. Layout and identity notes are not touched.
  std::erase_if(shown.play, [&](const ShownCards::PlayCard& card) {
    const ScreenArea disc = smallDisc(card.x, card.y);
    return area.contains(disc.left, disc.top) && area.contains(disc.right, disc.bottom);
  });
}

}  // namespace zoret::display
