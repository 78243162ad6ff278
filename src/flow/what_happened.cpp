/*
 * Turns the game's screen and its record of moves into lines of words at each wait. The public
 * atWait reads the text rows back when the screen has been drawn on, takes the moves recorded
 * since the last call, and passes both to the second atWait, which compares each row with what it
 * held before. On the game screen, rows that report events or ask for the order of discards are
 * left out of that comparison, and tellMoves and orderWords tell them from the record and the game
 * state instead. The object carries the rows told, the last question and a copy of the game from
 * one wait to the next, so the calls must follow the waits in order.
 */
#include "flow/what_happened.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string_view>

#include "display/screen_map.h"
#include "flow/game_words.h"
#include "game/game.h"
#include "platform/screen/text_readback.h"
#include "platform/session/number_parse.h"
#include "rules/acquisition.h"
#include "rules/action_input.h"

namespace zoret::flow {

namespace {

// The PLAY pane's text: rows 9 to 29, columns 1 to 44 (the pane's title stands on row 8).
constexpr int kPlayFirstRow = 9;
constexpr int kPlayLastRow = 29;
constexpr std::size_t kPlayColumns = 44;

std::string trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  // All-blank text has to leave here: npos as the start of substr would throw.
  if (first == std::string_view::npos) {
    return "";
  }
  const auto last = text.find_last_not_of(' ');
  return std::string(text.substr(first, last - first + 1));
}

// Strokes of the title picture can read back as underscores: a row without a letter or a digit
// says nothing.
bool saysSomething(const std::string& words) {
  return std::any_of(words.begin(), words.end(),
                     [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
}

bool inPlayPane(int row) {
  return row >= kPlayFirstRow && row <= kPlayLastRow;
}

// One PLAY-pane row as words: its text with the card pictures on it named at their places, a
// run of pictures with nothing between them joined by commas.
std::string playRow(const std::string& text, std::vector<CardOnRow> cards) {
  // The walk below only moves to the right, so the cards must come in column order. They are the
  // function's own copy, because names may get their position put in front.
  std::sort(cards.begin(), cards.end(),
            [](const CardOnRow& a, const CardOnRow& b) { return a.column < b.column; });
  const std::string_view pane =
      std::string_view(text).substr(0, std::min(text.size(), kPlayColumns));
  std::vector<std::string> parts;
  bool lastWasCard = false;
  std::size_t from = 0;
  const bool pictures = trimmed(pane).empty();
  for (CardOnRow& card : cards) {
    if (pictures && card.position > 0) {
      card.name = std::to_string(card.position) + " " + card.name;
    }
    // Columns count from 1, so column 6 is index 5. The index is held between from and the pane's
    // end, so at - from cannot wrap below zero. With "Take" at column 1, a card R BI at column 6
    // and "now" at column 11, the row becomes "Take R BI now".
    const std::size_t at = std::max(
        from, std::min(static_cast<std::size_t>(std::max(card.column - 1, 0)), pane.size()));
    const std::string before = trimmed(pane.substr(from, at - from));
    if (!before.empty()) {
      parts.push_back(before);
      lastWasCard = false;
    }
    // lastWasCard is true only after a card has gone into parts, so parts.back() exists here.
    if (lastWasCard) {
      parts.back() += ", " + card.name;
    } else {
      parts.push_back(card.name);
    }
    lastWasCard = true;
    // The next piece starts at the card's left edge, not its right one, so characters read back
    // from the picture's own columns count as text after it.
    from = at;
  }
  const std::string rest = from < pane.size() ? trimmed(pane.substr(from)) : std::string();
  if (!rest.empty()) {
    parts.push_back(rest);
  }
  std::string words;
  for (const std::string& part : parts) {
    words += (words.empty() ? "" : " ") + part;
  }
  return words;
}

// "B CO, R CO": the cards by name.
std::string cardList(const std::vector<CardCode>& cards) {
  std::string list;
  for (const CardCode& card : cards) {
    list += (list.empty() ? "" : ", ") + cardName(card.view());
  }
  return list;
}

// "1 B CO, 2 R CO": the cards by name, each after its place.
std::string slotCards(const std::vector<CardCode>& cards) {
  std::string list;
  for (std::size_t i = 0; i < cards.size(); ++i) {
    list += (list.empty() ? "" : ", ") + std::to_string(i + 1) + " " + cardName(cards[i].view());
  }
  return list;
}

// Slots count from 1, and the count is clamped so that a wrong one cannot index past kHandSlots.
// An empty slot is skipped but the later ones keep their numbers: cards in slots 1 and 3 give "1 B
// CO, 3 R CO".
std::string slotCardsOfHand(const GameState& state, int player) {
  std::string list;
  const int count = std::clamp(state.handCount[player], 0, kHandSlots);
  for (int slot = 1; slot <= count; ++slot) {
    const CardCode& card = state.hand[player][slot];
    if (!card.empty()) {
      list += (list.empty() ? "" : ", ") + std::to_string(slot) + " " + cardName(card.view());
    }
  }
  return list.empty() ? "no cards" : list;
}

// The rows that the game writes for what a move does; the record tells those moves instead.
bool isEventRow(std::string_view words) {
  static constexpr std::array<std::string_view, 18> kEventWords{
      "JOKER USED",       "and have won", "Player ",      "Your Turn",       "Your turn",
      "Drawing",          "Flipping",     "Trading",      "Buying with",     "Leaping with",
      "I pick up",        "You pick up",  "and a common", "I have to pass.", "See my hand",
      "OK, discard pack", "Well done - ", "I've got "};
  // These two must be the whole row; the words in the table need only begin it, since names and
  // numbers follow them. Case counts, which is why both "Your Turn" and "Your turn" are listed.
  return words == "Taking bonus" || words == "The game is yours!" ||
         std::any_of(kEventWords.begin(), kEventWords.end(),
                     [words](std::string_view event) { return words.starts_with(event); });
}

// The rows of the order question ("Choose order of discards", "2 - #"), which its words tell.
bool isOrderRow(std::string_view words) {
  if (words == "Choose order of discards") {
    return true;
  }
  // For "2 - #" the first non-digit is at 1 and the rest starts with " - #". A result of 0 means
  // no leading number, and npos an empty or all-digit row, which must be ruled out before substr.
  const std::size_t digits = words.find_first_not_of("0123456789");
  return digits != 0 && digits != std::string_view::npos &&
         words.substr(digits).starts_with(" - #");
}

// The card pictures that the PLAY pane shows, each on the text row through its middle, as the
// screen map has them.
std::vector<CardOnRow> playPaneCards(const Game& game) {
  std::vector<CardOnRow> cards;
  for (const platform::CardPicture& picture : display::screenMap(game).cards) {
    if (picture.place != platform::CardPlace::PlayPane &&
        picture.place != platform::CardPlace::PickedUp) {
      continue;
    }
    // Pixels to text rows: a box from 10 to 14 cells down has its middle at 12 cells, which is row
    // 13, as rows count from 1.
    const int middle = (picture.box.top + picture.box.bottom) / 2;
    // A picked-up card gets position 0, so it is never numbered and its row never counts as one of
    // positioned cards.
    const int position = picture.place == platform::CardPlace::PlayPane ? picture.number : 0;
    cards.push_back({middle / platform::kCellSize + 1, picture.box.left / platform::kCellSize + 1,
                     cardName(picture.card), position});
  }
  return cards;
}

}  // namespace

bool isGameScreen(const TextRows& rows) {
  const std::string& top = rows[0];
  return top.find("YOUR CARDS") != std::string::npos && top.find("LAYOUT") != std::string::npos;
}

std::vector<std::string> WhatHappened::atWait(const Game& game, Question question,
                                              const std::optional<std::string>& typed) {
  // A screen drawn on since the last wait is read again; one that was not shows the same rows.
  const platform::Framebuffer& screen = game.console.screen();
  // rowsRead_ forces the first reading; without it a screen at generation 0 would match the
  // initial rowsGeneration_ and the empty rows would be used.
  if (!rowsRead_ || screen.generation() != rowsGeneration_) {
    rows_ = platform::readTextRows(screen);
    rowsGeneration_ = screen.generation();
    rowsRead_ = true;
  }
  const platform::TextScreen& text = game.console.text();
  const std::vector<Move> moves = game.moves.since(nextMove_);
  // Moved on only after the moves are fetched, so each wait gets just the new ones and no move is
  // handed out twice.
  nextMove_ = game.moves.end();
  return atWait(rows_, playPaneCards(game), text.cursorRow(), text.cursorColumn(), game.state,
                moves, question, typed);
}

// Needs typed_ to be set, which the caller checks. The numbers are looked up in the copy of the
// game taken when the question was asked, since the cards may have left the hand by now. An empty
// result means that the answer is told just as typed.
std::string WhatHappened::cardsNamed(const std::string& answer) const {
  const std::optional<std::vector<float>> numbers = platform::parseNumbers(answer, typed_->numbers);
  if (!numbers) {
    return "";
  }
  std::string names;
  for (const float number : *numbers) {
    // An exact 0 cancels; it names nothing.
    if (number == 0.0f) {
      return "";
    }
    const CardCode card = rules::slotCard(typed_->state, number);
    names += (names.empty() ? "" : ", ") + (card.empty() ? "no card" : cardName(card));
  }
  return names;
}

void WhatHappened::tellMoves(const std::vector<Move>& moves, const GameState& state,
                             std::vector<std::string>& lines) {
  (void)state;
  // Walked by index because a computer player's exchange looks back at the move before it, and a
  // bonus looks ahead and may use up the next one.
  for (std::size_t i = 0; i < moves.size(); ++i) {
    const Move& move = moves[i];
    const bool human = move.player == kHuman;
    const std::string pickUp = human ? "You pick up" : "I pick up";
    switch (move.action) {
      case MoveAction::Turn:
        if (human) {
          // Makes the next "Action:" prompt give the hand even if it is the same as the one said
          // last.
          humanTurnBegun_ = true;
          lines.emplace_back("Your turn");
        } else {
          lines.push_back("Player " + std::to_string(move.player) + "'s turn, " +
                          std::to_string(move.count) + (move.count == 1 ? " card" : " cards"));
        }
        break;
      case MoveAction::Draw:
        // A computer player's draw is told without its card; only the human's own draw names it.
        if (!human) {
          lines.emplace_back("Drawing");
        } else if (!move.cards.empty()) {
          lines.push_back("You pick up a " + cardName(move.cards.front().view()));
        }
        break;
      case MoveAction::Flip:
        lines.emplace_back(human ? "OK, discard pack flipped" : "Flipping");
        break;
      case MoveAction::Pass:
        if (!human) {
          lines.emplace_back("I have to pass.");
        }
        break;
      case MoveAction::Trade:
      case MoveAction::Purchase:
      case MoveAction::Leap:
        // The human's own exchange was told by the answers typed for it.
        if (!human) {
          // A joker counts for this exchange only when its move stands directly before it in the
          // same batch.
          const bool joker = i > 0 && moves[i - 1].action == MoveAction::Joker;
          const std::string_view what = move.action == MoveAction::Trade      ? "Trading "
                                        : move.action == MoveAction::Purchase ? "Buying with "
                                                                              : "Leaping with ";
          lines.push_back(std::string(what) + cardList(move.cards));
          if (joker) {
            lines.emplace_back("JOKER USED");
          }
        }
        break;
      case MoveAction::Joker:
        // A computer player's joker is told after the cards of its trade.
        if (human) {
          lines.emplace_back("JOKER USED");
        }
        break;
      case MoveAction::Take:
        // A Take must carry at least one card, as front() is undefined on an empty list.
        lines.push_back(pickUp + " the " + cardName(move.cards.front().view()));
        break;
      case MoveAction::Zoret: {
        const std::string_view which = move.count <= 1 ? "a" : "another";
        lines.push_back((human ? "Well done - " : "I've got ") + std::string(which) + " Zoret!");
        break;
      }
      case MoveAction::Bonus:
      case MoveAction::BonusCommon: {
        std::string line = human ? "" : "Taking bonus: ";
        if (move.action == MoveAction::Bonus && !move.cards.empty()) {
          line += pickUp + " the " + cardList(move.cards);
          if (i + 1 < moves.size() && moves[i + 1].action == MoveAction::BonusCommon) {
            line += " and a common";
            ++i;
          }
        } else if (move.action == MoveAction::BonusCommon ||
                   (i + 1 < moves.size() && moves[i + 1].action == MoveAction::BonusCommon)) {
          line += pickUp + " a common";
          // Steps over the BonusCommon just told along with an empty Bonus. When the current move
          // is itself the BonusCommon, stepping on would lose the move after it.
          i += move.action == MoveAction::Bonus ? 1 : 0;
        } else {
          line += "nothing left to pick up";
        }
        lines.push_back(std::move(line));
        break;
      }
      case MoveAction::ShowHand:
        lines.push_back("Player " + std::to_string(move.player) +
                        "'s hand: " + slotCards(move.cards) + ", press a key");
        // This line already asks for a key, so atWait must not add "Press a key" after it.
        keySaid_ = true;
        break;
      case MoveAction::Win:
        lines.push_back(human ? std::string("The game is yours!")
                              : "Player " + std::to_string(move.player) + " has won the game!");
        break;
      case MoveAction::Discard:
      case MoveAction::PutBack:
        // The spent cards go where the rules send them, as the exchange told.
        break;
    }
  }
}

std::vector<std::string> WhatHappened::orderWords(const TextRows& rows, int cursorRow,
                                                  const GameState& state) {
  const std::string prompt = cursorRow >= 1 && cursorRow <= platform::kTextRows
                                 ? trimmed(rows[static_cast<std::size_t>(cursorRow - 1)])
                                 : std::string();
  // The prompt row starts with the place being filled: "2 - #" gives 2. A row without a leading
  // number gives 0, which is raised to 1.
  const int k = std::max(std::atoi(prompt.c_str()), 1);
  // The same place asked at two waits running means that the key was refused. This must be worked
  // out before orderAsked_ is overwritten, and it relies on lastQuestion_ still being that of the
  // previous wait.
  const bool refused = lastQuestion_ == Question::Order && orderAsked_ == k;
  orderAsked_ = k;
  const auto placed = [&](int position) {
    // Only the places before k are filled; whatever returnOrder holds from k on is not counted.
    for (int m = 1; m < k && m <= kExchangeEntries; ++m) {
      if (state.returnOrder[m] == position) {
        return true;
      }
    }
    return false;
  };
  std::string left;
  for (int i = 1; i <= std::min(state.selectedCount, kExchangeEntries); ++i) {
    // With 1 G BI and 2 Y BI both of returnValue, and position 1 already in returnOrder[1], the
    // question at k = 2 lists only "2 Y BI".
    if (state.offeredValue[i] == state.returnValue && !placed(i)) {
      left += (left.empty() ? "" : ", ") + std::to_string(i) + " " +
              cardName(state.offeredCard[i].view());
    }
  }
  std::vector<std::string> lines;
  if (refused) {
    const std::string& key = state.reply;
    // Only a single visible character can be quoted in the refusal; a blank, a control key or a
    // longer reply gets the general wording.
    const bool printable = key.size() == 1 && key[0] > ' ' && key[0] <= '~';
    const int position = rules::orderPositionOfKey(state);
    if (!printable) {
      lines.emplace_back("That key is not one of them.");
    } else if (position > 0 && placed(position)) {
      lines.push_back(key + " is already placed.");
    } else {
      lines.push_back(key + " is not one of them.");
    }
  }
  lines.push_back((k == 1 ? "Which card goes back first? " : "Which card goes back next? ") + left);
  return lines;
}

std::vector<std::string> WhatHappened::atWait(const TextRows& rows,
                                              const std::vector<CardOnRow>& cards, int cursorRow,
                                              int cursorColumn, const GameState& state,
                                              const std::vector<Move>& moves, Question question,
                                              const std::optional<std::string>& typed) {
  (void)cursorColumn;
  // Lines are added in the order they are told: the typed answer, changed rows, moves, the hand,
  // and the question last.
  std::vector<std::string> lines;
  const bool gameScreen = isGameScreen(rows);
  if (gameScreen && !gameScreen_) {
    lines.emplace_back("The cards are dealt. F4 tells where things stand.");
  }
  gameScreen_ = gameScreen;
  keySaid_ = false;
  // The answer typed at the line input before, as it was typed.
  if (typed && saysSomething(*typed)) {
    std::string answer = trimmed(*typed);
    // typed_ still belongs to the wait before; it is replaced only at the end of this function.
    if (typed_) {
      if (const std::string names = cardsNamed(answer); !names.empty()) {
        answer += ": " + names;
      }
    }
    lines.push_back(std::move(answer));
  }
  std::optional<std::string> asked;
  for (int row = 1; row <= platform::kTextRows; ++row) {
    const std::string& text = rows[static_cast<std::size_t>(row - 1)];
    std::string words;
    // On the game screen, rows outside the PLAY pane keep empty words and so are never told.
    if (!gameScreen) {
      words = trimmed(text);
    } else if (inPlayPane(row)) {
      std::vector<CardOnRow> onRow;
      std::copy_if(cards.begin(), cards.end(), std::back_inserter(onRow),
                   [row](const CardOnRow& card) { return card.row == row; });
      // Worked out before onRow is moved into playRow, which leaves nothing to test.
      const bool positioned =
          !onRow.empty() && std::all_of(onRow.begin(), onRow.end(),
                                        [](const CardOnRow& card) { return card.position > 0; });
      words = playRow(text, std::move(onRow));
      // The spent cards to be ordered, or given by a computer player, are named by the words
      // of the order or of the move.
      if (positioned &&
          trimmed(std::string_view(text).substr(0, std::min(text.size(), kPlayColumns))).empty()) {
        words.clear();
      }
    }
    if (!saysSomething(words)) {
      words.clear();
    }
    // If the row said "Going on?" and now says "Going on? y", only "y" is told.
    std::string& told = told_[static_cast<std::size_t>(row - 1)];
    if (words == told) {
      continue;
    }
    // A row that only grew says what it grew by: the answer to the question it asked.
    std::string said =
        !told.empty() && words.starts_with(told) ? trimmed(words.substr(told.size())) : words;
    // Remembered before the tests below, so a row passed over now does not turn up at the next
    // wait. A wiped row is stored as empty, so the same words printed there again are told again.
    told = words;
    // The event and order tests look at the whole row, not at what it grew by, so an event row
    // that was extended is still recognised.
    if (said.empty() || (typed && row == typedRow_) || (gameScreen && isEventRow(words)) ||
        (gameScreen && isOrderRow(words))) {
      continue;
    }
    // The question's row is held back, because the moves and the hand have to come before it.
    if (question != Question::None && row == cursorRow) {
      asked = std::move(said);
      continue;
    }
    lines.push_back(std::move(said));
  }
  if (gameScreen) {
    tellMoves(moves, state, lines);
  }
  if (gameScreen && question == Question::Action) {
    std::string hand = "Your hand: " + slotCardsOfHand(state, kHuman) + ".";
    // tellMoves has to run first, since it sets humanTurnBegun_ for a turn that began in this
    // batch.
    if (humanTurnBegun_ || hand != handSaid_) {
      lines.push_back(hand);
      handSaid_ = std::move(hand);
      humanTurnBegun_ = false;
    }
  }
  if (asked) {
    lines.push_back(std::move(*asked));
  }
  if (gameScreen && question == Question::Order) {
    for (std::string& line : orderWords(rows, cursorRow, state)) {
      lines.push_back(std::move(line));
    }
  }
  if (gameScreen && question == Question::AnyKey && !keySaid_) {
    lines.emplace_back("Press a key");
  }
  // The answer to the next line input is told from what is typed at it; a card question's
  // numbers name the cards of the hand as it is now.
  typedRow_ = question != Question::None ? cursorRow : 0;
  typed_.reset();
  if (const int numbers = questionRow(question).cardNumbers; numbers > 0) {
    // The state is copied, not referred to, because the game may change the hand before the next
    // wait tells the answer.
    typed_ = TypedCards{cursorRow, numbers, state};
  }
  // Set last, since orderWords compares with the question of the wait before.
  lastQuestion_ = question;
  return lines;
}

}  // namespace zoret::flow
