#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>

#include "platform/local_clock.h"
#include "platform/sdl/sdl_keys.h"
#include "platform/sdl/sdl_present.h"
#include "platform/window_fit.h"
#include "platform/window_host.h"

namespace zoret::platform {

namespace {

// Keys typed ahead are kept up to this many, so a key held down while the game is busy cannot
// pile up without end.
constexpr std::size_t kMostKeysWaiting = 64;

// Opens the video subsystem for the host's lifetime and closes SDL with it.
struct VideoSession {
  VideoSession() = default;
  VideoSession(const VideoSession&) = delete;
  VideoSession& operator=(const VideoSession&) = delete;
  ~VideoSession() {
    if (open) {
      SDL_Quit();
    }
  }
  bool open = false;
};

struct WindowDeleter {
  void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
};
struct RendererDeleter {
  void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
};

// SDL's last error on one line.
std::string sdlReason() {
  std::string reason = SDL_GetError();
  for (char& c : reason) {
    if (c == '\n' || c == '\r') {
      c = ' ';
    }
  }
  return reason.empty() ? "unknown reason" : reason;
}

class SdlHost : public Host {
 public:
  explicit SdlHost(const Framebuffer& screen) : screen_(screen) {}

  bool open(std::string& error);

  std::optional<Key> takeKey() override;
  bool keyWaiting() override;
  // Frames of the waits are recorded only by the headless runner; the window shows the screen
  // as it is.
  void beginWait(WaitKind, Question) override {}
  bool waitForKey(WaitKind kind, std::optional<std::chrono::milliseconds> timeout) override;
  double secondsSinceMidnight() override;

 private:
  void handle(const SDL_Event& event);
  void pumpEvents();
  void queueKey(Key key);
  void toggleFullscreen();
  void presentIfDue();

  // Declared first so that SDL is closed after the window and its textures are gone.
  VideoSession session_;
  const Framebuffer& screen_;
  std::unique_ptr<SDL_Window, WindowDeleter> window_;
  std::unique_ptr<SDL_Renderer, RendererDeleter> renderer_;
  std::unique_ptr<sdl::ScreenPresenter> presenter_;
  std::deque<Key> keys_;
  std::uint64_t presentedGeneration_ = 0;
  bool framePending_ = true;
};

bool SdlHost::open(std::string& error) {
  // A card game that waits for the player should not keep the screen saver away.
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  // With no display named at all, SDL is not even started: its display libraries would only
  // print their own complaints before falling back to an invisible screen.
  if (SDL_getenv("SDL_VIDEODRIVER") == nullptr && SDL_getenv("DISPLAY") == nullptr &&
      SDL_getenv("WAYLAND_DISPLAY") == nullptr) {
    error = "neither DISPLAY nor WAYLAND_DISPLAY is set";
    return false;
  }
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    error = sdlReason();
    SDL_Quit();
    return false;
  }
  session_.open = true;
  // Without a display SDL falls back to drawing into memory, which nobody would see; that is
  // only wanted when asked for by name.
  const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  if ((driver == "offscreen" || driver == "dummy") && SDL_getenv("SDL_VIDEODRIVER") == nullptr) {
    error = "none found through DISPLAY or WAYLAND_DISPLAY";
    return false;
  }

