#include "platform/web/web_host.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "platform/hosts/window_core.h"
#include "platform/screen/rgb_image.h"
#include "platform/screen/window_fit.h"
#include "platform/web/canvas_image.h"
#include "platform/web/web_keys.h"

// The page's side of the host lives in the page (ZoretPage); these only pass the calls on.
// clang-format off
EM_JS(void, pageShowRegion, (const std::uint8_t* rgba, int x, int y, int width, int height), {
  ZoretPage.showRegion(HEAPU8.buffer, rgba, x, y, width, height);
});
EM_JS(void, pageNoteWait, (int kind, int question), { ZoretPage.noteWait(kind, question); });
EM_JS(void, pageNoteKeyTaken, (), { ZoretPage.noteKeyTaken(); });
EM_JS(void, pageNoteOverlay, (int helpPage, int lettersShown, const char* pace, int standingOpen), {
  ZoretPage.noteOverlay(helpPage, lettersShown !== 0, UTF8ToString(pace), standingOpen !== 0);
});
EM_JS(void, pageWake, (), { ZoretPage.wake(); });
EM_JS(void, pageSay, (const char* text, int onRequest), {
  ZoretPage.say(UTF8ToString(text), onRequest !== 0);
});
EM_JS(void, pageProgramEnded, (), { ZoretPage.programEnded(); });
// Resolves when the page wakes the game with a key, or after timeoutMs when it is not negative.
EM_ASYNC_JS(void, pageAwaitKey, (int timeoutMs), { await ZoretPage.awaitKey(timeoutMs); });
// clang-format on

namespace zoret::platform::web {

namespace {

void show(CanvasImage& image, const RgbImage& picture) {
  const Region changed = image.update(picture);
  if (!changed.empty()) {
    pageShowRegion(image.rgba(), changed.x, changed.y, changed.width, changed.height);
  }
}

// The page's side of the game's host: the browser's key presses become keys for the core, and
// the core's pictures go to the canvas. The page's sleep on a promise is the one place where the
// game gives the browser its turn; the key presses arrive then, and are handed to the core as
// soon as the game wakes.
class PageWindow final : public WindowBackend {
 public:
  PageWindow();
  PageWindow(const PageWindow&) = delete;
  PageWindow& operator=(const PageWindow&) = delete;
  ~PageWindow() override;

  void takeEvents(WindowCore& core) override;
  void awaitEvents(WindowCore& core, std::optional<std::chrono::milliseconds> timeout) override;
  void show(const RgbImage& picture, const Overlay& overlay) override;
  void noteWait(WaitKind kind, QuestionId question) override {
    pageNoteWait(static_cast<int>(kind), static_cast<int>(question.number));
  }
  void noteKeyTaken() override { pageNoteKeyTaken(); }
  void say(const std::vector<std::string>& lines, Said said) override;

 private:
  static EM_BOOL onKeyDown(int eventType, const EmscriptenKeyboardEvent* event, void* self);
  static EM_BOOL onClick(int eventType, const EmscriptenMouseEvent* event, void* self);

  CanvasImage image_;
  // What the player did while the game slept, not yet handed to the core, in order: a key, or
  // a tap at a point of the screen.
  struct Pressed {
    std::optional<Key> key;
    ScreenPoint tap;
  };
  std::vector<Pressed> pressed_;
};

constexpr const char* kCanvas = "#screen";

PageWindow::PageWindow() {
  emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, this, EM_TRUE, onKeyDown);
  emscripten_set_click_callback(kCanvas, this, EM_TRUE, onClick);
}

PageWindow::~PageWindow() {
  emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, nullptr, EM_TRUE, nullptr);
  emscripten_set_click_callback(kCanvas, nullptr, EM_TRUE, nullptr);
}

// Every key of the game wakes the sleeping game, which then takes it (the page's own keys, the
// help and the colour letters, stop in the core as in the window).
EM_BOOL PageWindow::onKeyDown(int, const EmscriptenKeyboardEvent* event, void* self) {
  auto& window = *static_cast<PageWindow*>(self);
  BrowserKey pressed = translateBrowserKey(
      event->key, {event->ctrlKey != 0, event->altKey != 0, event->metaKey != 0});
  if (pressed.key) {
    window.pressed_.push_back({std::move(*pressed.key), {}});
    pageWake();
  }
  return pressed.keptFromBrowser ? EM_TRUE : EM_FALSE;
}

// A click on the canvas, whether of a mouse or the tap of a finger or a pen: the browser makes
// one of a tap only when it is no gesture, so a pinch to zoom names nothing. The canvas shows
// the 640x350 screen stretched over its whole box.
EM_BOOL PageWindow::onClick(int, const EmscriptenMouseEvent* event, void* self) {
  auto& window = *static_cast<PageWindow*>(self);
  double width = 0;
  double height = 0;
  if (emscripten_get_element_css_size(kCanvas, &width, &height) != EMSCRIPTEN_RESULT_SUCCESS) {
    return EM_FALSE;
  }
  const ScreenRect box{0, 0, static_cast<int>(std::lround(width)),
                       static_cast<int>(std::lround(height))};
  if (const auto point = screenPointAt(box, static_cast<double>(event->targetX) + 0.5,
                                       static_cast<double>(event->targetY) + 0.5)) {
    window.pressed_.push_back({std::nullopt, *point});
    pageWake();
  }
  return EM_FALSE;
}

void PageWindow::takeEvents(WindowCore& core) {
  // Handed over one by one, so that a tap reads the line as the keys before it left it.
  std::vector<Pressed> pressed = std::move(pressed_);
  pressed_.clear();
  for (Pressed& one : pressed) {
    if (one.key) {
      core.pressKey(std::move(*one.key));
    } else {
      core.tap(one.tap);
    }
  }
}

// The game sleeps on a promise that the next key (or the timeout) fulfils; without a timeout no
// timer is set at all, so a waiting page does nothing.
void PageWindow::awaitEvents(WindowCore& core, std::optional<std::chrono::milliseconds> timeout) {
  pageAwaitKey(timeout ? static_cast<int>(std::clamp<std::chrono::milliseconds::rep>(
                             timeout->count(), 0, std::numeric_limits<int>::max()))
                       : -1);
  takeEvents(core);
}

// The lines go to the page's live region, which a screen reader reads out.
void PageWindow::say(const std::vector<std::string>& lines, Said said) {
  std::string text;
  for (const std::string& line : lines) {
    text += (text.empty() ? "" : "\n") + line;
  }
  pageSay(text.c_str(), said == Said::OnRequest ? 1 : 0);
}

void PageWindow::show(const RgbImage& picture, const Overlay& overlay) {
  web::show(image_, picture);
  pageNoteOverlay(overlay.helpPage(), overlay.labelsShown() ? 1 : 0,
                  std::string(paceName(overlay.pace())).c_str(), overlay.standingOpen() ? 1 : 0);
}

}  // namespace

std::unique_ptr<Host> openPageHost(const Framebuffer& screen, HelpPages help) {
  return std::make_unique<WindowCore>(screen, Overlay(std::move(help)),
                                      std::make_unique<PageWindow>());
}

void announceProgramEnd(const Framebuffer& screen) {
  CanvasImage image;
  show(image, screenToRgb(screen));
  pageProgramEnded();
}

}  // namespace zoret::platform::web
