#include "app/run.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <thread>

#include "app/help_text.h"
#include "app/narrator.h"
#include "app/simulation.h"
#include "app/usage.h"
#include "app/version.h"
#include "display/colour_labels.h"
#include "display/emblem_icon.h"
#include "display/palette.h"
#include "display/screen_map.h"
#include "flow/program.h"
#include "game/game.h"
#include "platform/hosts/console.h"
#include "platform/hosts/frame_recorder.h"
#include "platform/hosts/headless_host.h"
#include "platform/hosts/local_clock.h"
#include "platform/hosts/recording_host.h"
#include "platform/hosts/replay_host.h"
#include "platform/hosts/speech.h"
#include "platform/screen/png_writer.h"
#include "platform/screen/text_readback.h"
#include "platform/session/recording.h"
#include "players/autoplayer.h"

namespace zoret::app {

namespace {

// Thrown out of the game when a frame cannot be written; the run stops with a message.
struct FrameNotWritten {
  std::string message;
};

// The key script of a headless run: the key file's bytes, standard input's, or --keys-text's.
std::optional<std::string> readKeyScript(const Options& options, Streams streams) {
  if (options.keysScript) {
    return *options.keysScript;
  }
  if (!options.keysFile) {
    return std::string();
  }
  if (*options.keysFile == "-") {
    std::string script{std::istreambuf_iterator<char>(streams.in), {}};
    if (streams.in.bad()) {
      streams.err << "zoret: cannot read the keys from standard input\n";
      return std::nullopt;
    }
    return script;
  }
  const std::filesystem::path file = *options.keysFile;
  std::error_code ignored;
  if (std::filesystem::is_directory(file, ignored)) {
    streams.err << "zoret: cannot read the key file " << file.string() << ": it is a folder\n";
    return std::nullopt;
  }
  std::ifstream stream(file, std::ios::binary);
  std::string script;
  if (stream) {
    script.assign(std::istreambuf_iterator<char>(stream), {});
  }
  if (!stream.is_open() || stream.bad()) {
    streams.err << "zoret: cannot read the key file " << file.string() << ": "
                << std::strerror(errno) << "\n";
    return std::nullopt;
  }
  return script;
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

int playGame(platform::Console& console, players::Autoplayer* autoplayer, Narrator* narrator,
             Streams streams) {
  Game game(console);
  if (autoplayer != nullptr) {
    autoplayer->watch(game.state);
  }
  if (narrator != nullptr) {
    narrator->watch(game);
    narrator->hintFrom(autoplayer);
  }
  platform::Host& host = console.host();
  // The window reads the colour letters from the game's screen each time it makes its picture,
  // and what the screen shows when the player taps it.
  host.setColourLabelSource([&game] { return display::colourLabels(game); });
  host.setScreenMapSource([&game] { return display::screenMap(game); });
  int status = kExitDone;
  try {
    flow::runProgram(game);
  } catch (const platform::ProgramEnd& end) {
    status = end.exitStatus;
  } catch (const platform::SpeechNotWritten&) {
    streams.err << "zoret: cannot write the words on standard output\n";
    status = kExitBadInput;
  }
  host.setColourLabelSource({});
  host.setScreenMapSource({});
  return status;
}

// What --record and --replay need, got ready before the game starts so that a bad file is
// reported before any window opens or any game is played.
struct Session {
  bool autoplay = false;
  std::optional<platform::Recording> replay;
  std::string recordFile;
  std::unique_ptr<std::ofstream> record;
};

std::optional<platform::Recording> readRecording(const std::string& name, Streams streams) {
  const std::filesystem::path file = name;
  std::error_code ignored;
  std::string reason;
  std::string text;
  if (std::filesystem::is_directory(file, ignored)) {
    reason = "it is a folder";
  } else {
    std::ifstream stream(file, std::ios::binary);
    if (stream) {
      text.assign(std::istreambuf_iterator<char>(stream), {});
    }
    if (!stream.is_open() || stream.bad()) {
      reason = std::strerror(errno);
    }
  }
  std::optional<platform::Recording> recording;
  if (reason.empty()) {
    recording = platform::parseRecording(text, reason);
  }
  if (!recording) {
    streams.err << "zoret: cannot replay " << name << ": " << reason << "\n";
  }
  return recording;
}

std::optional<Session> prepareSession(const Options& options, Streams streams) {
  Session session;
  session.autoplay = options.autoplay;
  if (options.replayFile) {
    session.replay = readRecording(*options.replayFile, streams);
    if (!session.replay) {
      return std::nullopt;
    }
  }
  if (options.recordFile) {
    session.recordFile = *options.recordFile;
    session.record =
        std::make_unique<std::ofstream>(session.recordFile, std::ios::binary | std::ios::trunc);
    if (!*session.record) {
      streams.err << "zoret: cannot write the recording " << session.recordFile << ": "
                  << std::strerror(errno) << "\n";
      return std::nullopt;
    }
  }
  return session;
}

// Whether the game is told in words: always in the window, headless only with --speak.
enum class Words { Told, Untold };

// Plays on `machine` through the replay, the autoplayer and the recording the session asks for.
// The recording host writes down every key the game took, whoever typed it; the narrator in
// front of it only reads the game. A recording that could not be written turns a good end into
// status 2.
int playSession(Session& session, platform::Framebuffer& screen, platform::Host& machine,
                platform::ReplayPace pace, Words words, Streams streams) {
  platform::Host* host = &machine;
  std::optional<platform::ReplayHost> replay;
  if (session.replay) {
    host = &replay.emplace(*host, std::move(*session.replay), pace);
  }
  std::optional<players::Autoplayer> autoplayer;
  if (session.autoplay) {
    const bool window = pace == platform::ReplayPace::Game;
    host = &autoplayer.emplace(
        *host, window ? players::AutoplayPace::Game : players::AutoplayPace::Instant,
        window ? players::AnotherGame::LeftToThePlayer : players::AnotherGame::Declined, 1.0f);
  }
  std::optional<platform::RecordingHost> record;
  if (session.record) {
    host = &record.emplace(*host, *session.record);
  }
  std::optional<Narrator> narrator;
  if (words == Words::Told) {
    host = &narrator.emplace(*host, machine);
  }
  platform::Console console(screen, *host);
  int status = playGame(console, autoplayer ? &*autoplayer : nullptr,
                        narrator ? &*narrator : nullptr, streams);
  if (session.record) {
    session.record->close();
    if (session.record->fail()) {
      streams.err << "zoret: cannot write the recording " << session.recordFile << "\n";
      if (status == kExitDone) {
        status = kExitBadInput;
      }
    }
  }
  return status;
}

// What is taken from the screen at exit. A screenshot that cannot be written turns a good end
// into status 2; an end that already had its own status keeps it.
int finishRun(const Options& options, const platform::Framebuffer& screen, int status,
              Streams streams) {
  if (options.screenshotFile) {
    std::string error;
    if (!platform::writePng(screen, *options.screenshotFile, error)) {
      streams.err << "zoret: " << error << "\n";
      if (status == kExitDone) {
        status = kExitBadInput;
      }
    }
  }
  if (options.dumpText) {
    streams.out << platform::readTextDump(screen) << std::flush;
  }
  return status;
}

int runHeadless(const Options& options, Streams streams) {
  const std::optional<std::string> script = readKeyScript(options, streams);
  if (!script || !screenshotPlaceExists(options, streams)) {
    return kExitBadInput;
  }
  std::optional<Session> session = prepareSession(options, streams);
  if (!session) {
    return kExitBadInput;
  }
  platform::Framebuffer screen;
  display::setGamePalette(screen);
  std::optional<platform::FrameRecorder> recorder;
  if (options.framesDirectory) {
    std::string error;
    recorder.emplace(screen, *options.framesDirectory);
    if (!recorder->prepare(error)) {
      streams.err << "zoret: " << error << "\n";
      return kExitBadInput;
    }
  }
  platform::HeadlessHost host(platform::keysFromScript(*script),
                              options.clockSeconds.value_or(platform::localSecondsSinceMidnight()));
  // The help takes the same keys as in the window, so a script plays the same game in both.
  host.setHelpPages(helpPages());
  if (recorder) {
    host.setWaitObserver([&recorder](platform::WaitKind kind) {
      std::string error;
      if (!recorder->record(kind, error)) {
        throw FrameNotWritten{error};
      }
    });
  }
  platform::Speech speech(streams.out);
  if (options.speak) {
    host.speakTo(&speech);
  }
  int status = kExitDone;
  try {
    status = playSession(*session, screen, host, platform::ReplayPace::Instant,
                         options.speak ? Words::Told : Words::Untold, streams);
  } catch (const FrameNotWritten& failure) {
    streams.err << "zoret: " << failure.message << "\n";
    status = kExitBadInput;
  }
  return finishRun(options, screen, status, streams);
}

int runInWindow(const Options& options, const WindowOpener& openWindow, Streams streams) {
  if (!screenshotPlaceExists(options, streams)) {
    return kExitBadInput;
  }
  std::optional<Session> session = prepareSession(options, streams);
  if (!session) {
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
  platform::Speech speech(streams.out);
  if (options.speak) {
    host->speakTo(&speech);
  }
  const int status =
      playSession(*session, screen, *host, platform::ReplayPace::Game, Words::Told, streams);
  host.reset();
  return finishRun(options, screen, status, streams);
}

// --simulate: the games on every core unless --jobs says otherwise, then the report.
int runSimulation(const Options::Simulation& simulation, Streams streams) {
  const int cores = static_cast<int>(std::thread::hardware_concurrency());
  const int jobs = std::clamp(simulation.jobs.value_or(cores), 1, std::max(simulation.games, 1));
  const auto start = std::chrono::steady_clock::now();
  const std::vector<GameResult> results = simulateGames(simulation, jobs);
  const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
  streams.out << simulationReport(results, simulation.players, seconds.count(), jobs);
  return kExitDone;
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
      streams.out << helpText();
      return kExitDone;
    case Request::Version:
      streams.out << versionText();
      return kExitDone;
    case Request::Rules:
      streams.out << rulesText();
      return kExitDone;
    case Request::Simulate:
      return runSimulation(*options.simulation, streams);
    case Request::Play:
      break;
  }
  if (options.display == Display::Headless) {
    return runHeadless(options, streams);
  }
  return runInWindow(options, openWindow, streams);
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
