/*
 * Writes finished games as lines of text, reads such lines back, and sums a list of games up as a
 * table. Reading is strict about a line and lenient about the text: parseGameRecord gives up when
 * the first line is wrong, but a later line that parseGameRecordLine refuses is only counted. The
 * writer and the reader share one fixed order of keys with single blanks between them, so a change
 * to one needs the same change in the other. The statistics depend on the order of the games,
 * because Tally follows streaks from one game to the next.
 */
#include "app/game_record.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <functional>
#include <limits>

#include "game/card.h"
#include "platform/session/number_parse.h"
#include "platform/session/text_lines.h"

namespace zoret::app {

namespace {

constexpr std::string_view kMagic = "zoret games ";
// More turns than this are not believed.
constexpr int kMostTurns = 100000000;

std::optional<int> wholeNumber(std::string_view text, int least, int most) {
  return platform::parseWholeNumber(text, least, most);
}

// 2027-01-04T15:30:05: digits where the digits go.
bool isWhen(std::string_view text) {
  // A d stands for any digit and every other character for itself. Only the shape is checked, not
  // the calendar, so month 13 passes.
  constexpr std::string_view kShape = "dddd-dd-ddTdd:dd:dd";
  if (text.size() != kShape.size()) {
    return false;
  }
  for (std::size_t i = 0; i < text.size(); ++i) {
    const bool digit = text[i] >= '0' && text[i] <= '9';
    if (kShape[i] == 'd' ? !digit : text[i] != kShape[i]) {
      return false;
    }
  }
  return true;
}

bool isPaceWord(std::string_view word) {
  return word == "made" || word == "quick" || word == "none";
}

bool isIdentity(char letter) {
  return colourNumber(letter) != 0;
}

// The winner's number counts only for a game that was won; the other two ends return their word
// from inside the switch.
std::string winnerWord(const PlayedGame& game) {
  switch (game.end) {
    case GameEnd::Left:
      return "left";
    case GameEnd::Abandoned:
      return "abandoned";
    case GameEnd::Won:
      break;
  }
  return std::to_string(game.winner);
}

// The statistics of the games of one number of players.
struct Tally {
  int games = 0;
  int wins = 0;
  int streak = 0;
  int longestStreak = 0;
  // Wider than int because one line may hold 100000000 turns, and 22 such wins would pass the
  // largest 32-bit int.
  long long wonTurns = 0;
  int zorets = 0;
  int leftOrAbandoned = 0;

