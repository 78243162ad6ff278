#include "app/run.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <thread>

#include "app/file_checks.h"
#include "app/game_record.h"
#include "app/help_text.h"
#include "app/host_stack.h"
#include "app/keeping.h"
#include "app/simulation.h"
#include "app/usage.h"
#include "app/version.h"
#include "display/emblem_icon.h"
#include "display/palette.h"
#include "flow/program.h"
#include "game/game.h"
#include "platform/hosts/console.h"
#include "platform/hosts/forwarding_host.h"
#include "platform/hosts/frame_recorder.h"
#include "platform/hosts/headless_host.h"
#include "platform/hosts/keeping_host.h"
#include "platform/hosts/local_clock.h"
#include "platform/hosts/speech.h"
#include "platform/screen/png_writer.h"
#include "platform/screen/text_readback.h"
#include "platform/session/input_file.h"
#include "platform/session/key_queue.h"
#include "platform/session/output_file.h"
#include "platform/session/recording.h"
#include "platform/session/signal_stop.h"

namespace zoret::app {

namespace {

// The status of a run whose output failed: 2 in place of the 0 or 3 it would have ended with.
int failedOutput(int status) {
  return status == kExitFailure ? status : kExitBadInput;
}

// Brings standard output up to date; false, with the message written, when it cannot be.
bool flushedOut(Streams streams) {
  // A write that failed before keeps its reason.
  if (streams.out) {
    errno = 0;
  }
  streams.out.flush();
  if (streams.out) {
    return true;
  }
  const int failure = errno;
  streams.err << "zoret: cannot write to standard output"
              << (failure != 0 ? std::string(": ") + std::strerror(failure) : std::string())
              << "\n";
  return false;
}

int printOut(const std::string& text, Streams streams) {
  errno = 0;
  streams.out << text;
  return flushedOut(streams) ? kExitDone : kExitBadInput;
}

// The key script of a headless run: the key file's bytes, standard input's, or --keys-text's.
std::optional<platform::KeyQueue> readKeyScript(const Options& options, Streams streams) {
  std::string script;
  std::string source = "the keys of --keys-text";
  if (options.keysScript) {
    script = *options.keysScript;
  } else if (options.keysFile) {
    source = *options.keysFile == "-" ? std::string("the keys from standard input")
                                      : "the key file " + platform::shownName(*options.keysFile);
    std::string reason;
    std::optional<std::string> text = platform::readInputFile(*options.keysFile, reason);
    if (!text) {
      streams.err << "zoret: cannot read " << source << ": " << reason << "\n";
      return std::nullopt;
    }
    script = std::move(*text);
  }
  std::string reason;
  std::optional<platform::KeyQueue> keys =
      platform::KeyQueue::fromScript(std::move(script), reason);
  if (!keys) {
    streams.err << "zoret: cannot read " << source << ": " << reason << "\n";
  }
  return keys;
}

// The window's icon, as large as window managers commonly show one.
constexpr int kWindowIconSize = 64;

int playGame(platform::Framebuffer& screen, HostStack& stack, GameFollower* follower) {
  platform::Console console(screen, stack.top());
  Game game(console);
  stack.watch(game);
  try {
    flow::runProgram(game, [follower](const Game& played, Step next) {
      if (follower != nullptr) {
        (*follower)(played, next);
      }
    });
  } catch (const platform::ProgramEnd& end) {
    return end.exitStatus;
  }
  if (follower != nullptr) {
    follower->programEnded();
  }
  return kExitDone;
}

// What --record and --replay need, got ready before the game starts so that a bad file is
// reported before any window opens or any game is played.
struct Session {
  bool autoplay = false;
  // The advisor's playouts when it plays the autoplayed seat; nothing leaves it to the list.
  std::optional<int> advisorBudget;
  // The advisor's playouts when the player asks for advice.
  int adviceBudget = players::kDefaultAdvisorBudget;
  std::optional<platform::Recording> replay;
  std::string replayFile;
  // Headless without --clock, a replay must hold every clock reading its game takes.
  platform::ClockAfterReplay clockAfterReplay = platform::ClockAfterReplay::CarriesOn;
  std::unique_ptr<platform::RecordFile> record;
  // The player's own state: the keeper of the game in progress and of the record, and the kept
  // game carried on, replayed at once.
  Keeper* keeper = nullptr;
  std::optional<KeptGame> kept;
};

std::optional<platform::Recording> readRecording(const std::string& name, Streams streams) {
  std::string reason;
  std::string torn;
  std::optional<platform::Recording> recording;
  if (const std::optional<std::string> text = platform::readInputFile(name, reason)) {
    recording = platform::parseRecording(*text, reason, &torn);
  }
  if (!recording) {
    streams.err << "zoret: cannot replay " << platform::shownName(name) << ": " << reason << "\n";
  } else if (!torn.empty()) {
    streams.err << "zoret: replaying " << platform::shownName(name) << ": " << torn << "\n";
  }
  return recording;
}

// The recording to play, read whole before anything else is done.
bool readReplay(const Options& options, Session& session, Streams streams) {
  session.autoplay = options.autoplay;
  session.adviceBudget = options.advisorBudget;
  if (options.advisor) {
    session.advisorBudget = options.advisorBudget;
  }
  if (!options.replayFile) {
    return true;
  }
  session.replayFile = *options.replayFile;
  session.replay = readRecording(session.replayFile, streams);
  if (options.display == Display::Headless && !options.clockSeconds) {
    session.clockAfterReplay = platform::ClockAfterReplay::Refused;
  }
  return session.replay.has_value();
}

// The recording to write, opened once every input has been read and every check made.
bool openRecord(const Options& options, Session& session, platform::OutputLock& lock,
                Streams streams) {
  if (!options.recordFile) {
    return true;
  }
  session.record = std::make_unique<platform::RecordFile>(*options.recordFile, lock);
  std::string error;
  if (!session.record->open(error)) {
    streams.err << "zoret: " << error << "\n";
    return false;
  }
  return true;
}

// The advisor's threads: every core, and in the window every core but the one the game's own
// thread keeps to itself.
int advisorThreads(bool window) {
  const int cores = static_cast<int>(std::max(1U, std::thread::hardware_concurrency()));
  return window ? std::max(1, cores - 1) : cores;
}

// Plays on `machine` through the replay, the autoplayer and the recording the session asks for,
// told in words when `told` (the words going to `speech` as well when given). An output that
// cannot be written (the words among them), or a replay that runs short of clock readings, stops
// the run at once with status 2.
int playSession(Session& session, platform::Framebuffer& screen, platform::Host& machine,
                platform::ReplayPace pace, bool told, platform::Speech* speech, Streams streams) {
  try {
    const bool window = pace == platform::ReplayPace::Game;
    StackSetup setup;
    setup.replay = std::move(session.replay);
    setup.replayPace = pace;
    setup.clockAfterReplay = session.clockAfterReplay;
    if (session.keeper != nullptr) {
      keepThrough(setup, *session.keeper, screen, session.kept);
    }
    if (session.autoplay) {
      setup.autoplay = StackSetup::Autoplay{
          window ? players::AutoplayPace::Game : players::AutoplayPace::Instant,
          window ? players::AnotherGame::LeftToThePlayer : players::AnotherGame::Declined, 1.0f,
          session.advisorBudget.value_or(0), advisorThreads(window)};
    }
    if (session.record) {
      setup.record = [&session](std::string_view entry) { session.record->write(entry); };
    }
    setup.told = told;
    setup.speech = speech;
    setup.adviceBudget = session.adviceBudget;
    HostStack stack(machine, std::move(setup));
    std::optional<GameFollower> follower;
    if (session.keeper != nullptr) {
      follower.emplace(*session.keeper, *stack.keeping(), machine);
    }
    return playGame(screen, stack, follower ? &*follower : nullptr);
  } catch (const platform::OutputNotWritten& failure) {
    streams.err << "zoret: " << failure.message << "\n";
  } catch (const platform::ClockReadingsUsedUp&) {
    streams.err << "zoret: cannot replay " << platform::shownName(session.replayFile)
                << ": the game reads the clock once more than the recording holds (--clock "
                   "gives a clock to go on with)\n";
  }
  return kExitBadInput;
}

// What is taken from the screen at exit. An output that cannot be written ends the run with
// status 2. Each is written while the output lock is held: after a signal, none is begun.
int finishRun(const Options& options, const platform::Framebuffer& screen, int status,
              platform::OutputLock& lock, Streams streams) {
  if (options.screenshotFile) {
    const auto held = lock.hold();
    std::string error;
    if (!platform::writePng(screen, *options.screenshotFile, error)) {
      streams.err << "zoret: " << error << "\n";
      status = failedOutput(status);
    }
  }
  if (options.dumpText) {
    const auto held = lock.hold();
    errno = 0;
    streams.out << platform::readTextDump(screen);
    if (!flushedOut(streams)) {
      status = failedOutput(status);
    }
  }
  return status;
}

// Headless, the answer is the first key of the keys that is Enter or n, as the window takes it;
// the window's own keys are taken before it, as in the window.
CarryOnAnswer answerFromKeys(platform::Host& keys) {
  while (const std::optional<platform::Key> key = keys.takeKey()) {
    if (*key == "\r") {
      return CarryOnAnswer::CarryOn;
    }
    if (*key == "n" || *key == "N") {
      return CarryOnAnswer::NewGame;
    }
  }
  return CarryOnAnswer::NoKey;
}

// A kept game carried on that strays from where it was left is moved aside, and a new game is
// played in its place.
int playKeptSession(Session& session, platform::Framebuffer& screen, platform::Host& machine,
                    platform::ReplayPace pace, bool told, platform::Speech* speech,
                    Streams streams) {
  try {
    return playSession(session, screen, machine, pace, told, speech, streams);
  } catch (const platform::KeptGameStrayed&) {
    session.keeper->moveKeptGameAside("it does not reach the screen it was left at");
    session.kept.reset();
  }
  return playSession(session, screen, machine, pace, told, speech, streams);
}

// The player's side is told what the keeper does: that the game is not being kept, and the
// statistics of the help anew whenever the record gains a game, so that F1 shows it at once.
void tellKeepingTo(Keeper& keeper, platform::Host& side) {
  keeper.tellTo({.notKept = [&side](const std::string& why) { side.tellNotKept(why); },
                 .recordGrew =
                     [&side](const std::vector<PlayedGame>& games) {
                       side.setHelpPages(helpPages(statisticsLines(games)));
                     }});
}

// --statistics: the page of the help, as plain text, from the record the run would keep.
std::string statisticsText(const Options& options, std::ostream& err) {
  const StatePlaces places = statePlaces(options, platform::processEnvironment());
  std::optional<platform::FolderStore> state;
  if (places.state) {
    state.emplace(*places.state);
  }
  std::string text;
  for (const std::string& line :
       yourGamesPage(statisticsLines(readGameRecord(state ? &*state : nullptr, err)))) {
    text += line + "\n";
  }
  if (state) {
    text += "\nThe record: " + state->shownName(kGameRecordName) + "\n";
  }
  return text;
}

int runHeadless(const Options& options, platform::OutputLock& lock, Streams streams) {
  std::optional<platform::KeyQueue> keys = readKeyScript(options, streams);
  Session session;
  if (!keys || !readReplay(options, session, streams)) {
    return kExitBadInput;
  }
  platform::Framebuffer screen;
  display::setGamePalette(screen);
  std::optional<platform::FrameRecorder> recorder;
  if (options.framesDirectory) {
    std::string error;
    recorder.emplace(screen, *options.framesDirectory, lock);
    if (!recorder->prepare(error)) {
      streams.err << "zoret: " << error << "\n";
      return kExitBadInput;
    }
  }
  if (!openRecord(options, session, lock, streams)) {
    return kExitBadInput;
  }
  platform::HeadlessHost host(std::move(*keys),
                              options.clockSeconds.value_or(platform::localSecondsSinceMidnight()));
  // Without a folder named by --state nothing is read or kept.
  const StatePlaces places = statePlaces(options, platform::processEnvironment());
  std::optional<platform::FolderStore> state;
  std::optional<Keeper> keeper;
  if (places.state) {
    state.emplace(*places.state, &lock);
    keeper.emplace(&*state, places.stateUnkeptWhy, streams.err, false);
  }
  // The help takes the same keys as in the window, so a script plays the same game in both.
  host.setHelpPages(
      helpPages(statisticsLines(keeper ? keeper->readRecord() : std::vector<PlayedGame>())));
  if (recorder) {
    host.setWaitObserver([&recorder](platform::WaitKind kind) {
      std::string error;
      if (!recorder->record(kind, error)) {
        throw platform::OutputNotWritten{error};
      }
    });
  }
  // Headless, the game is told in words only with --speak.
  platform::Speech speech(streams.out, lock);
  if (keeper) {
    tellKeepingTo(*keeper, host);
    session.keeper = &*keeper;
    const CarryOnAnswer answer = offerKeptGame(
        *keeper, host.pace(),
        [&](const std::vector<std::string>& question) {
          if (options.speak) {
            speech.say(question);
          }
          return answerFromKeys(host);
        },
        session.kept);
    if (answer == CarryOnAnswer::NoKey) {
      return finishRun(options, screen, platform::kExitScriptUsedUp, lock, streams);
    }
  }
  const int status = playKeptSession(session, screen, host, platform::ReplayPace::Instant,
                                     options.speak, options.speak ? &speech : nullptr, streams);
  return finishRun(options, screen, status, lock, streams);
}

// The window's settings stored as soon as the player changes them (F2, F3, the full screen, the
// window's size), looked at as each of the game's waits begins, so that a crash or a kill loses
// none of them.
class SettingsKept final : public platform::ForwardingHost {
 public:
  SettingsKept(platform::Host& window, std::function<void()> store)
      : ForwardingHost(window), store_(std::move(store)) {}
  void beginWait(platform::WaitKind kind, platform::QuestionId question) override {
    store_();
    ForwardingHost::beginWait(kind, question);
  }
  void store() { store_(); }

