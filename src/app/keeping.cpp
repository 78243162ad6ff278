/*
 * Carries the player's state from one run to the next: the settings, the record of ended games,
 * and the game in progress, which is kept as a recording and replayed to carry it on. At start
 * offerKeptGame takes the lock, finds the kept game, replays it headless to learn where it stands,
 * and asks the player; keepThrough then sets up its replay. During play the Keeper writes the
 * entries it is handed through to the store, while a GameFollower tells it where each game begins
 * and ends. Pieces that cannot be read are set aside and play goes on.
 */
#include "app/keeping.h"

#include <ctime>
#include <ostream>
#include <utility>

#include "flow/program.h"
#include "game/game.h"
#include "platform/hosts/console.h"
#include "platform/hosts/headless_host.h"
#include "platform/hosts/replay_host.h"
#include "platform/session/input_file.h"
#include "platform/session/state_store.h"
#include "platform/session/text_lines.h"

namespace zoret::app {

namespace {

// The piece is there, but it cannot be read as what it should be: moved aside, with one line.
void setAside(platform::StateStore& store, std::string_view name, const std::string& what,
              const std::string& why, std::ostream& err) {
  // The caller goes on in the same way whether or not the move succeeds; only the line on `err`
  // differs.
  std::string error;
  if (const std::optional<std::string> aside = store.moveAside(name, error)) {
    err << "zoret: " << what << " " << store.shownName(name) << " cannot be read (" << why
        << "); it is kept as " << *aside << " and a new one is begun\n";
  } else {
    err << "zoret: " << what << " " << store.shownName(name) << " cannot be read (" << why
        << ") and is left as it is: " << error << "\n";
  }
}

// The local date and time now, as the record writes it.
std::string localNow() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  // This text stands when the time cannot be converted. It has the shape strftime writes, 19
  // characters and the closing zero.
  char text[32] = "1970-01-01T00:00:00";
  if (localtime_r(&now, &local) != nullptr) {
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &local);
  }
  return text;
}

// Stops the look at a kept game where it was left.
struct Reached {};

// Takes nothing: the look keeps nothing.
class NoSink final : public platform::KeptGameSink {
 public:
  void keyEntry(std::string_view) override {}
  void otherEntry(std::string_view) override {}
};

}  // namespace

namespace {

// A piece of the state read by `parse`: nothing when it is not there, and when it cannot be read
// it is moved aside, with one line.
template <typename Parse>
auto readStatePiece(platform::StateStore& store, std::string_view name, const std::string& what,
                    Parse parse, std::ostream& err)
    -> decltype(parse(std::string_view(), std::declval<std::string&>())) {
  std::string why;
  const std::optional<std::string> text = store.read(name, why);
  if (text) {
    auto read = parse(*text, why);
    if (read) {
      return read;
    }
  }
  // `why` tells a bad piece from an absent one: it is filled when the store cannot read the piece
  // or `parse` refuses it, and an empty one sets nothing aside and says nothing.
  if (!why.empty()) {
    setAside(store, name, what, why, err);
  }
  return std::nullopt;
}

}  // namespace

StoredSettings readStoredSettings(platform::StateStore* store, std::ostream& err) {
  if (store == nullptr) {
    return {};
  }
  // Absent and unreadable settings both come back as the defaults, so the caller need not tell
  // them apart.
  return readStatePiece(*store, kSettingsName, "the settings file", parseSettings, err)
      .value_or(StoredSettings{});
}

void storeSettings(platform::StateStore& store, const StoredSettings& settings, std::ostream& err) {
  std::string error;
  if (!store.replace(kSettingsName, formatSettings(settings), error)) {
    err << "zoret: the settings are not stored: " << error << "\n";
  }
}

std::vector<PlayedGame> readGameRecord(platform::StateStore* store, std::ostream& err) {
  if (store == nullptr) {
    return {};
  }
  std::optional<GameRecord> record =
      readStatePiece(*store, kGameRecordName, "the record of games", parseGameRecord, err);
  if (!record) {
    return {};
  }
  // A few bad lines do not cost the whole record: the games that could be read are still returned,
  // and the file is not touched here.
  if (record->unreadLines > 0) {
    err << "zoret: " << record->unreadLines << " line" << (record->unreadLines == 1 ? "" : "s")
        << " of the record of games " << store->shownName(kGameRecordName)
        << " cannot be read (the first is line " << record->firstUnreadLine
        << "); skipped, and kept in the file\n";
  }
  // The games are a member of a local optional, so without the move the return would copy them.
  return std::move(record->games);
}

