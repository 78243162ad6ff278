#include "app/keeping.h"

#include <sys/stat.h>

#include <ctime>
#include <ostream>

#include "flow/program.h"
#include "game/game.h"
#include "platform/hosts/console.h"
#include "platform/hosts/headless_host.h"
#include "platform/hosts/replay_host.h"
#include "platform/session/input_file.h"
#include "platform/session/text_lines.h"

namespace zoret::app {

namespace {

namespace fs = std::filesystem;

// The file is there, but it cannot be read as what it should be: moved aside, with one line.
void setAside(const fs::path& file, const std::string& what, const std::string& why,
              std::ostream& err) {
  std::string error;
  if (const std::optional<fs::path> aside = platform::moveAside(file, error)) {
    err << "zoret: " << what << " " << file.string() << " cannot be read (" << why
        << "); it is kept as " << aside->string() << " and a new one is begun\n";
  } else {
    err << "zoret: " << what << " " << file.string() << " cannot be read (" << why
        << ") and is left as it is: " << error << "\n";
  }
}

// The text of a file, or nothing when it is not there; when it is there but cannot be read,
// `why` says so.
std::optional<std::string> readIfThere(const fs::path& file, std::string& why) {
  std::error_code failure;
  if (!fs::exists(fs::symlink_status(file, failure))) {
    return std::nullopt;
  }
  return platform::readInputFile(file.string(), why);
}

// The local date and time now, as the record writes it.
std::string localNow() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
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

StatePlaces statePlaces(const Options& options, const platform::EnvironmentLookup& environment) {
  StatePlaces places;
  if (options.keepNothing || options.replayFile) {
    return places;
  }
  if (options.display == Display::Headless) {
    if (options.stateFolder) {
      places.state = fs::path(*options.stateFolder);
    }
    return places;
  }
  std::string ignored;
  places.settings = platform::zoretFolder(environment, "XDG_CONFIG_HOME", ".config", ignored);
  if (options.stateFolder) {
    places.state = fs::path(*options.stateFolder);
  } else {
    places.state =
        platform::zoretFolder(environment, "XDG_STATE_HOME", ".local/state", places.stateUnkeptWhy);
  }
  return places;
}

fs::path settingsFile(const fs::path& folder) {
  return folder / "settings.txt";
}

fs::path keptGameFile(const fs::path& folder) {
  return folder / "game-in-progress.rec";
}

fs::path gameRecordFile(const fs::path& folder) {
  return folder / "games.txt";
}

namespace {

// A file of the state read by `parse`: nothing when it is not there, and when it cannot be read
// it is moved aside, with one line.
template <typename Parse>
auto readStateFile(const fs::path& file, const std::string& what, Parse parse, std::ostream& err)
    -> decltype(parse(std::string_view(), std::declval<std::string&>())) {
  std::string why;
  const std::optional<std::string> text = readIfThere(file, why);
  if (text) {
    auto read = parse(*text, why);
    if (read) {
      return read;
    }
  }
  if (!why.empty()) {
    setAside(file, what, why, err);
  }
  return std::nullopt;
}

}  // namespace

StoredSettings readStoredSettings(const std::optional<fs::path>& folder, std::ostream& err) {
  if (!folder) {
    return {};
  }
  return readStateFile(settingsFile(*folder), "the settings file", parseSettings, err)
      .value_or(StoredSettings{});
}

void storeSettings(const fs::path& folder, const StoredSettings& settings, std::ostream& err) {
  std::string error;
  if (!platform::makeFolder(folder, error) ||
      !platform::writeWholeFile(settingsFile(folder), formatSettings(settings), error)) {
    err << "zoret: the settings are not stored: " << error << "\n";
  }
}

std::vector<PlayedGame> readGameRecord(const std::optional<fs::path>& folder, std::ostream& err) {
  if (!folder) {
    return {};
  }
  const fs::path file = gameRecordFile(*folder);
  std::optional<GameRecord> record =
      readStateFile(file, "the record of games", parseGameRecord, err);
  if (!record) {
    return {};
  }
  if (record->unreadLines > 0) {
    err << "zoret: " << record->unreadLines << " line" << (record->unreadLines == 1 ? "" : "s")
        << " of the record of games " << file.string() << " cannot be read (the first is line "
        << record->firstUnreadLine << "); skipped, and kept in the file\n";
  }
  return std::move(record->games);
}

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
      if (next == Step::NewGame) {
        look.turns = 0;
      } else if (next == Step::StartTurn) {
        ++look.turns;
      }
    });
  } catch (const Reached&) {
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

Keeper::Keeper(const StatePlaces& places, platform::OutputLock& lock, std::ostream& err,
               bool syncEach)
    : folder_(places.state),
      unkeptWhy_(places.stateUnkeptWhy),
      lock_(lock),
      err_(err),
      syncEach_(syncEach) {}

void Keeper::tellTo(Told told) {
  told_ = std::move(told);
  if (notKeptSaid_ && told_.notKept) {
    told_.notKept(unkeptWhy_);
  }
}

const std::vector<PlayedGame>& Keeper::readRecord() {
  games_ = readGameRecord(folder_, err_);
  return games_;
}

bool Keeper::takeLock() {
  if (!folder_) {
    stopKeeping(unkeptWhy_);
    return false;
  }
  std::string error;
  if (!platform::makeFolder(*folder_, error)) {
    stopKeeping(error);
    return false;
  }
  switch (folderLock_.take(*folder_ / "lock", error)) {
    case platform::FileLock::Outcome::Held:
      return true;
    case platform::FileLock::Outcome::HeldByAnother:
      stopKeeping("another zoret is playing the game kept in " + folder_->string());
      return false;
    case platform::FileLock::Outcome::Failed:
      break;
  }
  stopKeeping(error);
  return false;
}

std::optional<KeptGame> Keeper::findKeptGame() {
  if (!folder_ || !keeping_) {
    return std::nullopt;
  }
  const fs::path file = keptGameFile(*folder_);
  std::string why;
  std::optional<std::string> text = readIfThere(file, why);
  if (!text || text->empty()) {
    if (!why.empty()) {
      setAside(file, "the kept game", why, err_);
    }
    return std::nullopt;
  }
  // A kill in the middle of an entry leaves it torn: the game goes on from the entry before.
  const std::size_t whole = text->rfind('\n');
  text->resize(whole == std::string::npos ? 0 : whole + 1);
  std::optional<platform::Recording> recording = platform::parseRecording(*text, why);
  if (!recording) {
    setAside(file, "the kept game", why, err_);
    return std::nullopt;
  }
  if (recording->keys.size() == 0) {
    // Nothing was typed: there is nothing to carry on.
    return std::nullopt;
  }
  KeptGame kept;
  kept.recording = std::move(*recording);
  kept.length = text->size();
  kept.entries = text->substr(text->find('\n') + 1);
  struct stat status {};
  if (stat(file.c_str(), &status) == 0) {
    std::tm local{};
    char when[32] = "";
    if (localtime_r(&status.st_mtime, &local) != nullptr) {
      std::strftime(when, sizeof when, "%Y-%m-%d %H:%M", &local);
    }
    kept.left = when;
  }
  // The check is the first note of the screen after the last key.
  bool afterLastKey = false;
  platform::TextLines lines(*text);
  while (const std::optional<std::string_view> next = lines.next()) {
    const std::string_view line = *next;
    if (line.starts_with("key ")) {
      afterLastKey = true;
      kept.screen.reset();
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
  if (folder_) {
    kept_.close();
    setAside(keptGameFile(*folder_), "the kept game", why, err_);
  }
}

void Keeper::carryOn(const KeptGame& kept) {
  std::string error;
  if (!kept_.open(keptGameFile(*folder_), platform::ThroughFile::Start::AfterWhatIsThere, error,
                  kept.length)) {
    stopKeeping(error);
  }
  beforeLastKey_ = kept_.length();
  run_ = kept.entries;
}

void Keeper::leave(const KeptGameLook& look, platform::Pace pace) {
  addToRecord(endedGame(look, GameEnd::Left, 0, pace));
  // Once in the record, the left game is no longer kept, so that it is never left twice.
  std::error_code ignored;
  fs::remove(keptGameFile(*folder_), ignored);
}

void Keeper::gameEnded(const PlayedGame& game) {
  betweenGames_ = true;
  if (folder_ && keeping_) {
    kept_.close();
    std::error_code ignored;
    fs::remove(keptGameFile(*folder_), ignored);
  }
  addToRecord(game);
}

void Keeper::leaveOutLastKey() {
  if (kept_.isOpen()) {
    std::string error;
    if (!kept_.cutTo(beforeLastKey_, error)) {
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
  if (!keeping_ || !folder_) {
    return;
  }
  if (betweenGames_) {
    // The place is empty until the next game begins; what is typed meanwhile belongs to the
    // games of the run that a later game is kept with.
    run_ += entry;
    return;
  }
  std::string error;
  const auto held = lock_.hold();
  if (!kept_.isOpen()) {
    // The first entry of a game: the recording of the game before it is gone with that game.
    if (!platform::makeFolder(*folder_, error) ||
        !kept_.open(keptGameFile(*folder_), platform::ThroughFile::Start::Empty, error)) {
      stopKeeping(error);
      return;
    }
    if (!kept_.write(platform::recordingHeader() + run_, error)) {
      // The file was just made empty: nothing is lost with it, and nothing half made is left.
      kept_.close();
      std::error_code ignored;
      fs::remove(keptGameFile(*folder_), ignored);
      stopKeeping(error);
      return;
    }
  }
  if (kept_.length() + entry.size() > platform::kLargestInput) {
    stopKeeping(std::string("it would grow past ") + platform::kLargestInputText);
    return;
  }
  const std::uintmax_t before = kept_.length();
  if (!kept_.write(entry, error, syncEach_)) {
    stopKeeping(error);
    return;
  }
  run_ += entry;
  if (key) {
    beforeLastKey_ = before;
  }
}

void Keeper::stopKeeping(const std::string& why) {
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
  if (!folder_) {
    return;
  }
  const fs::path file = gameRecordFile(*folder_);
  std::string why;
  // A record that is not one of this version is moved aside before a line is added to it.
  const std::optional<std::string> text = readIfThere(file, why);
  if ((text && !parseGameRecord(*text, why)) || (!text && !why.empty())) {
    setAside(file, "the record of games", why, err_);
    // The games shown are those of the record begun anew.
    games_.clear();
  }
  std::string error;
  platform::ThroughFile record;
  const auto held = lock_.hold();
  if (!platform::makeFolder(*folder_, error) ||
      !record.open(file, platform::ThroughFile::Start::AfterWhatIsThere, error) ||
      (record.length() == 0 && !record.write(gameRecordHeader(), error)) ||
      !record.write(gameRecordLine(game), error, true)) {
    err_ << "zoret: the game is not recorded: " << error << "\n";
    return;
  }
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
      KeptGameLook look{.players = state.playerCount,
                        .target = state.targetZorets,
                        .turns = turns_,
                        .identity = state.playerColour[1].empty() ? 'B' : state.playerColour[1][0],
                        .zorets = {state.zoretsHeld[1]}};
      keeper_.gameEnded(endedGame(look, abandoned_ ? GameEnd::Abandoned : GameEnd::Won,
                                  state.currentPlayer, paced_.pace()));
      break;
    }
    default:
      break;
  }
}

void GameFollower::programEnded() {
  if (inGame_) {
    keeper_.leaveOutLastKey();
  }
}

std::vector<std::string> carryOnQuestion(const KeptGameLook& look, const KeptGame& kept) {
  std::string zorets =
      "Zorets held: you " + std::to_string(look.zorets.empty() ? 0 : look.zorets[0]);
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

}  // namespace zoret::app
