#include "flow/what_happened.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "display/screen_map.h"
#include "flow/game_words.h"
#include "game/game.h"
#include "platform/screen/text_readback.h"
#include "platform/session/number_parse.h"
#include "rules/action_input.h"

namespace zoret::flow {

namespace {

// The PLAY pane's text: rows 9 to 29, columns 1 to 44 (the pane's title stands on row 8).
constexpr int kPlayFirstRow = 9;
constexpr int kPlayLastRow = 29;
constexpr std::size_t kPlayColumns = 44;

std::string trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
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
    const std::size_t at = std::max(
        from, std::min(static_cast<std::size_t>(std::max(card.column - 1, 0)), pane.size()));
    const std::string before = trimmed(pane.substr(from, at - from));
    if (!before.empty()) {
      parts.push_back(before);
      lastWasCard = false;
    }
    if (lastWasCard) {
      parts.back() += ", " + card.name;
    } else {
      parts.push_back(card.name);
    }
    lastWasCard = true;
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

// The card pictures that the PLAY pane shows, each on the text row through its middle, as the
// screen map has them.
std::vector<CardOnRow> playPaneCards(const Game& game) {
  std::vector<CardOnRow> cards;
  for (const platform::CardPicture& picture : display::screenMap(game).cards) {
    if (picture.place != platform::CardPlace::PlayPane &&
        picture.place != platform::CardPlace::PickedUp) {
      continue;
    }
    const int middle = (picture.box.top + picture.box.bottom) / 2;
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

std::vector<std::string> WhatHappened::atWait(const Game& game, Question question) {
  // A screen drawn on since the last wait is read again; one that was not shows the same rows.
  const platform::Framebuffer& screen = game.console.screen();
  if (!rowsRead_ || screen.generation() != rowsGeneration_) {
    rows_ = platform::readTextRows(screen);
    rowsGeneration_ = screen.generation();
    rowsRead_ = true;
  }
  const platform::TextScreen& text = game.console.text();
  return atWait(rows_, playPaneCards(game), text.cursorRow(), text.cursorColumn(), game.state,
                question);
}

std::string WhatHappened::cardsNamed(const std::string& row) const {
  const auto typedFrom = static_cast<std::size_t>(typed_->column - 1);
  if (row.size() <= typedFrom) {
    return "";
  }
  const std::optional<std::vector<float>> numbers =
      platform::parseNumbers(row.substr(typedFrom), typed_->numbers);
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

std::vector<std::string> WhatHappened::atWait(const TextRows& rows,
                                              const std::vector<CardOnRow>& cards, int cursorRow,
                                              int cursorColumn, const GameState& state,
                                              Question question) {
  std::vector<std::string> lines;
  const bool gameScreen = isGameScreen(rows);
  if (gameScreen && !gameScreen_) {
    lines.emplace_back("The cards are dealt. F4 tells where things stand.");
  }
  gameScreen_ = gameScreen;
  for (int row = 1; row <= platform::kTextRows; ++row) {
    const std::string& text = rows[static_cast<std::size_t>(row - 1)];
    std::string words;
    if (!gameScreen) {
      words = trimmed(text);
    } else if (inPlayPane(row)) {
      std::vector<CardOnRow> onRow;
      std::copy_if(cards.begin(), cards.end(), std::back_inserter(onRow),
                   [row](const CardOnRow& card) { return card.row == row; });
      words = playRow(text, std::move(onRow));
    }
    if (!saysSomething(words)) {
      words.clear();
    }
    std::string& told = told_[static_cast<std::size_t>(row - 1)];
    if (words == told) {
      continue;
    }
    told = words;
    if (words.empty()) {
      continue;
    }
    if (gameScreen && typed_ && typed_->row == row) {
      const std::string names = cardsNamed(text);
      if (!names.empty()) {
        words += ": " + names;
      }
    }
    lines.push_back(std::move(words));
  }
  // The answer to a card question is typed on the question's row from the cursor on, and is
  // told at the next wait with the cards that it names in the hand as it is now.
  typed_.reset();
  if (const int numbers = questionRow(question).cardNumbers; numbers > 0) {
    typed_ = TypedCards{cursorRow, cursorColumn, numbers, state};
  }
  return lines;
}

}  // namespace zoret::flow
