#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "app/game_record.h"
#include "app/host_stack.h"
#include "app/options.h"
#include "app/settings_file.h"
#include "platform/hosts/keeping_host.h"
#include "platform/session/recording.h"
#include "platform/session/state_files.h"
#include "platform/session/state_store.h"
#include "rules/step.h"

namespace zoret {
struct Game;
}

namespace zoret::app {

// Where the player's own state is kept in this run: the settings in one folder, the game in
// progress and the record of games in another. A place that is not there keeps nothing.
struct StatePlaces {
  std::optional<std::filesystem::path> settings;
  std::optional<std::filesystem::path> state;
  // Why the window has no place for the state, said once when there would be something to keep.
  std::string stateUnkeptWhy;
};

// The window's places are the XDG folders ($XDG_CONFIG_HOME/zoret, $XDG_STATE_HOME/zoret),
// the state's replaced by --state. A headless run keeps only in the folder that --state names,
// and keeps no settings; --keep-nothing and --replay keep nothing at all.
StatePlaces statePlaces(const Options& options, const platform::EnvironmentLookup& environment);

// The names of the pieces of the player's state: the settings in their place, the game in
// progress and the record of games in theirs.
inline constexpr std::string_view kSettingsName = "settings.txt";
inline constexpr std::string_view kKeptGameName = "game-in-progress.rec";
inline constexpr std::string_view kGameRecordName = "games.txt";

// The settings stored; none when there are none or no store. Settings that cannot be read are
// moved aside, with one line on `err` saying where.
StoredSettings readStoredSettings(platform::StateStore* store, std::ostream& err);
// Replaces the settings whole; a failure is said in one line and changes nothing else.
void storeSettings(platform::StateStore& store, const StoredSettings& settings, std::ostream& err);

// The games of the record, for the statistics. A record that cannot be read is moved aside and a
// line that cannot be read is skipped, each with one line on `err`.
std::vector<PlayedGame> readGameRecord(platform::StateStore* store, std::ostream& err);

// A kept game found at start, as it was left.
struct KeptGame {
  platform::Recording recording;
  // The bytes of it that hold whole entries; a line torn by a kill is cut off.
  std::uintmax_t length = 0;
  // The screen at the first wait after its last key, when that was noted.
  std::optional<std::uint64_t> screen;
  // For each of its keys, whether the autoplayed seat typed it.
  std::vector<bool> ownKeys;
  // When it was last written, as the local date and time 2027-01-04 15:30.
  std::string left;
  // Its entries, after the first line.
  std::string entries;
};

// What a kept game shows when it is replayed to where it was left: the question to carry it on
// tells the player of it, and a game left for a new one goes into the record so.
struct KeptGameLook {
  int players = 3;
  int target = 4;
  int turns = 0;
  char identity = 'B';
  std::vector<int> zorets;  // each player's, from player 1
};

// The question over the title, in lines of at most 74 characters: what the kept game is, and
// what Enter and n do.
std::vector<std::string> carryOnQuestion(const KeptGameLook& look, const KeptGame& kept);

// Plays the kept game headless, at once, to where it was left; nothing when it does not reach
// the screen it was left at, or ends or stops before.
std::optional<KeptGameLook> lookAtKeptGame(const KeptGame& kept);

// The record line of a game that ends now: its players, target and zorets from the game, with
// the local date and time.
PlayedGame endedGame(const KeptGameLook& look, GameEnd end, int winner, platform::Pace pace);

// Keeps the player's state in one run: the game in progress, written through as a recording
// from the first key of each game's set-up (KeepingHost hands it the entries), and the record
// of the games that end. A game after the first of a run is kept with the games before it, so
// that its replay starts from what they left. Nothing it fails to do stops the game: it says once
// why the game is not kept, and plays on.
class Keeper final : public platform::KeptGameSink {
 public:
  // Keeps in `store`; with none, nothing is kept and `unkeptWhy` says why. `syncEach` waits for
  // each entry to be safe from a power cut.
  Keeper(platform::StateStore* store, std::string unkeptWhy, std::ostream& err, bool syncEach)
      : store_(store), unkeptWhy_(std::move(unkeptWhy)), err_(err), syncEach_(syncEach) {}