  // Games must be added in the order they ended. Won, won, lost, won leaves wins 3, streak 1 and
  // longestStreak 2. A game won by a computer player breaks the streak just as one left or
  // abandoned does, but is not counted in leftOrAbandoned.
  void add(const PlayedGame& game) {
    ++games;
    zorets += game.zorets;
    if (game.end != GameEnd::Won) {
      ++leftOrAbandoned;
    }
    if (game.end == GameEnd::Won && game.winner == 1) {
      ++wins;
      wonTurns += game.turns;
      ++streak;
      longestStreak = std::max(longestStreak, streak);
    } else {
      streak = 0;
    }
  }
};

std::string cell(const std::string& text) {
  constexpr std::size_t kWidth = 14;
  // Longer text is kept whole and not cut; comparing before subtracting keeps the unsigned
  // difference from wrapping round.
  return std::string(kWidth > text.size() ? kWidth - text.size() : 0, ' ') + text;
}

}  // namespace

std::string gameRecordHeader() {
  return std::string(kMagic) + std::to_string(kGameRecordVersion) + "\n";
}

// The values are written as they stand, without quoting, so a blank inside when or pace would
// split the item when the line is read back.
std::string gameRecordLine(const PlayedGame& game) {
  return "when=" + game.when + " players=" + std::to_string(game.players) +
         " target=" + std::to_string(game.target) + " identity=" + std::string(1, game.identity) +
         " winner=" + winnerWord(game) + " turns=" + std::to_string(game.turns) +
         " zorets=" + std::to_string(game.zorets) + " pace=" + game.pace + "\n";
}

std::optional<PlayedGame> parseGameRecordLine(std::string_view line) {
  constexpr std::array<std::string_view, 8> kKeys{"when",   "players", "target", "identity",
                                                  "winner", "turns",   "zorets", "pace"};
  std::array<std::string_view, kKeys.size()> values{};
  std::size_t next = 0;
  while (!line.empty()) {
    const std::size_t blank = line.find(' ');
    // For the last item blank is npos, and substr then takes all that is left. Two blanks in a row
    // make an empty item, which is refused below.
    const std::string_view item = line.substr(0, blank);
    line = blank == std::string_view::npos ? std::string_view() : line.substr(blank + 1);
    // Each item in its place, each exactly once.
    if (next == kKeys.size() || !item.starts_with(kKeys[next]) ||
        item.size() <= kKeys[next].size() || item[kKeys[next].size()] != '=') {
      return std::nullopt;
    }
    values[next] = item.substr(kKeys[next].size() + 1);
    ++next;
  }
  // Catches a line that stops early, an empty one included.
  if (next != kKeys.size()) {
    return std::nullopt;
  }
  PlayedGame game;
  const std::optional<int> players = wholeNumber(values[1], 3, 4);
  const std::optional<int> target = wholeNumber(values[2], 1, 5);
  const std::optional<int> turns = wholeNumber(values[5], 0, kMostTurns);
  const std::optional<int> zorets = wholeNumber(values[6], 0, 5);
  // The length of the identity is tested before its first character is read, so an empty value
  // never gets indexed.
  if (!isWhen(values[0]) || !players || !target || values[3].size() != 1 ||
      !isIdentity(values[3][0]) || !turns || !zorets || !isPaceWord(values[7])) {
    return std::nullopt;
  }
  game.when = values[0];
  game.players = *players;
  game.target = *target;
  game.identity = values[3][0];
  game.turns = *turns;
  game.zorets = *zorets;
  game.pace = values[7];
  if (values[4] == "left") {
    game.end = GameEnd::Left;
  } else if (values[4] == "abandoned") {
    game.end = GameEnd::Abandoned;
  } else if (const std::optional<int> winner = wholeNumber(values[4], 1, *players)) {
    // The bound is this game's own number of players: winner=4 is refused when players=3. The end
    // keeps its default, Won.
    game.winner = *winner;
  } else {
    return std::nullopt;
  }
  return game;
}

std::optional<GameRecord> parseGameRecord(std::string_view text, std::string& error) {
  GameRecord record;
  platform::TextLines lines(text);
  while (const std::optional<std::string_view> next = lines.next()) {
    const std::string_view line = *next;
    const int lineNumber = lines.number();
    if (lineNumber == 1) {
      if (!line.starts_with(kMagic)) {
        error = "it is not a record of Zoret games";
        return std::nullopt;
      }
      // Any number that fits an int is read here, and text that is no number gives an empty
      // optional, which also differs from the version, so both end in the same message.
      const std::optional<int> version =
          wholeNumber(line.substr(kMagic.size()), 0, std::numeric_limits<int>::max());
      if (version != kGameRecordVersion) {
        error =
            "it is a record of Zoret games of another version, and this zoret reads only "
            "version " +
            std::to_string(kGameRecordVersion);
        return std::nullopt;
      }
      continue;
    }
    if (line.empty()) {
      continue;
    }
    if (const std::optional<PlayedGame> game = parseGameRecordLine(line)) {
      // The count goes up after the comparison, so firstUnreadLine is set by the first bad line
      // and kept through later ones.
      record.games.push_back(*game);
    } else if (record.unreadLines++ == 0) {
      record.firstUnreadLine = lineNumber;
    }
  }
  // An empty file is a record without games.
  return record;
}

std::vector<std::string> statisticsLines(const std::vector<PlayedGame>& games) {
  std::array<Tally, 2> tallies{};
  for (const PlayedGame& game : games) {
    tallies[game.players == 3 ? 0 : 1].add(game);
  }
  if (games.empty()) {
    return {"No games recorded"};
  }
  using Figure = std::function<std::string(const Tally&)>;
  const auto number = [](auto value) { return std::to_string(value); };
  const std::array<std::pair<std::string_view, Figure>, 7> rows{{
      {"Games", [&](const Tally& t) { return number(t.games); }},
      {"Won",
       [&](const Tally& t) {
         // Adding half the divisor rounds to the nearest percent: 2 wins of 3 games give (200 + 1)
         // / 3 = 67. One column may have no games while the other has some, hence the test for 0.
         return t.games == 0
                    ? std::string("0")
                    : number(t.wins) + " (" + number((t.wins * 100 + t.games / 2) / t.games) + "%)";
       }},
      {"Winning streak now", [&](const Tally& t) { return number(t.streak); }},
      {"Longest winning streak", [&](const Tally& t) { return number(t.longestStreak); }},
      {"Mean turns of a won game",
       [&](const Tally& t) {
         if (t.wins == 0) {
           return std::string("-");
         }
         char mean[32];
         std::snprintf(mean, sizeof mean, "%.1f", static_cast<double>(t.wonTurns) / t.wins);
         return std::string(mean);
       }},
      {"Zorets won", [&](const Tally& t) { return number(t.zorets); }},
      {"Left or abandoned", [&](const Tally& t) { return number(t.leftOrAbandoned); }},
  }};
  // Must be no less than the longest label, now 24 characters, since resize would cut a longer
  // one. With two cells of 14 a line comes to 54.
  constexpr std::size_t kLabelWidth = 26;
  std::vector<std::string> lines;
  lines.push_back(std::string(kLabelWidth, ' ') + cell("3 players") + cell("4 players"));
  for (const auto& [label, figure] : rows) {
    std::string line(label);
    line.resize(kLabelWidth, ' ');
    lines.push_back(line + cell(figure(tallies[0])) + cell(figure(tallies[1])));
  }
  return lines;
}

}  // namespace zoret::app
