#include "flow/game_words.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "display/screen_map.h"
#include "game/game.h"

namespace zoret::flow {

namespace {

// The YOUR CARDS pane draws this many slots; the slots after them are held but not drawn.
constexpr int kDrawnSlots = 12;

// "1 card", "3 cards".
std::string counted(int count, std::string_view one, std::string_view many) {
  // Only exactly 1 takes the singular, so an empty pile reads "0 cards".
  return std::to_string(count) + " " + std::string(count == 1 ? one : many);
}

std::string rankNameOfInitial(char initial) {
  const int rank = rankOfInitial(initial);
  return rank == 0 ? std::string(1, initial)
                   : std::string(kRankNames[static_cast<std::size_t>(rank - 1)]);
}

// The hand's slots from `first` to `last`, each as its number and its card: "1 B CO, 2 R BI".
// A slot left empty in the middle of an exchange is passed over.
std::string slotList(const GameState& state, int player, int first, int last) {
  std::string list;
  for (int slot = first; slot <= last; ++slot) {
    const CardCode& card = state.hand[player][slot];
    if (card.empty()) {
      continue;
    }
    // The separator depends on what is already listed, not on the slot number, because the first
    // slots may have been passed over.
    if (!list.empty()) {
      list += ", ";
    }
    list += std::to_string(slot) + " " + cardName(card);
  }
  return list;
}

std::vector<std::string> handLines(const GameState& state, const std::optional<ShownHand>& shown) {
  const int player = shown ? shown->player : state.shownHandPlayer;
  const int count = state.handCount[player];
  const std::string whose =
      player == kHuman ? std::string("your hand") : "player " + std::to_string(player) + "'s hand";
  std::string drawn;
  if (shown) {
    // As the pane shows it, which at a take is still the hand before it.
    for (std::size_t i = 0; i < shown->slots.size(); ++i) {
      if (!shown->slots[i].empty()) {
        drawn +=
            (drawn.empty() ? "" : ", ") + std::to_string(i + 1) + " " + cardName(shown->slots[i]);
      }
    }
  } else {
    drawn = slotList(state, player, 1, std::min(count, kDrawnSlots));
  }
  std::vector<std::string> lines{"YOUR CARDS shows " + whose + ": " +
                                 (drawn.empty() ? std::string("no cards") : drawn) + "."};
  if (count > kDrawnSlots) {
    lines.push_back("Held but not drawn: " + slotList(state, player, kDrawnSlots + 1, count) + ".");
  }
  return lines;
}

// Top to bottom as the LAYOUT pane shows the column: position 1 first, the exposed card last.
std::string columnLine(const GameState& state, int column) {
  const int height = state.layoutHeight[column];
  std::string line =
      "Layout column " + std::to_string(column) + ", the " + state.rankName[column + 1] + "s, ";
  if (height <= 0) {
    return line + "empty.";
  }
  // While a card is being taken its place is empty, and the column counts only the cards it
  // still holds.
  std::string cards;
  int held = 0;
  for (int row = 1; row <= std::min(height, kColumnCapacity); ++row) {
    const CardCode& card = state.layout[column][row];
    if (card.empty()) {
      continue;
    }
    cards += (held == 0 ? "" : ", ") + cardName(card);
    ++held;
  }
  if (held == 0) {
    return line + "empty.";
  }
  return line + std::to_string(held) + " high: " + cards + " exposed.";
}

std::string playerLine(const GameState& state, int player) {
  const bool human = player == kHuman;
  std::string line = "Player " + std::to_string(player) + (human ? ", you" : "") + ": identity " +
                     state.playerColour[player] + ", " +
                     counted(state.zoretsHeld[player], "zoret", "zorets");
  // The turn is added after the zorets, so a computer player on turn with one zoret ends in "1
  // zoret; its turn."
  if (player == state.currentPlayer) {
    line += human ? "; your turn" : "; its turn";
  }
  return line + ".";
}

}  // namespace

std::string cardName(std::string_view card) {
  // Without a second character there is no rank initial to read, so a shorter text is returned as
  // it is, and an empty card gives an empty name.
  if (card.size() < 2) {
    return std::string(card);
  }
  return std::string(1, card[0]) + " " + rankNameOfInitial(card[1]);
}

std::string questionLine(Question question) {
  return std::string(questionRow(question).words);
}

std::vector<std::string> whereThingsStand(const GameState& state, Question question,
                                          const std::optional<ShownHand>& shown) {
  std::vector<std::string> lines = handLines(state, shown);
  lines.emplace_back("Cards of B, T and G are of class c, of R, O and Y of class h.");
  for (int column = 1; column <= kColumnCount; ++column) {
    lines.push_back(columnLine(state, column));
  }
  lines.push_back("Deck: " + counted(state.deckCount, "card", "cards") +
                  ". Discards: " + counted(state.discardCount, "card", "cards") + ".");
  for (int player = 1; player <= state.playerCount; ++player) {
    lines.push_back(playerLine(state, player));
  }
  lines.push_back("Target: " + counted(state.targetZorets, "zoret", "zorets") + ".");
  lines.push_back(questionLine(question));
  return lines;
}

// Takes no state, since before the deal there is no hand or layout to tell of.
std::vector<std::string> beforeTheDeal(Question question) {
  return {"The cards are not dealt yet.", questionLine(question)};
}

std::vector<std::string> whereThingsStand(const Game& game, Question question) {
  ShownHand shown;
  for (const platform::CardPicture& picture : display::screenMap(game).cards) {
    if (picture.place != platform::CardPlace::HandSlot || picture.number < 1) {
      continue;
    }
    const auto slot = static_cast<std::size_t>(picture.number);
    shown.slots.resize(std::max(shown.slots.size(), slot));
    shown.slots[slot - 1] = picture.card;
    shown.player = picture.player;
  }
  if (shown.slots.empty()) {
    return whereThingsStand(game.state, question);
  }
  return whereThingsStand(game.state, question, shown);
}

}  // namespace zoret::flow
