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

// A point of the disc that no rank symbol or number reaches: while it keeps the card's colour,
// the picture is still there.
bool stillShown(const platform::Framebuffer& screen, const CardPicture& picture) {
  const bool large = picture.place == CardPlace::Layout;
  const int x = picture.box.left + (large ? 7 : 3);
  const int y = picture.box.top + (large ? 4 : 3);
  return screen.pixel(x, y) == cardAttribute(CardCode(picture.card));
}

// The whole code of a card shown by its colour letter and rank initial alone.
std::string wholeCode(const CardCode& card, int value) {
  if (card.size() >= 5 || card.size() < 2) {
    return std::string(card);
  }
  const char rank[] = {card[1], '\0'};
  return std::string(makeCardCode(card[0], rank, value));
}

void note(Game& game, CardPicture picture) {
  std::vector<CardPicture>& cards = game.screenMap.cards;
  // A picture drawn over another takes its place.
  std::erase_if(cards, [&](const CardPicture& old) { return old.box.meets(picture.box); });
  cards.push_back(std::move(picture));
}

}  // namespace

platform::ScreenMap screenMap(const Game& game) {
  const platform::Framebuffer& screen = game.console.screen();
  platform::ScreenMap shown;
  if (!gameScreenShown(screen)) {
    return shown;
  }
  shown.actionCodes = game.screenMap.actionCodes;
  shown.playPane = game.screenMap.playPane;
  for (const CardPicture& picture : game.screenMap.cards) {
    if (stillShown(screen, picture)) {
      shown.cards.push_back(picture);
    }
  }
  return shown;
}

void noteSmallCard(Game& game, int x, int y, const CardCode& card, int value, CardPlace place,
                   int number, int player) {
  if (!game.drawing()) {
    return;
  }
  const ScreenArea box{x + 1, y + 1, x + 16, y + 11};
  const bool inPlayPane = place == CardPlace::PlayPane || place == CardPlace::PickedUp;
  if (inPlayPane &&
      !(kPlayPane.contains(box.left, box.top) && kPlayPane.contains(box.right, box.bottom))) {
    return;
  }
  note(game, {box, wholeCode(card, value), place, number, 0, player});
}

void noteLayoutCard(Game& game, int column, int row, const CardCode& card) {
  if (!game.drawing()) {
    return;
  }
  const int x = game.state.slotX[column][row];
  const int y = game.state.slotY[column][row];
  note(game, {{x + 1, y + 2, x + 32, y + 21}, std::string(card), CardPlace::Layout, column, row});
}

void noteGameScreen(Game& game) {
  if (!game.drawing()) {
    return;
  }
  game.screenMap.cards.clear();
  game.screenMap.actionCodes.clear();
  game.screenMap.playPane = kPlayPane;
}

void noteActionCode(Game& game, int row, int column, std::string_view text) {
  if (!game.drawing() || text.empty()) {
    return;
  }
  constexpr int kCell = platform::kCellSize;
  const int left = kCell * (column - 1);
  const int top = kCell * (row - 1);
  const ScreenArea box{left, top, left + kCell * static_cast<int>(text.size()) - 1,
                       top + kCell - 1};
  const char key = static_cast<char>(std::tolower(static_cast<unsigned char>(text.front())));
  game.screenMap.actionCodes.push_back({box, key});
}

void forgetCardsIn(Game& game, const ScreenArea& area) {
  if (!game.drawing()) {
    return;
  }
  std::erase_if(game.screenMap.cards, [&](const CardPicture& picture) {
    return area.contains(picture.box.left, picture.box.top) &&
           area.contains(picture.box.right, picture.box.bottom);
  });
}

}  // namespace zoret::display