  // What the keeper tells the player's side besides its lines on `err`: that the game is not
  // being kept, and why (once; at once when that was said before), and the games of the record
  // whenever it gains one.
  struct Told {
    std::function<void(const std::string& why)> notKept;
    std::function<void(const std::vector<PlayedGame>& games)> recordGrew;
  };
  void tellTo(Told told);
  // The games of the record, read from the store (see readGameRecord); kept from then on, with
  // every game added.
  const std::vector<PlayedGame>& readRecord();

  // Takes the lock on the store, so that a second window leaves this one's game alone.
  // False when the game cannot be kept (another holds it, or the store cannot be had); that is
  // said once.
  bool takeLock();
  // The kept game of the store, if there is one that can be carried on; one that cannot be read
  // or does not reach the screen it was left at is moved aside, with one line.
  std::optional<KeptGame> findKeptGame();
  // Looks at the kept game, or moves it aside when it does not stand where it was left.
  std::optional<KeptGameLook> lookAt(const KeptGame& kept);
  // The kept game is carried on: its recording grows on from its last whole entry.
  void carryOn(const KeptGame& kept);
  // The kept game was left for a new one: into the record it goes, as left.
  void leave(const KeptGameLook& look, platform::Pace pace);

  // A new game's set-up begins: it is kept from its first key.
  void gameBegins() { betweenGames_ = false; }
  // A game ended (won or abandoned): the place of the game in progress is emptied and the game
  // goes into the record.
  void gameEnded(const PlayedGame& game);
  // The program ends with the game in progress and its last key, e, left out.
  void leaveOutLastKey();
  // The kept game stopped being kept: moved aside with one line.
  void moveKeptGameAside(const std::string& why);

  void keyEntry(std::string_view entry) override;
  void otherEntry(std::string_view entry) override;

 private:
  void write(std::string_view entry, bool key);
  void stopKeeping(const std::string& why);
  void addToRecord(const PlayedGame& game);

  platform::StateStore* store_;
  std::string unkeptWhy_;
  Told told_;
  std::vector<PlayedGame> games_;
  std::ostream& err_;
  bool syncEach_;
  // Whether the kept game of this run is being written, and its length so far.
  bool begun_ = false;
  std::uintmax_t keptLength_ = 0;
  // Every entry of this run, the games that ended in it included: a game after the first is
  // kept with them, since it is played on from the state they left.
  std::string run_;
  bool keeping_ = true;
  bool betweenGames_ = false;
  bool notKeptSaid_ = false;
  std::uintmax_t beforeLastKey_ = 0;
};

// The answer to the question over the title whether to carry on the kept game; NoKey when the
// keys ran out before one.
enum class CarryOnAnswer { CarryOn, NewGame, NoKey };
using AskCarryOn = std::function<CarryOnAnswer(const std::vector<std::string>& question)>;

// The kept game found at start, offered to the player through `ask`: carried on (it is then in
// `carried`, to be replayed at once), or left for a new game and put into the record. A second
// program playing on the same store keeps nothing and is asked nothing.
CarryOnAnswer offerKeptGame(Keeper& keeper, platform::Pace pace, const AskCarryOn& ask,
                            std::optional<KeptGame>& carried);

// The title as the program starts with it, drawn on `screen` for the question over it before
// the game is played.
void drawTitle(platform::Framebuffer& screen);

// Keeps the game of `setup` through `keeper`, the notes of the screen taken from `screen`; a kept
// game carried on is replayed first, at once.
void keepThrough(StackSetup& setup, Keeper& keeper, const platform::Framebuffer& screen,
                 const std::optional<KeptGame>& carried);

// Follows the games of a run for the keeper, after every step: a game's set-up begins the
// keeping, and its end (a winner, or q) puts it into the record and empties the place of the game
// in progress.
class GameFollower {
 public:
  GameFollower(Keeper& keeper, platform::KeepingHost& keeping, platform::Host& paced)
      : keeper_(keeper), keeping_(keeping), paced_(paced) {}

  void operator()(const Game& game, Step next);
  // The program ended by itself: where a game was still in progress, its last key was e.
  void programEnded();

 private:
  Keeper& keeper_;
  platform::KeepingHost& keeping_;
  platform::Host& paced_;
  int turns_ = 0;
  bool abandoned_ = false;
  bool inGame_ = true;
};

}  // namespace zoret::app
