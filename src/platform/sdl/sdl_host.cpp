#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>

#include "platform/hosts/overlay.h"
#include "platform/hosts/window_core.h"
#include "platform/hosts/window_host.h"
#include "platform/screen/rgb_image.h"
#include "platform/screen/window_fit.h"
#include "platform/sdl/sdl_keys.h"
#include "platform/sdl/sdl_present.h"
#include "platform/sdl/x11_errors.h"

namespace zoret::platform {

namespace {

// Opens the video subsystem for the host's lifetime and closes SDL with it; the X errors that
// SDL's own wake-up messages can meet on X11 are forgiven until SDL is closed.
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
  std::optional<sdl::LostMessagesForgiven> lostMessagesForgiven;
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

// Whether the renderer draws with the processor alone: SDL's own software renderer, or OpenGL
// on a software rasterizer, as on a virtual X server or a machine without a graphics card.
bool drawsWithoutGraphicsCard(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) != 0) {
    return false;
  }
  if ((info.flags & SDL_RENDERER_SOFTWARE) != 0) {
    return true;
  }
  const std::string name = info.name != nullptr ? info.name : "";
  if (!name.starts_with("opengl")) {
    return false;
  }
  // The renderer's OpenGL context is the current one right after it was made.
  using GetString = const unsigned char* (*)(unsigned int);
  constexpr unsigned int kGlRenderer = 0x1F01;
  const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned char* described = getString != nullptr ? getString(kGlRenderer) : nullptr;
  if (described == nullptr) {
    return false;
  }
  const std::string device = reinterpret_cast<const char*>(described);
  for (const char* software : {"llvmpipe", "softpipe", "Software Rasterizer", "SWR"}) {
    if (device.find(software) != std::string::npos) {
      return true;
    }
  }
  return false;
}

// The window's side of the game's host: SDL's events become keys for the core, and the core's
// pictures go to the window. Break and the window's close end the program; F11 (and Alt+Enter)
// toggles full screen.
class SdlWindow final : public WindowBackend {
 public:
  explicit SdlWindow(const WindowSettings& settings) : settings_(settings) {}

  bool open(std::string& error);

  void takeEvents(WindowCore& core) override;
  void awaitEvents(WindowCore& core, std::optional<std::chrono::milliseconds> timeout) override;
  void show(const RgbImage& picture, const Overlay& overlay) override;
  bool fullscreen() const override;
  std::optional<WindowSize> windowedSize() const override;
  void noteInTitle(const std::string& note) override {
    settings_.titleNote = note;
    showTitle(titledPace_);
  }

 private:
  bool openWindow(std::string& error);
  void setIcon();
  void handle(const SDL_Event& event, WindowCore& core);
  // A click (or a touch, which SDL turns into one) at this point of the window.
  void click(int x, int y, WindowCore& core);
  void toggleFullscreen();
  // The window is never made smaller than the picture at scale 1.
  void keepMinimumSize();
  void showTitle(Pace pace);

  // Declared first so that SDL is closed after the window and its textures are gone.
  VideoSession session_;
  WindowSettings settings_;
  // The window's place and size before it went to full screen, to go back to, and whether a
  // window manager framed it then.
  SDL_Rect windowed_{};
  bool framed_ = false;
  std::unique_ptr<SDL_Window, WindowDeleter> window_;
  std::unique_ptr<SDL_Renderer, RendererDeleter> renderer_;
  std::unique_ptr<sdl::Presenter> presenter_;
  Pace titledPace_ = Pace::AsMade;
};

