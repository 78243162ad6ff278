#include "app/run.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <optional>
#include <thread>

#include "app/file_checks.h"
#include "app/help_text.h"
#include "app/host_stack.h"
#include "app/simulation.h"
#include "app/usage.h"
#include "app/version.h"
#include "display/emblem_icon.h"
#include "display/palette.h"
#include "flow/program.h"
#include "game/game.h"
#include "platform/hosts/console.h"
#include "platform/hosts/frame_recorder.h"
#include "platform/hosts/headless_host.h"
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
  errno = 0;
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
                                      : "the key file " + *options.keysFile;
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

// A screenshot into a folder that does not exist is refused before the game starts, so a long
// game is not played for nothing.
bool screenshotPlaceExists(const Options& options, Streams streams) {
  if (!options.screenshotFile) {
    return true;
  }
  const std::filesystem::path folder = std::filesystem::path(*options.screenshotFile).parent_path();
  std::error_code ignored;
  if (folder.empty() || std::filesystem::is_directory(folder, ignored)) {
    return true;
  }
  streams.err << "zoret: cannot write the screenshot " << *options.screenshotFile
              << ": there is no folder " << folder.string() << "\n";
  return false;
}

// The window's icon, as large as window managers commonly show one.
constexpr int kWindowIconSize = 64;

int playGame(platform::Framebuffer& screen, HostStack& stack) {
  platform::Console console(screen, stack.top());
  Game game(console);
  stack.watch(game);
  try {
    flow::runProgram(game);
  } catch (const platform::ProgramEnd& end) {
    return end.exitStatus;
  }
  return kExitDone;
}

// What --record and --replay need, got ready before the game starts so that a bad file is
// reported before any window opens or any game is played.
struct Session {
  bool autoplay = false;
  std::optional<platform::Recording> replay;
  std::string replayFile;
  // Headless without --clock, a replay must hold every clock reading its game takes.
  platform::ClockAfterReplay clockAfterReplay = platform::ClockAfterReplay::CarriesOn;
  std::unique_ptr<platform::RecordFile> record;
};

std::optional<platform::Recording> readRecording(const std::string& name, Streams streams) {
  std::string reason;
  std::optional<platform::Recording> recording;
  if (const std::optional<std::string> text = platform::readInputFile(name, reason)) {
    recording = platform::parseRecording(*text, reason);
  }
  if (!recording) {
    streams.err << "zoret: cannot replay " << name << ": " << reason << "\n";
  }
  return recording;
}

// The recording to play, read whole before anything else is done.
bool readReplay(const Options& options, Session& session, Streams streams) {
  session.autoplay = options.autoplay;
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
    if (session.autoplay) {
      setup.autoplay = StackSetup::Autoplay{
          window ? players::AutoplayPace::Game : players::AutoplayPace::Instant,
          window ? players::AnotherGame::LeftToThePlayer : players::AnotherGame::Declined, 1.0f};
    }
    if (session.record) {
      setup.record = [&session](std::string_view entry) { session.record->write(entry); };
    }
    setup.told = told;
    setup.speech = speech;
    HostStack stack(machine, std::move(setup));
    return playGame(screen, stack);
  } catch (const platform::OutputNotWritten& failure) {
    streams.err << "zoret: " << failure.message << "\n";
  } catch (const platform::ClockReadingsUsedUp&) {
    streams.err << "zoret: cannot replay " << session.replayFile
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
    streams.out << platform::readTextDump(screen);
    if (!flushedOut(streams)) {
      status = failedOutput(status);
    }
  }
  return status;
}

int runHeadless(const Options& options, platform::OutputLock& lock, Streams streams) {
  std::optional<platform::KeyQueue> keys = readKeyScript(options, streams);
  Session session;
  if (!keys || !readReplay(options, session, streams) || !screenshotPlaceExists(options, streams)) {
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
  // The help takes the same keys as in the window, so a script plays the same game in both.
  host.setHelpPages(helpPages());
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
  const int status = playSession(session, screen, host, platform::ReplayPace::Instant,
                                 options.speak, options.speak ? &speech : nullptr, streams);
  return finishRun(options, screen, status, lock, streams);
}

int runInWindow(const Options& options, const WindowOpener& openWindow, platform::OutputLock& lock,
                Streams streams) {
  Session session;
  if (!readReplay(options, session, streams) || !screenshotPlaceExists(options, streams) ||
      !openRecord(options, session, lock, streams)) {
    return kExitBadInput;
  }
  platform::Framebuffer screen;
  display::setGamePalette(screen);
  std::string reason;
  std::unique_ptr<platform::Host> host = openWindow(screen, windowSettings(options), reason);
  if (!host) {
    streams.err << "zoret: no display for the game window: " << reason
                << "; use --headless to play without a window\n";
    return kExitFailure;
  }
  // The window always tells the game in words; --speak sends them to standard output too.
  platform::Speech speech(streams.out, lock);
  const int status = playSession(session, screen, *host, platform::ReplayPace::Game, true,
                                 options.speak ? &speech : nullptr, streams);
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

// A game played as the options say, once its files are known not to clash. Signals that end
// the program wait for the output under way.
int play(const Options& options, const WindowOpener& openWindow, Streams streams) {
  if (const std::optional<std::string> clash = fileClash(options)) {
    streams.err << "zoret: " << *clash << "\n";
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

platform::WindowSettings windowSettings(const Options& options) {
  platform::WindowSettings settings;
  settings.fullscreen = options.fullscreen;
  settings.scale = options.scale;
  settings.size = options.windowSize;
  settings.shape = options.squarePixels ? platform::PictureShape::SquarePixels
                                        : platform::PictureShape::Sharp4By3;
  settings.colourLetters = options.colourLetters;
  settings.pace = options.pace.value_or(platform::Pace::AsMade);
  settings.help = helpPages();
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