// The hosts are stacked as in a real run: the replay on a headless machine, the keeper on the
// replay, the console on top. The game itself has no way to stop in mid-play, so the callback
// throws Reached once the keeper finds the recording used up, and the exception unwinds out of
// runProgram.
std::optional<KeptGameLook> lookAtKeptGame(const KeptGame& kept) {
  platform::Framebuffer screen;
  platform::HeadlessHost machine;
  platform::ReplayHost replay(machine, kept.recording, platform::ReplayPace::Instant);
  NoSink sink;
  platform::KeepingHost keeper(replay, screen, sink);
  keeper.carryOn(kept.recording.keys.size(), kept.recording.clockReadings.size(), kept.screen,
                 [] { throw Reached{}; });
  platform::Console console(screen, keeper);
  Game game(console);
  KeptGameLook look;
  try {
    flow::runProgram(game, [&look](const Game&, Step next) {
      // A recording can hold several games of one run, so the count restarts at each: 12 turns in
      // the first and 5 in the second give 5.
      if (next == Step::NewGame) {
        look.turns = 0;
      } else if (next == Step::StartTurn) {
        ++look.turns;
      }
    });
  } catch (const Reached&) {
    // The game was built outside the try block, so its state is still whole after the unwinding.
    // Players are numbered from 1 there but from 0 in `look.zorets`, where player 1 comes first.
    const GameState& state = game.state;
    look.players = state.playerCount;
    look.target = state.targetZorets;
    look.identity = state.playerColour[1].empty() ? 'B' : state.playerColour[1][0];
    for (int p = 1; p <= state.playerCount; ++p) {
      look.zorets.push_back(state.zoretsHeld[p]);
    }
    return look;
  } catch (const platform::KeptGameStrayed&) {
  } catch (const platform::ProgramEnd&) {
  }
  return std::nullopt;
}

// The time is that of this call, so a game left for a new one is dated when it was left, not when
// it was last played. The winner is 0 for every end but Won, and the zorets are player 1's alone.
PlayedGame endedGame(const KeptGameLook& look, GameEnd end, int winner, platform::Pace pace) {
  PlayedGame game;
  game.when = localNow();
  game.players = look.players;
  game.target = look.target;
  game.identity = look.identity;
  game.end = end;
  game.winner = end == GameEnd::Won ? winner : 0;
  game.turns = look.turns;
  game.zorets = look.zorets.empty() ? 0 : look.zorets.front();
  game.pace = std::string(paceWord(pace));
  return game;
}

void Keeper::tellTo(Told told) {
  told_ = std::move(told);
  // By now stopKeeping has put the reason it gave into `unkeptWhy_`, so a listener that comes late
  // hears the same one.
  if (notKeptSaid_ && told_.notKept) {
    told_.notKept(unkeptWhy_);
  }
}

const std::vector<PlayedGame>& Keeper::readRecord() {
  // Without this call `games_` holds only the games added in this run, and recordGrew would pass
  // on just those.
  games_ = readGameRecord(store_, err_);
  return games_;
}

bool Keeper::takeLock() {
  if (store_ == nullptr) {
    // `why` in stopKeeping is then `unkeptWhy_` itself; assigning it to itself leaves the reason
    // as it was.
    stopKeeping(unkeptWhy_);
    return false;
  }
  std::string error;
  switch (store_->lock(error)) {
    case platform::StateStore::Lock::Held:
      return true;
    case platform::StateStore::Lock::HeldByAnother:
      stopKeeping("another zoret is playing the game kept in " + store_->shownPlace());
      return false;
    case platform::StateStore::Lock::Failed:
      break;
  }
  stopKeeping(error);
  return false;
}

