#include "rules/acquisition.h"

#include <algorithm>
#include <vector>

#include "display/cards.h"
#include "display/glyphs.h"
#include "display/hand_pane.h"
#include "display/piles.h"
#include "display/play_pane.h"
#include "display/screen_map.h"
#include "game/game.h"
#include "game/key_waits.h"
#include "rules/action_input.h"
#include "rules/bonus.h"
#include "rules/refusal.h"
#include "rules/zoret_award.h"

namespace zoret::rules {

namespace {

using platform::LineBreak;

constexpr int kOrderNumberAttribute = 1;
// The order prompt names at most this many positions, "0" naming the last.
constexpr int kOrderPositions = 10;

// The kept cards close up into slots 1 to `kept` in their old order; the rest are emptied.
void closeGaps(GameState& state, int p, int kept) {
  // Each card moves down to the next free slot, never above its own; the clearing below empties
  // every slot after the cards.
  Table<CardCode, kHandSlots>& hand = state.hand[p];
  int found = 0;
  const int count = std::clamp(state.handCount[p], 0, kHandSlots);
  for (int s = 1; s <= count; ++s) {
    if (!hand[s].empty()) {
      hand[++found] = hand[s];
    }
  }
  for (int s = std::max(std::min(found, kept), 0) + 1; s <= count; ++s) {
    state.hand[p][s].clear();
  }
}

// The card taken from the layout, shown with the pick-up phrase for two seconds.
void showCardTaken(Game& game, const CardCode& card) {
  GameState& state = game.state;
  if (state.humanPlays() && (state.exchangeKind == "l" || state.exchangeKind == "b")) {
    display::clearPlayBody(game);
  }
  game.text().moveCursor(20, 13);
  game.text().printTexts({state.pickUpPhrase, " the"});
  display::drawSmallCardOfKind(game, cardKind(card), 228, 149, platform::CardPlace::PickedUp, 1);
  game.console.pauseSeconds(2);
  if (!state.humanPlays()) {
    // The human looks at a computer player's new card before the game goes on.
    waitKeyBlinking(game, display::kKeyWaitMarker);
  }
}

void discardCommons(Game& game) {
  GameState& state = game.state;
  bool any = false;
  for (int j = 1; j <= state.selectedCount; ++j) {
    if (state.offeredValue[j] != 1) {
      continue;
    }
    any = true;
    if (state.discardCount < kPileCapacity) {
      state.discards[++state.discardCount] = state.offeredCard[j];
    }
  }
  if (any) {
    game.moves.note([&state] {
      std::vector<CardCode> spent;
      for (int j = 1; j <= state.selectedCount; ++j) {
        if (state.offeredValue[j] == 1) {
          spent.push_back(state.offeredCard[j]);
        }
      }
      return Move(state.currentPlayer, MoveAction::Discard).moving(std::move(spent), true);
    });
    display::refreshPiles(game);
  }
}

MoveAction exchangeAction(const GameState& state) {
  if (state.exchangeKind == "b") {
    return MoveAction::Purchase;
  }
  return state.exchangeKind == "l" ? MoveAction::Leap : MoveAction::Trade;
}

// The human's order: the cards of the group shown with their positions, then one key per card.
void chooseOrderByHand(Game& game) {
  GameState& state = game.state;
  platform::TextScreen& text = game.text();
  DrawValues& d = game.draw;
  text.moveCursor(16, 11);
  text.printText("Choose order of discards", LineBreak::Yes);
  text.newLine();
  {
    // Mended: from the fourth position on the pictures reach past the PLAY pane's right edge,
    // where nothing would ever erase them; they are cut off at the edge.
    const display::PlayPaneClip clip(game);
    for (int i = 1; i <= state.selectedCount; ++i) {
      if (state.offeredValue[i] != state.returnValue) {
        continue;
      }
      d.drawX = 29 * i + 221;
      d.drawY = 180;
      d.drawCardCode = state.offeredCard[i];
      d.drawCardValue = state.offeredValue[i];
      display::drawSmallCard(game);
      display::noteSmallCard(game, 29 * i + 221, 180, state.offeredCard[i], state.offeredValue[i],
                             platform::CardPlace::PlayPane, i);
      d.drawColor = kOrderNumberAttribute;
      d.drawX += 5;
      d.drawY += 15;
      // Deliberate: only the first five positions get their number under the card.
      if (i <= 5) {
        display::drawNumberGlyph(game, i);
      }
      ++state.returnCount;
    }
  }
  for (int k = 1; k <= state.returnCount; ++k) {
    while (true) {
      text.moveCursor(std::nullopt, 20);
      text.printNumber(static_cast<float>(k));
      text.printText("- # ");
      waitKey(game, Question::Order);
      state.returnOrder[k] = orderPositionOfKey(state);
      const int position = state.returnOrder[k];
      const bool offered = position >= 1 && position <= state.selectedCount &&
                           state.offeredValue[position] == state.returnValue;
      if (offered && !isRepeatedChoice(state, k)) {
        break;
      }
    }
    text.printText(state.reply, LineBreak::Yes);
  }
}

void returnOrderedGroup(Game& game) {
  GameState& state = game.state;
  display::clearPlayPane(game);
  // The count starts afresh for every group.
  state.returnCount = 0;
  if (state.humanPlays()) {
    chooseOrderByHand(game);
  } else {
    chooseOrderAtRandom(game);
  }
  columnForValue(state, state.returnValue);
  putBackUnderColumn(game);
}

void returnSingleCards(Game& game) {
  GameState& state = game.state;
  state.orderedValue = state.returnValue;
  for (int j = 1; j <= state.selectedCount; ++j) {
    const int value = state.offeredValue[j];
    if (value == 1 || value == state.orderedValue) {
      continue;
    }
    state.returnValue = value;
    state.returnCount = 1;
    state.returnOrder[1] = j;
    columnForValue(state, value);
    putBackUnderColumn(game);
  }
}

}  // namespace

void acquireCard(Game& game) {
  GameState& state = game.state;
  const int p = state.currentPlayer;
  const int n = std::clamp(state.selectedCount, 0, kExchangeEntries);
  const int c = state.targetColumn;
  const bool zoret = state.exchangeLevelValue == kZoretLevel;
  state.exchangedThisTurn = 1;
  game.moves.note([&state, p, n, c] {
    return Move(p, exchangeAction(state))
        .moving({state.offeredCard.begin() + 1, state.offeredCard.begin() + n + 1}, true)
        .at(c);
  });

  for (int i = 1; i <= n; ++i) {
    const int slot = slotNumber(state, state.offeredSlot[i]);
    if (slot != 0) {
      state.hand[p][slot].clear();
    }
  }
  if (!zoret) {
    display::eraseExposedCard(game, c);
  }
  const int kept = std::max(state.handCount[p] - n, 0);
  closeGaps(state, p, kept);

  if (zoret) {
    game.moves.note(
        [&state, p] { return Move(p, MoveAction::Zoret).counting(state.zoretsHeld[p] + 1); });
    announceZoret(game);
    --state.handCount[p];
    if (state.zoretsHeld[p] == state.targetZorets) {
      // The game is won: the spent cards leave the game. Mended: the hand counts only the cards
      // it kept, not the emptied slots of the spent ones.
      state.handCount[p] = kept;
      // Mended: YOUR CARDS would go on showing the spent cards under "The game is yours!" for as
      // long as the result stands; it shows the hand that is left.
      if (state.humanPlays()) {
        state.shownHandPlayer = kHuman;
        display::redrawHandPane(game);
      }
      return;
    }
  } else {
    const int height = state.layoutHeight[static_cast<std::size_t>(c)];
    const CardCode card = state.layout[c][height];
    state.hand[p][kept + 1] = card;
    state.layout[c][height].clear();
    game.moves.note([card, c, p] { return Move(p, MoveAction::Take).moving({card}, true).at(c); });
    showCardTaken(game, card);
  }
  state.handCount[p] += 1 - n;
  --state.layoutHeight[static_cast<std::size_t>(c)];

  if (state.humanPlays()) {
    state.shownHandPlayer = kHuman;
    display::redrawHandPane(game);
  }
  discardCommons(game);
  const bool anyRanked =
      std::any_of(state.offeredValue.begin() + 1, state.offeredValue.begin() + n + 1,
                  [](int value) { return value > 1; });
  if (!anyRanked) {
    return;
  }
  if (state.jokerUsed == 0 && state.bonusTakenThisTurn == 0 && state.exchangeKind == "t") {
    checkBonusCombination(state);
  }
  state.returnValue = orderedGroupValue(state);
  if (state.returnValue != 0) {
    returnOrderedGroup(game);
  }
  returnSingleCards(game);
  display::refreshPiles(game);
  display::clearPlayPane(game);
}

int orderedGroupValue(const GameState& state) {
  const int n = state.selectedCount;
  int pairs = 0;
  for (int i = 1; i <= n; ++i) {
    for (int j = 1; j <= n; ++j) {
      if (j != i && state.offeredValue[i] == state.offeredValue[j] && state.offeredValue[i] > 1) {
        if (++pairs == 2) {
          return state.offeredValue[i];
        }
      }
    }
  }
  return 0;
}

void checkColumnStocked(Game& game) {
  const GameState& state = game.state;
  const int c = state.targetColumn;
  if (c < 0 || c > kColumnCount || state.layoutHeight[static_cast<std::size_t>(c)] <= 0) {
    refuse(game, 10, "Nothing there", RefusalEnd::NothingThere);
    return;
  }
  acquireCard(game);
}

// Column c holds the cards of rank c + 1. A trade takes a card of the rank above the cards it
// gives, so from the column numbered as their rank; two VIs win a zoret.
void columnForTradeValue(GameState& state, int value) {
  const int rank = rankOfValue(value);
  if (rank != 0) {
    state.targetColumn = rank == kRankCount ? 0 : rank;
  }
}

// Ranked cards go back under the column of their own rank.
void columnForValue(GameState& state, int value) {
  const int rank = rankOfValue(value);
  if (rank >= 2) {
    state.targetColumn = rank - 1;
  }
}

void putBackUnderColumn(Game& game) {
  GameState& state = game.state;
  const int c = state.targetColumn;
  const int k = state.returnCount;
  if (c < 1 || c > kColumnCount || k < 1) {
    return;
  }
  int& height = state.layoutHeight[static_cast<std::size_t>(c)];
  // A column never holds more than the six cards of its rank; this only keeps the table whole.
  if (height + k > kColumnCapacity) {
    return;
  }
  for (int r = height; r >= 1; --r) {
    state.layout[c][r + k] = state.layout[c][r];
  }
  for (int m = k; m >= 1; --m) {
    const int position = std::clamp(state.returnOrder[m], 0, kExchangeEntries);
    state.layout[c][k + 1 - m] = state.offeredCard[position];
  }
  game.moves.note([&state, k, c] {
    std::vector<CardCode> back;
    for (int m = 1; m <= k; ++m) {
      back.push_back(state.offeredCard[std::clamp(state.returnOrder[m], 0, kExchangeEntries)]);
    }
    return Move(state.currentPlayer, MoveAction::PutBack).moving(std::move(back), true).at(c);
  });
  height += k;
  display::drawLayoutColumn(game, c);
}

void chooseOrderAtRandom(Game& game) {
  GameState& state = game.state;
  const int n = std::clamp(state.selectedCount, 0, kExchangeEntries);
  for (int j = 1; j <= n; ++j) {
    if (state.offeredValue[j] == state.returnValue) {
      ++state.returnCount;
      state.orderMark[j] = 1;
    }
  }
  // Each draw takes one marked entry, so the marks left are counted once and then counted down.
  auto marked = std::count(state.orderMark.begin() + 1, state.orderMark.begin() + n + 1, 1);
  for (int k = 1; k <= state.returnCount && k <= kExchangeEntries; ++k) {
    if (marked == 0) {
      break;  // a count left over from elsewhere never makes it draw for ever
    }
    int j = 0;
    do {
      j = game.random.upTo(n);
    } while (state.orderMark[j] != 1);
    state.returnOrder[k] = j;
    state.orderMark[j] = 0;
    --marked;
  }
}

bool isRepeatedChoice(const GameState& state, int k) {
  for (int m = 1; m < k; ++m) {
    if (state.returnOrder[k] == state.returnOrder[k - m]) {
      return true;
    }
  }
  return false;
}

int orderPositionOfKey(const GameState& state) {
  const std::string& key = state.reply;
  if (key.size() != 1 || key[0] < '0' || key[0] > '9') {
    return 0;
  }
  // Mended: one key is read per card, so position 10 could never be named and the prompt would
  // wait for ever; "0", which names nothing else, names it.
  return key[0] == '0' ? kOrderPositions : key[0] - '0';
}

}  // namespace zoret::rules