bool SdlWindow::open(std::string& error) {
  // A card game that waits for the player should not keep the screen saver away.
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  // The window's X11 class and Wayland application id name the desktop entry. SDL 2 reads them
  // from its environment when the video starts (it has no hint for them); a value the user set
  // is kept.
  if (!settings_.desktopId.empty()) {
    SDL_setenv("SDL_VIDEO_X11_WMCLASS", settings_.desktopId.c_str(), 0);
    SDL_setenv("SDL_VIDEO_WAYLAND_WMCLASS", settings_.desktopId.c_str(), 0);
  }
  // With no display named at all, SDL is not even started: its display libraries would only
  // print their own complaints before falling back to an invisible screen.
  if (SDL_getenv("SDL_VIDEODRIVER") == nullptr && SDL_getenv("DISPLAY") == nullptr &&
      SDL_getenv("WAYLAND_DISPLAY") == nullptr) {
    error = "neither DISPLAY nor WAYLAND_DISPLAY is set";
    return false;
  }
  // Without a Wayland display named, Wayland is not tried: its client library would only print
  // its own complaint when X11 fails, before the program's one line.
  if (SDL_getenv("SDL_VIDEODRIVER") == nullptr && SDL_getenv("WAYLAND_DISPLAY") == nullptr) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
  }
  // Before SDL's video opens: SDL keeps the X error handler it finds and puts it back when it
  // closes, before its last word with the X server.
  session_.lostMessagesForgiven.emplace();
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

  if (!openWindow(error)) {
    return false;
  }

  renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_TARGETTEXTURE));
  if (!renderer_) {
    renderer_.reset(SDL_CreateRenderer(window_.get(), -1, 0));
  }
  if (!renderer_) {
    error = "cannot draw in the game window (" + sdlReason() + ")";
    return false;
  }
  std::string reason;
  if (drawsWithoutGraphicsCard(renderer_.get())) {
    renderer_.reset();
    // The window's own pixels then go to the display as they are (on X11 by shared memory),
    // not through one more texture of the same software renderer.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    auto surface = std::make_unique<sdl::SurfacePresenter>(window_.get(), settings_.shape);
    if (surface->open(reason)) {
      presenter_ = std::move(surface);
    } else {
      renderer_.reset(SDL_CreateRenderer(window_.get(), -1, 0));
    }
  }
  if (!presenter_) {
    if (!renderer_) {
      error = "cannot draw in the game window (" + sdlReason() + ")";
      return false;
    }
    auto screen = std::make_unique<sdl::ScreenPresenter>(renderer_.get(), settings_.shape);
    if (!screen->open(reason)) {
      error = "cannot draw in the game window (" + reason + ")";
      return false;
    }
    presenter_ = std::move(screen);
  }
  SDL_StartTextInput();
  return true;
}

bool SdlWindow::openWindow(std::string& error) {
  const PictureShape shape = settings_.shape;
  int width = 0;
  int height = 0;
  if (settings_.size) {
    width = settings_.size->width;
    height = settings_.size->height;
  } else {
    int scale = settings_.scale.value_or(2);
    SDL_Rect usable{};
    if (!settings_.scale && SDL_GetDisplayUsableBounds(0, &usable) == 0) {
      scale = startWindowScale(usable.w, usable.h, shape);
    }
    width = pictureWidth(shape, scale);
    height = pictureHeight(shape, scale);
  }
  window_.reset(SDL_CreateWindow("Zoret", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                 height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (!window_) {
    error = "cannot open the game window (" + sdlReason() + ")";
    return false;
  }
  keepMinimumSize();
  setIcon();
  showTitle(settings_.pace);
  if (settings_.fullscreen) {
    toggleFullscreen();
  }
  return true;
}

void SdlWindow::setIcon() {
  RgbaImage& icon = settings_.icon;
  if (icon.width <= 0 || icon.height <= 0 ||
      icon.bytes.size() != static_cast<std::size_t>(icon.width) * icon.height * 4) {
    return;
  }
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
      icon.bytes.data(), icon.width, icon.height, 32, icon.width * 4, SDL_PIXELFORMAT_RGBA32);
  if (surface != nullptr) {
    SDL_SetWindowIcon(window_.get(), surface);
    SDL_FreeSurface(surface);
  }
}

// The title names the pace when it is not the game's own.
void SdlWindow::showTitle(Pace pace) {
  std::string notes = pace == Pace::AsMade ? "" : "pace: " + std::string(paceName(pace));
  if (!settings_.titleNote.empty()) {
    notes += (notes.empty() ? "" : ", ") + settings_.titleNote;
  }
  const std::string title = notes.empty() ? "Zoret" : "Zoret (" + notes + ")";
  SDL_SetWindowTitle(window_.get(), title.c_str());
  titledPace_ = pace;
}

void SdlWindow::show(const RgbImage& picture, const Overlay& overlay) {
  if (overlay.pace() != titledPace_) {
    showTitle(overlay.pace());
  }
  presenter_->present(picture);
}

// The point is taken to the window's pixels, where the presenter fits the picture, and from
// there to the screen pixel it shows.
void SdlWindow::click(int x, int y, WindowCore& core) {
  SDL_Window* window = window_.get();
  int width = 0;
  int height = 0;
  int pixelWidth = 0;
  int pixelHeight = 0;
  SDL_GetWindowSize(window, &width, &height);
  SDL_GetWindowSizeInPixels(window, &pixelWidth, &pixelHeight);
  if (renderer_ && SDL_GetRendererOutputSize(renderer_.get(), &pixelWidth, &pixelHeight) != 0) {
    return;
  }
  if (width <= 0 || height <= 0) {
    return;
  }
  const ScreenFit fit = fitScreen(pixelWidth, pixelHeight, 0, 0, settings_.shape);
  const double across = (x + 0.5) * pixelWidth / width;
  const double down = (y + 0.5) * pixelHeight / height;
  if (const auto point = screenPointAt(fit.picture, across, down)) {
    core.tap(*point);
  }
}

// Mended: asked for full screen, a window manager makes the window cover the display, but with
// no window manager nobody does, while SDL takes the window to be as large as the display all
// the same; the picture was then drawn for the display and only its top-left part was seen. So
// without a window manager the window itself is first made to cover the display, without its
// frame, and then asked for full screen: either way it covers the display, and SDL's size is the
// window's own.
// Mended: under a window manager that was done too, and the way back set the window's place
// again while its frame was still being given back, so each round trip moved it down by the
// height of its title bar. A window manager (known by the frame it gives the window) keeps the
// window's place and size itself, so there the window goes to full screen and back by SDL alone.
// Mended: the way back lost the window's smallest size, so it is set again.
void SdlWindow::toggleFullscreen() {
  SDL_Window* window = window_.get();
  const bool full = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  if (!full) {
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;
    framed_ = SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) == 0 &&
              (top > 0 || left > 0 || bottom > 0 || right > 0);
    SDL_GetWindowPosition(window, &windowed_.x, &windowed_.y);
    SDL_GetWindowSize(window, &windowed_.w, &windowed_.h);
    SDL_Rect display{};
    const int index = SDL_GetWindowDisplayIndex(window);
    if (!framed_ && index >= 0 && SDL_GetDisplayBounds(index, &display) == 0) {
      SDL_SetWindowBordered(window, SDL_FALSE);
      SDL_SetWindowPosition(window, display.x, display.y);
      SDL_SetWindowSize(window, display.w, display.h);
    }
    SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
    return;
  }
  SDL_SetWindowFullscreen(window, 0);
  if (!framed_) {
    SDL_SetWindowBordered(window, SDL_TRUE);
  }
  // Not every window manager gives the window back its size by itself; only one that framed it
  // gives it back its place.
  if (windowed_.w > 0 && windowed_.h > 0) {
    SDL_SetWindowSize(window, windowed_.w, windowed_.h);
    if (!framed_) {
      SDL_SetWindowPosition(window, windowed_.x, windowed_.y);
    }
  }
  keepMinimumSize();
}