std::optional<KeptGame> Keeper::findKeptGame() {
  if (store_ == nullptr || !keeping_) {
    return std::nullopt;
  }
  std::string why;
  std::optional<std::string> text = store_->read(kKeptGameName, why);
  if (!text || text->empty()) {
    if (!why.empty()) {
      setAside(*store_, kKeptGameName, "the kept game", why, err_);
    }
    return std::nullopt;
  }
  // A kill in the middle of an entry leaves it torn: the game goes on from the entry before.
  const std::size_t whole = text->rfind('\n');
  // With 120 bytes and the last line end at index 99, 100 bytes stay; with no line end at all,
  // none do. `kept.length` is taken after this cut, so carryOn can cut the file to the same place.
  text->resize(whole == std::string::npos ? 0 : whole + 1);
  std::optional<platform::Recording> recording = platform::parseRecording(*text, why);
  if (!recording) {
    setAside(*store_, kKeptGameName, "the kept game", why, err_);
    return std::nullopt;
  }
  if (recording->keys.size() == 0) {
    // Nothing was typed: there is nothing to carry on.
    return std::nullopt;
  }
  KeptGame kept;
  kept.recording = std::move(*recording);
  kept.length = text->size();
  // The first line is left off because write() puts a new header before these entries when a later
  // game of the run is kept.
  kept.entries = text->substr(text->find('\n') + 1);
  kept.left = store_->writtenAt(kKeptGameName);
  // The check is the first note of the screen after the last key.
  bool afterLastKey = false;
  // The note stands before the key it speaks of, and the exchange clears it again: a note, a key
  // and another key give true, false.
  bool ownKey = false;
  platform::TextLines lines(*text);
  while (const std::optional<std::string_view> next = lines.next()) {
    const std::string_view line = *next;
    if (line.starts_with("key ")) {
      afterLastKey = true;
      // Each key drops the screen noted after the one before, so that only a note after the last
      // key is left to check against.
      kept.screen.reset();
      kept.ownKeys.push_back(std::exchange(ownKey, false));
    } else if (platform::isKeptOwnKeyNote(line)) {
      ownKey = true;
    } else if (afterLastKey && !kept.screen) {
      kept.screen = platform::keptScreenOf(line);
    }
  }
  return kept;
}

std::optional<KeptGameLook> Keeper::lookAt(const KeptGame& kept) {
  std::optional<KeptGameLook> look = lookAtKeptGame(kept);
  if (!look) {
    moveKeptGameAside(
        "it does not reach the screen it was left at; another version of zoret "
        "may have made it");
  }
  return look;
}

void Keeper::moveKeptGameAside(const std::string& why) {
  if (store_ != nullptr) {
    // The next entry then begins a new file instead of being added to one that has been moved
    // away.
    begun_ = false;
    setAside(*store_, kKeptGameName, "the kept game", why, err_);
  }
}

void Keeper::carryOn(const KeptGame& kept) {
  std::string error;
  // Set so that write() adds to the file instead of emptying it first. `kept` must come from
  // findKeptGame, which gives nothing without a store, as the store is used here unchecked.
  begun_ = true;
  keptLength_ = kept.length;
  // Cuts off a torn last line, which the next entry would otherwise be joined to.
  if (!store_->cutTo(kKeptGameName, kept.length, error)) {
    stopKeeping(error);
  }
  // No key has been added in this run yet, so leaveOutLastKey would cut nothing off.
  beforeLastKey_ = keptLength_;
  run_ = kept.entries;
}

void Keeper::leave(const KeptGameLook& look, platform::Pace pace) {
  addToRecord(endedGame(look, GameEnd::Left, 0, pace));
  // Once in the record, the left game is no longer kept, so that it is never left twice.
  store_->remove(kKeptGameName);
}

void Keeper::gameEnded(const PlayedGame& game) {
  // From here until gameBegins, entries go into `run_` only, and the next game's file starts with
  // all of them.
  betweenGames_ = true;
  // When keeping has stopped, the file may belong to another window, so it is left alone; the
  // record still gains its line.
  if (store_ != nullptr && keeping_) {
    begun_ = false;
    store_->remove(kKeptGameName);
  }
  addToRecord(game);
}

