#pragma once

#include <array>
#include <string>

#include "game/card.h"
#include "game/short_text.h"

namespace zoret {

inline constexpr int kMaxPlayers = 4;
inline constexpr int kColourCount = 6;
inline constexpr int kRankCount = 5;
inline constexpr int kColumnCount = 4;
inline constexpr int kColumnCapacity = 10;
inline constexpr int kPileCapacity = 24;
inline constexpr int kPackCapacity = 48;
// Mended: a hand holds every card the rules give it. A bonus can bring a hand past 14 cards (13
// cards, then two QAs traded with their bonus, make 15), so a hand has room for the whole pack.
// The YOUR CARDS pane still shows the first 12; every slot can be named by its number.
inline constexpr int kHandSlots = kPackCapacity;
inline constexpr int kExchangeEntries = 10;
// Player 1 is the human; the others are computer players.
inline constexpr int kHuman = 1;

// A table indexed from 1 like the game counts: entry 0 is there but unused unless a field says so.
template <typename T, int Last>
using Table = std::array<T, Last + 1>;

// Everything the game knows, in one object: the constant tables, the cards in hands, layout, deck
// and discard pile, the settings, the turn flags and the exchange in progress. All indices count
// from 1. A replay starts a new game in the same object.
struct GameState {
  // --- Constant tables, filled once at program start.
  Table<char, kColourCount> colourLetter{};
  Table<std::string, kRankCount> rankName{};
  Table<int, kRankCount + 1> rankValue{};
  Table<int, kColumnCount> layoutColumnX{};
  Table<int, 6> layoutRowY{};
  Table<Table<int, 6>, kColumnCount> slotX{};
  Table<Table<int, 6>, kColumnCount> slotY{};
  std::string colourAttrString;
  std::string rankInitials;

  // --- The pack while the deal runs.
  Table<CardCode, kPackCapacity> pack{};
  Table<int, kPackCapacity> packValue{};

  // --- Players; player 1 is the human.
  Table<int, kMaxPlayers> playerColourNumber{};
  Table<std::string, kMaxPlayers> playerColour{};
  Table<std::string, kMaxPlayers> playerClass{};
  Table<Table<CardCode, kHandSlots>, kMaxPlayers> hand{};
  Table<int, kMaxPlayers> handCount{};
  Table<int, kMaxPlayers> zoretsHeld{};

  // --- Layout: column c holds rank c + 1; position layoutHeight[c] is the exposed card.
  // layoutHeight[0] counts down the zorets won, layoutHeight[5] always reads 6.
  Table<Table<CardCode, kColumnCapacity>, kColumnCount> layout{};
  std::array<int, 6> layoutHeight{};

  // --- Deck (deck[1] is drawn next) and discard pile.
  Table<CardCode, kPileCapacity> deck{};
  int deckCount = 0;
  CardCode deckTopCard;
  Table<CardCode, kPileCapacity> discards{};
  int discardCount = 0;

  // --- Settings and shared fields.
  int playerCount = 3;
  int targetZorets = 4;
  float fixedSeed = 0;
  int currentPlayer = 1;
  std::string reply;
  int shownHandPlayer = 1;
  ShortText<11> pickUpPhrase;  // "You pick up" or "  I pick up"
  bool layoutFullRedraw = true;

  // --- Turn flags, cleared at every turn start.
  int exchangedThisTurn = 0;
  int jokerUsed = 0;
  int bonusTakenThisTurn = 0;

  // --- The exchange in progress.
  Table<float, kExchangeEntries> offeredSlot{};
  Table<CardCode, kExchangeEntries> offeredCard{};
  Table<CardKind, kExchangeEntries> offeredKind{};
  Table<int, kExchangeEntries> offeredValue{};
  Table<CardLetter, kExchangeEntries> offeredColour{};
  CardLetter exchangeKind;  // the action code: "t", "b" or "l"
  int exchangeLevelValue = 0;
  int selectedCount = 0;
  int targetColumn = 0;
  // A purchase or a leap: the number of cards given at "With how many cards", the sum of the
  // values read so far, and the value of the rank bought (80 for a zoret).
  int cardCount = 0;
  int offeredTotal = 0;
  int purchasePrice = 0;
  // A trade's bonus: due after the test, and what was picked up (entry 0 the deck's common,
  // entries 1 to 3 the cards of those columns), "" for nothing.
  int bonusDue = 0;
  Table<CardKind, 3> bonusPicked{};
  // Spent ranked cards going back under their columns.
  int returnValue = 0;
  int returnCount = 0;
  Table<int, kExchangeEntries> returnOrder{};
  Table<int, kExchangeEntries> orderMark{};
  int orderedValue = 0;

  // Set while a computer player's move is being made: the action takes the chosen cards from
  // offeredSlot and starts past the human's questions.
  bool moveFound = false;

  // Program start: the colours, ranks, values and layout positions.
  void fillConstantTables();
  // The new-game point: full layout heights, empty deck and discard pile, no fixed seed.
  // zoretsHeld is left alone (it is cleared before a replay).
  void resetForNewGame();

  bool humanPlays() const { return currentPlayer == kHuman; }

  // Cards in the deck, on the discard pile and commons in all hands: always 6 x playerCount.
  int commonsInPlay() const;

  friend bool operator==(const GameState&, const GameState&) = default;
};

}  // namespace zoret