void SdlWindow::keepMinimumSize() {
  SDL_SetWindowMinimumSize(window_.get(), pictureWidth(settings_.shape, 1),
                           pictureHeight(settings_.shape, 1));
}

bool SdlWindow::fullscreen() const {
  return (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

std::optional<WindowSize> SdlWindow::windowedSize() const {
  if (fullscreen()) {
    if (windowed_.w > 0 && windowed_.h > 0) {
      return WindowSize{windowed_.w, windowed_.h};
    }
    return std::nullopt;
  }
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(window_.get(), &width, &height);
  if (width <= 0 || height <= 0) {
    return std::nullopt;
  }
  return WindowSize{width, height};
}

void SdlWindow::handle(const SDL_Event& event, WindowCore& core) {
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
          core.repaint();
        }
      } else if (auto key = sdl::keyFromKeyDown(event.key.keysym)) {
        core.pressKey(std::move(*key));
      }
      break;
    case SDL_TEXTINPUT:
      for (Key& key : sdl::keysFromText(event.text.text)) {
        core.pressKey(std::move(key));
      }
      break;
    case SDL_MOUSEBUTTONDOWN:
      // A touch arrives as a left click too.
      if (event.button.button == SDL_BUTTON_LEFT) {
        click(event.button.x, event.button.y, core);
      }
      break;
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
          presenter_->redrawAll();
          core.repaint();
          break;
        default:
          break;
      }
      break;
    case SDL_RENDER_TARGETS_RESET:
      presenter_->redrawAll();
      core.repaint();
      break;
    case SDL_RENDER_DEVICE_RESET:
      presenter_->resetTextures();
      core.repaint();
      break;
    default:
      break;
  }
}

void SdlWindow::takeEvents(WindowCore& core) {
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) {
    handle(event, core);
  }
}

void SdlWindow::awaitEvents(WindowCore& core, std::optional<std::chrono::milliseconds> timeout) {
  SDL_Event event;
  if (!timeout) {
    if (SDL_WaitEvent(&event) != 0) {
      handle(event, core);
    } else {
      SDL_Delay(10);  // the event queue failed; try again without spinning
    }
    return;
  }
  const int milliseconds = static_cast<int>(std::clamp<std::chrono::milliseconds::rep>(
      timeout->count(), 0, std::numeric_limits<int>::max()));
  if (SDL_WaitEventTimeout(&event, milliseconds) != 0) {
    handle(event, core);
  }
}

}  // namespace

std::unique_ptr<Host> openWindowHost(const Framebuffer& screen, const WindowSettings& settings,
                                     std::string& error) {
  auto window = std::make_unique<SdlWindow>(settings);
  if (!window->open(error)) {
    return nullptr;
  }
  return std::make_unique<WindowCore>(
      screen, Overlay(settings.help, settings.colourLetters, settings.pace), std::move(window));
}

}  // namespace zoret::platform