void Keeper::leaveOutLastKey() {
  if (begun_) {
    std::string error;
    // Cuts the key and whatever was written after it: at 100 bytes, a key of 6 and a note of 10
    // bring the file to 116, and it goes back to 100. `keptLength_` and `run_` are not brought
    // back, so no entry may follow.
    if (!store_->cutTo(kKeptGameName, beforeLastKey_, error)) {
      stopKeeping(error);
    }
  }
}

void Keeper::keyEntry(std::string_view entry) {
  write(entry, true);
}

void Keeper::otherEntry(std::string_view entry) {
  write(entry, false);
}

void Keeper::write(std::string_view entry, bool key) {
  if (!keeping_ || store_ == nullptr) {
    return;
  }
  if (betweenGames_) {
    // The place is empty until the next game begins; what is typed meanwhile belongs to the
    // games of the run that a later game is kept with.
    run_ += entry;
    return;
  }
  std::string error;
  // The file is the header, then `run_`, then the new entry. The entry itself is added further
  // down, by the same path as later ones.
  if (!begun_) {
    // The first entry of a game: the recording of the game before it is gone with that game.
    const std::string first = platform::recordingHeader() + run_;
    if (!store_->cutTo(kKeptGameName, 0, error) ||
        !store_->append(kKeptGameName, first, error, false)) {
      // It was just emptied: nothing is lost with it, and nothing half made is left.
      store_->remove(kKeptGameName);
      stopKeeping(error);
      return;
    }
    begun_ = true;
    keptLength_ = first.size();
  }
  // Tested before the append, so the file still ends with a whole entry. A total of exactly
  // kLargestInput is still written.
  if (keptLength_ + entry.size() > platform::kLargestInput) {
    stopKeeping(std::string("it would grow past ") + platform::kLargestInputText);
    return;
  }
  if (!store_->append(kKeptGameName, entry, error, syncEach_)) {
    stopKeeping(error);
    return;
  }
  // Only entries that were written reach this point, which keeps `run_` equal to the file after
  // its header.
  run_ += entry;
  if (key) {
    // Must come before the length grows: it marks where this key starts.
    beforeLastKey_ = keptLength_;
  }
  keptLength_ += entry.size();
}

void Keeper::stopKeeping(const std::string& why) {
  // Nothing sets this back to true, so the rest of the run is played unkept; only the first reason
  // is said.
  keeping_ = false;
  if (!notKeptSaid_) {
    notKeptSaid_ = true;
    unkeptWhy_ = why;
    err_ << "zoret: the game is not being kept: " << why << "\n";
    if (told_.notKept) {
      told_.notKept(why);
    }
  }
}

void Keeper::addToRecord(const PlayedGame& game) {
  if (store_ == nullptr) {
    return;
  }
  std::string why;
  // A record that is not one of this version is moved aside before a line is added to it.
  std::optional<std::string> text = store_->read(kGameRecordName, why);
  // The whole record is parsed again before each line is added. After a failure the text is
  // dropped, so the append below starts with a header again.
  if (text && !parseGameRecord(*text, why)) {
    setAside(*store_, kGameRecordName, "the record of games", why, err_);
    text.reset();
    // The games shown are those of the record begun anew.
    games_.clear();
  } else if (!text && !why.empty()) {
    setAside(*store_, kGameRecordName, "the record of games", why, err_);
    games_.clear();
  }
  const std::string line = gameRecordLine(game);
  std::string error;
  // The header goes with the first line in a single append. This one is synced whatever
  // `syncEach_` says.
  const bool written = store_->append(
      kGameRecordName, text && !text->empty() ? line : gameRecordHeader() + line, error, true);
  store_->close(kGameRecordName);
  if (!written) {
    err_ << "zoret: the game is not recorded: " << error << "\n";
    return;
  }
  // Added only once the line is written, so that the games shown do not run ahead of the file.
  games_.push_back(game);
  if (told_.recordGrew) {
    told_.recordGrew(games_);
  }
}