 private:
  std::function<void()> store_;
};

int runInWindow(const Options& options, const WindowOpener& openWindow, platform::OutputLock& lock,
                Streams streams) {
  Session session;
  if (!readReplay(options, session, streams)) {
    return kExitBadInput;
  }
  platform::Framebuffer screen;
  display::setGamePalette(screen);
  const StatePlaces places = statePlaces(options, platform::processEnvironment());
  std::optional<platform::FolderStore> settingsStore;
  if (places.settings) {
    settingsStore.emplace(*places.settings, &lock);
  }
  std::optional<platform::FolderStore> state;
  if (places.state) {
    state.emplace(*places.state, &lock);
  }
  StoredSettings stored =
      readStoredSettings(settingsStore ? &*settingsStore : nullptr, streams.err);
  // The lock is taken before the window opens, so that a window that keeps nothing says so in
  // its title.
  std::optional<Keeper> keeper;
  if (state || !places.stateUnkeptWhy.empty()) {
    keeper.emplace(state ? &*state : nullptr, places.stateUnkeptWhy, streams.err, true);
  }
  const bool kept = keeper && keeper->takeLock();
  platform::WindowSettings settings = windowSettings(
      withStoredSettings(options, stored),
      helpPages(statisticsLines(keeper ? keeper->readRecord() : std::vector<PlayedGame>())));
  if (keeper && !kept) {
    settings.titleNote = "not kept";
  }
  std::string reason;
  std::unique_ptr<platform::Host> host = openWindow(screen, settings, reason);
  if (!host) {
    streams.err << "zoret: no display for the game window: " << reason
                << "; use --headless to play without a window\n";
    return kExitFailure;
  }
  // Only a window that is open has a run to write.
  if (!openRecord(options, session, lock, streams)) {
    return kExitBadInput;
  }
  // The window always tells the game in words; --speak sends them to standard output too.
  platform::Speech speech(streams.out, lock);
  if (keeper) {
    tellKeepingTo(*keeper, *host);
    session.keeper = &*keeper;
    try {
      offerKeptGame(
          *keeper, host->pace(),
          [&](const std::vector<std::string>& question) {
            // Asked over the title, as the game begins with it.
            drawTitle(screen);
            const std::optional<platform::Key> key = host->ask(question, {"\r", "n", "N"});
            return key == platform::Key("\r") ? CarryOnAnswer::CarryOn : CarryOnAnswer::NewGame;
          },
          session.kept);
    } catch (const platform::ProgramEnd& end) {
      // The window was closed at the question: the kept game stays as it was.
      keeper->tellTo({});
      host.reset();
      return finishRun(options, screen, end.exitStatus, lock, streams);
    }
  }
  SettingsKept settingsKept(*host, [&] {
    if (settingsStore) {
      stored = storeLeftSettings(*settingsStore, options, stored, *host, streams.err);
    }
  });
  const int status = playKeptSession(session, screen, settingsKept, platform::ReplayPace::Game,
                                     true, options.speak ? &speech : nullptr, streams);
  settingsKept.store();
  if (keeper) {
    keeper->tellTo({});
  }
  host.reset();
  return finishRun(options, screen, status, lock, streams);
}

// --simulate: the games on every core unless --jobs says otherwise, then the report. The speed
// names the threads that did play.
int runSimulation(const Options::Simulation& simulation, Streams streams) {
  const int cores = static_cast<int>(std::thread::hardware_concurrency());
  const int jobs = std::clamp(simulation.jobs.value_or(cores), 1, std::max(simulation.games, 1));
  const auto start = std::chrono::steady_clock::now();
  int threadsUsed = jobs;
  const std::vector<GameResult> results = simulateGames(simulation, jobs, &threadsUsed);
  const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
  return printOut(simulationReport(results, simulation.players, seconds.count(), threadsUsed),
                  streams);
}

// A game played as the options say, once its files are known not to clash and its outputs'
// places to take them. Signals that end the program wait for the output under way.
int play(const Options& options, const WindowOpener& openWindow, Streams streams) {
  if (const std::optional<std::string> clash = fileClash(options)) {
    streams.err << "zoret: " << *clash << "\n";
    return kExitBadInput;
  }
  // So that a long game is not played for an output that cannot be written.
  if (const std::optional<std::string> problem = outputPlaceProblem(options)) {
    streams.err << "zoret: " << *problem << "\n";
    return kExitBadInput;
  }
  platform::OutputLock lock;
  const platform::SignalStop signals(lock);
  if (options.display == Display::Headless) {
    return runHeadless(options, lock, streams);
  }
  return runInWindow(options, openWindow, lock, streams);
}

}  // namespace

Options withStoredSettings(const Options& options, const StoredSettings& stored) {
  Options taken = options;
  // An option given on the command line holds for this run, whatever is stored.
  if (!options.fullscreen && stored.fullscreen) {
    taken.fullscreen = *stored.fullscreen;
  }
  if (!options.colourLetters && stored.colourLetters) {
    taken.colourLetters = *stored.colourLetters;
  }
  if (!options.pace && stored.pace) {
    taken.pace = stored.pace;
  }
  if (!options.windowSize && !options.scale && stored.windowSize) {
    taken.windowSize = stored.windowSize;
  }
  return taken;
}

StoredSettings storeLeftSettings(platform::StateStore& store, const Options& options,
                                 const StoredSettings& stored, platform::Host& window,
                                 std::ostream& err) {
  const std::optional<platform::WindowState> left = window.windowState();
  if (!left) {
    return stored;
  }
  StoredSettings kept = stored;
  if (!options.fullscreen) {
    kept.fullscreen = left->fullscreen;
  }
  if (!options.colourLetters) {
    kept.colourLetters = left->colourLetters;
  }
  if (!options.pace) {
    kept.pace = left->pace;
  }
  if (!options.windowSize && !options.scale && left->windowedSize) {
    kept.windowSize = left->windowedSize;
  }
  if (kept != stored) {
    storeSettings(store, kept, err);
  }
  return kept;
}

platform::WindowSettings windowSettings(const Options& options, platform::HelpPages help) {
  platform::WindowSettings settings;
  settings.fullscreen = options.fullscreen;
  settings.scale = options.scale;
  settings.size = options.windowSize;
  settings.shape = options.squarePixels ? platform::PictureShape::SquarePixels
                                        : platform::PictureShape::Sharp4By3;
  settings.colourLetters = options.colourLetters;
  settings.pace = options.pace.value_or(platform::Pace::AsMade);
  settings.help = std::move(help);
  settings.icon = display::emblemIcon(kWindowIconSize);
  settings.desktopId = kDesktopId;
  return settings;
}

int runZoret(const Options& options, const WindowOpener& openWindow, Streams streams) {
  switch (options.request) {
    case Request::Help:
      return printOut(helpText(), streams);
    case Request::Version:
      return printOut(versionText(), streams);
    case Request::Rules:
      return printOut(rulesText(), streams);
    case Request::Statistics:
      return printOut(statisticsText(options, streams.err), streams);
    case Request::Simulate:
      return runSimulation(*options.simulation, streams);
    case Request::Play:
      break;
  }
  return play(options, openWindow, streams);
}

int zoretMain(const std::vector<std::string>& args, const WindowOpener& openWindow,
              Streams streams) {
  const CommandLine commandLine = parseCommandLine(args);
  if (const auto* error = std::get_if<CommandLineError>(&commandLine)) {
    streams.err << "zoret: " << error->message << "\n";
    return kExitBadInput;
  }
  return runZoret(std::get<Options>(commandLine), openWindow, streams);
}

}  // namespace zoret::app
