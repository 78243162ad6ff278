#include "platform/web/web_host.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <deque>

#include "platform/local_clock.h"
#include "platform/web/canvas_image.h"
#include "platform/web/web_keys.h"

// The page's side of the host lives in the page (ZoretPage); these only pass the calls on.
// clang-format off
EM_JS(void, pageShowRegion, (const std::uint8_t* rgba, int x, int y, int width, int height), {
  ZoretPage.showRegion(HEAPU8.buffer, rgba, x, y, width, height);
});
EM_JS(void, pageNoteWait, (int kind, int question), { ZoretPage.noteWait(kind, question); });
EM_JS(void, pageNoteKeyTaken, (), { ZoretPage.noteKeyTaken(); });
EM_JS(void, pageWake, (), { ZoretPage.wake(); });
EM_JS(void, pageProgramEnded, (), { ZoretPage.programEnded(); });
// Resolves when the page wakes the game with a key, or after timeoutMs when it is not negative.
EM_ASYNC_JS(void, pageAwaitKey, (int timeoutMs), { await ZoretPage.awaitKey(timeoutMs); });
// clang-format on

namespace zoret::platform::web {

namespace {

// Keys typed ahead are kept up to this many, as in the window.
constexpr std::size_t kMostKeysWaiting = 64;

void show(CanvasImage& image, const Framebuffer& screen) {
  const Region changed = image.update(screen);
  if (!changed.empty()) {
    pageShowRegion(image.rgba(), changed.x, changed.y, changed.width, changed.height);
  }
}

class PageHost : public Host {
 public:
  explicit PageHost(const Framebuffer& screen);
  PageHost(const PageHost&) = delete;
  PageHost& operator=(const PageHost&) = delete;
  ~PageHost() override;

  std::optional<Key> takeKey() override;
  bool keyWaiting() override { return !keys_.empty(); }
  void beginWait(WaitKind kind, Question question) override {
    pageNoteWait(static_cast<int>(kind), static_cast<int>(question));
  }
  bool waitForKey(WaitKind kind, std::optional<std::chrono::milliseconds> timeout) override;
  double secondsSinceMidnight() override { return localSecondsSinceMidnight(); }

 private:
  static EM_BOOL onKeyDown(int eventType, const EmscriptenKeyboardEvent* event, void* self);

  const Framebuffer& screen_;
  CanvasImage image_;
  std::deque<Key> keys_;
};

PageHost::PageHost(const Framebuffer& screen) : screen_(screen) {
  emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, this, EM_TRUE, onKeyDown);
  show(image_, screen_);
}

PageHost::~PageHost() {
  emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, nullptr, EM_TRUE, nullptr);
}

EM_BOOL PageHost::onKeyDown(int, const EmscriptenKeyboardEvent* event, void* self) {
  auto& host = *static_cast<PageHost*>(self);
  const BrowserKey pressed = translateBrowserKey(
      event->key, {event->ctrlKey != 0, event->altKey != 0, event->metaKey != 0});
  if (pressed.key && host.keys_.size() < kMostKeysWaiting) {
    host.keys_.push_back(*pressed.key);
    pageWake();
  }
  return pressed.keptFromBrowser ? EM_TRUE : EM_FALSE;
}

std::optional<Key> PageHost::takeKey() {
  if (keys_.empty()) {
    return std::nullopt;
  }
  Key key = std::move(keys_.front());
  keys_.pop_front();
  pageNoteKeyTaken();
  return key;
}

// The one place where the game gives the browser its turn: the screen goes to the canvas, and
// the game sleeps on a promise that the next key (or the timeout) fulfils. A key wait without a
// timeout sets no timer at all, so a waiting page does nothing.
bool PageHost::waitForKey(WaitKind, std::optional<std::chrono::milliseconds> timeout) {
  show(image_, screen_);
  if (!keys_.empty()) {
    return true;
  }
  int timeoutMs = -1;
  if (timeout) {
    timeoutMs = static_cast<int>(std::max<std::chrono::milliseconds::rep>(timeout->count(), 0));
  }
  pageAwaitKey(timeoutMs);
  return !keys_.empty();
}

}  // namespace

std::unique_ptr<Host> openPageHost(const Framebuffer& screen) {
  return std::make_unique<PageHost>(screen);
}

void announceProgramEnd(const Framebuffer& screen) {
  CanvasImage image;
  show(image, screen);
  pageProgramEnded();
}

}  // namespace zoret::platform::web