void GameFollower::operator()(const Game& game, Step next) {
  switch (next) {
    case Step::NewGame:
      turns_ = 0;
      abandoned_ = false;
      inGame_ = true;
      keeper_.gameBegins();
      break;
    case Step::StartTurn:
      // Steps of a replayed game count too, so a game carried on ends with its full number of
      // turns.
      ++turns_;
      break;
    case Step::AbandonGame:
      abandoned_ = true;
      break;
    case Step::EndOfGame: {
      inGame_ = false;
      // A game that ended before the one carried on is in the record already.
      if (keeping_.carryingOn()) {
        break;
      }
      const GameState& state = game.state;
      // Only player 1's zorets are given, as endedGame reads no others.
      KeptGameLook look{.players = state.playerCount,
                        .target = state.targetZorets,
                        .turns = turns_,
                        .identity = state.playerColour[1].empty() ? 'B' : state.playerColour[1][0],
                        .zorets = {state.zoretsHeld[1]}};
      // The player whose turn it is counts as the winner; endedGame turns that into 0 for an
      // abandoned game.
      keeper_.gameEnded(endedGame(look, abandoned_ ? GameEnd::Abandoned : GameEnd::Won,
                                  state.currentPlayer, paced_.pace()));
      break;
    }
    default:
      break;
  }
}

void GameFollower::programEnded() {
  // This is true from the start, before any NewGame step; leaveOutLastKey then does nothing unless
  // a file has been begun.
  if (inGame_) {
    keeper_.leaveOutLastKey();
  }
}

std::vector<std::string> carryOnQuestion(const KeptGameLook& look, const KeptGame& kept) {
  std::string zorets =
      "Zorets held: you " + std::to_string(look.zorets.empty() ? 0 : look.zorets[0]);
  // Index 0 is player 1, the "you" of the line: 2, 0, 1 reads "you 2, player 2 0, player 3 1".
  for (std::size_t p = 1; p < look.zorets.size(); ++p) {
    zorets += ", player " + std::to_string(p + 1) + " " + std::to_string(look.zorets[p]);
  }
  return {
      "CARRY ON?",
      "",
      "A game you left is kept: " + std::to_string(look.players) + " players, target " +
          std::to_string(look.target) + " zorets, turn " + std::to_string(look.turns) + ",",
      "left " + kept.left + ".",
      zorets + ".",
      "",
      "Enter carries it on where you left it.",
      "n begins a new game; the kept one goes into the record as left.",
  };
}

CarryOnAnswer offerKeptGame(Keeper& keeper, platform::Pace pace, const AskCarryOn& ask,
                            std::optional<KeptGame>& carried) {
  // The lock comes first, so that a game another window is playing is neither read nor moved
  // aside.
  if (!keeper.takeLock()) {
    return CarryOnAnswer::NewGame;
  }
  std::optional<KeptGame> kept = keeper.findKeptGame();
  if (!kept) {
    return CarryOnAnswer::NewGame;
  }
  const std::optional<KeptGameLook> look = keeper.lookAt(*kept);
  if (!look) {
    return CarryOnAnswer::NewGame;
  }
  // On NoKey neither branch below runs, so the kept game stays in the store as it was.
  const CarryOnAnswer answer = ask(carryOnQuestion(*look, *kept));
  if (answer == CarryOnAnswer::CarryOn) {
    keeper.carryOn(*kept);
    carried = std::move(kept);
  } else if (answer == CarryOnAnswer::NewGame) {
    keeper.leave(*look, pace);
  }
  return answer;
}

void drawTitle(platform::Framebuffer& screen) {
  // The host, the console and the game are thrown away on return; only what they drew on `screen`
  // stays.
  platform::HeadlessHost quiet;
  platform::Console console(screen, quiet);
  Game game(console);
  flow::startProgram(game);
}

void keepThrough(StackSetup& setup, Keeper& keeper, const platform::Framebuffer& screen,
                 const std::optional<KeptGame>& carried) {
  // The setup holds bare pointers, so `keeper` and `screen` must outlive the hosts built from it.
  // The recording is copied, so `carried` need not.
  setup.keep = StackSetup::Keep{.sink = &keeper, .screen = &screen, .carriedOn = {}};
  if (carried) {
    setup.replay = carried->recording;
    setup.replayPace = platform::ReplayPace::Instant;
    // The counts tell how much of the replay is in the file already, so that it is not kept a
    // second time.
    setup.keep->carriedOn = StackSetup::CarriedOn{carried->recording.keys.size(),
                                                  carried->recording.clockReadings.size(),
                                                  carried->screen, carried->ownKeys};
  }
}

}  // namespace zoret::app
