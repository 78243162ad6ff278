#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zoret::app {

// How a game of the record ended for the player.
enum class GameEnd {
  Won,        // someone won it: the human (player 1) or a computer player
  Left,       // it was kept, and at the next start the player began a new game instead
  Abandoned,  // the player typed q
};

// One line of the record of games.
struct PlayedGame {
  std::string when;  // the local date and time it ended, as 2027-01-04T15:30:05
  int players = 3;
  int target = 4;
  char identity = 'B';  // the human's identity colour
  GameEnd end = GameEnd::Won;
  int winner = 0;  // the player who won it, from 1 (the human); 0 unless it was won
  int turns = 0;
  int zorets = 0;  // the human's zorets at its end
  std::string pace = "made";
  friend bool operator==(const PlayedGame&, const PlayedGame&) = default;
};

// The record is a text file: a first line naming its format and version, then one line per game
// in the order they ended:
//
//   zoret games 1
//   when=2027-01-04T15:30:05 players=4 target=3 identity=R winner=2 turns=250 zorets=1 pace=made
//
// winner is the number of the player who won, or "left" or "abandoned".
inline constexpr int kGameRecordVersion = 1;
std::string gameRecordHeader();
std::string gameRecordLine(const PlayedGame& game);
std::optional<PlayedGame> parseGameRecordLine(std::string_view line);

// The games of a record, with the lines that could not be read counted, never dropped.
struct GameRecord {
  std::vector<PlayedGame> games;
  int unreadLines = 0;
  int firstUnreadLine = 0;  // its line number, from 1
};
// Nothing, with a one-line reason, when the text is not a record of this version.
std::optional<GameRecord> parseGameRecord(std::string_view text, std::string& error);

// The statistics of the record, per number of players, as lines of at most 74 characters: the
// games, the wins and the share won, the winning streak now and at its longest, the mean turns
// of a won game, the zorets won and the games left or abandoned. "No games recorded" when there
// are none.
std::vector<std::string> statisticsLines(const std::vector<PlayedGame>& games);

}  // namespace zoret::app