  int scale = 2;
  SDL_Rect usable{};
  if (SDL_GetDisplayUsableBounds(0, &usable) == 0) {
    scale = startWindowScale(usable.w, usable.h);
  }
  window_.reset(SDL_CreateWindow("Zoret", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                 kWindowMinWidth * scale, kWindowMinHeight * scale,
                                 SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (!window_) {
    error = "cannot open the game window (" + sdlReason() + ")";
    return false;
  }
  SDL_SetWindowMinimumSize(window_.get(), kWindowMinWidth, kWindowMinHeight);

  renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_TARGETTEXTURE));
  if (!renderer_) {
    renderer_.reset(SDL_CreateRenderer(window_.get(), -1, 0));
  }
  if (!renderer_) {
    error = "cannot draw in the game window (" + sdlReason() + ")";
    return false;
  }
  presenter_ = std::make_unique<sdl::ScreenPresenter>(renderer_.get());
  std::string reason;
  if (!presenter_->open(reason)) {
    error = "cannot draw in the game window (" + reason + ")";
    return false;
  }
  SDL_StartTextInput();
  presentIfDue();
  return true;
}

void SdlHost::queueKey(Key key) {
  if (keys_.size() < kMostKeysWaiting) {
    keys_.push_back(std::move(key));
  }
}

void SdlHost::toggleFullscreen() {
  const bool full = (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  SDL_SetWindowFullscreen(window_.get(), full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  SDL_ShowCursor(full ? SDL_ENABLE : SDL_DISABLE);
  framePending_ = true;
}

void SdlHost::handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      throw ProgramEnd{0};
    case SDL_KEYDOWN:
      if (sdl::isBreak(event.key.keysym)) {
        throw ProgramEnd{0};
      }
      if (sdl::isFullscreenToggle(event.key.keysym)) {
        if (event.key.repeat == 0) {
          toggleFullscreen();
        }
      } else if (auto key = sdl::keyFromKeyDown(event.key.keysym)) {
        queueKey(std::move(*key));
      }
      break;
    case SDL_TEXTINPUT:
      for (Key& key : sdl::keysFromText(event.text.text)) {
        queueKey(std::move(key));
      }
      break;
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
          framePending_ = true;
          break;
        default:
          break;
      }
      break;
    case SDL_RENDER_TARGETS_RESET:
      presenter_->redrawAll();
      framePending_ = true;
      break;
    case SDL_RENDER_DEVICE_RESET:
      presenter_->resetTextures();
      framePending_ = true;
      break;
    default:
      break;
  }
}

void SdlHost::pumpEvents() {
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) {
    handle(event);
  }
}

void SdlHost::presentIfDue() {
  if (!framePending_ && screen_.generation() == presentedGeneration_) {
    return;
  }
  presenter_->present(screen_);
  presentedGeneration_ = screen_.generation();
  framePending_ = false;
}

std::optional<Key> SdlHost::takeKey() {
  pumpEvents();
  if (framePending_) {
    presentIfDue();
  }
  if (keys_.empty()) {
    return std::nullopt;
  }
  Key key = std::move(keys_.front());
  keys_.pop_front();
  return key;
}

bool SdlHost::keyWaiting() {
  pumpEvents();
  if (framePending_) {
    presentIfDue();
  }
  return !keys_.empty();
}

bool SdlHost::waitForKey(WaitKind, std::optional<std::chrono::milliseconds> timeout) {
  const std::uint64_t start = SDL_GetTicks64();
  const std::uint64_t length =
      timeout ? static_cast<std::uint64_t>(std::max<std::int64_t>(timeout->count(), 0)) : 0;
  while (true) {
    pumpEvents();
    presentIfDue();
    if (!keys_.empty()) {
      return true;
    }
    SDL_Event event;
    if (!timeout) {
      if (SDL_WaitEvent(&event) != 0) {
        handle(event);
      } else {
        SDL_Delay(10);  // the event queue failed; try again without spinning
      }
      continue;
    }
    // The time left is taken from the clock each round, so other events (a mouse moving over
    // the window) neither cut a pause short nor stretch it.
    const std::uint64_t passed = SDL_GetTicks64() - start;
    if (passed >= length) {
      return false;
    }
    if (SDL_WaitEventTimeout(&event, static_cast<int>(length - passed)) != 0) {
      handle(event);
    }
  }
}

double SdlHost::secondsSinceMidnight() {
  return localSecondsSinceMidnight();
}

}  // namespace

std::unique_ptr<Host> openWindowHost(const Framebuffer& screen, std::string& error) {
  auto host = std::make_unique<SdlHost>(screen);
  if (!host->open(error)) {
    return nullptr;
  }
  return host;
}

}  // namespace zoret::platform
