#include "platform/web/web_host.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <deque>

#include "platform/hosts/local_clock.h"
#include "platform/screen/rgb_image.h"
#include "platform/web/canvas_image.h"
#include "platform/web/web_keys.h"

// The page's side of the host lives in the page (ZoretPage); these only pass the calls on.
// clang-format off
EM_JS(void, pageShowRegion, (const std::uint8_t* rgba, int x, int y, int width, int height), {
  ZoretPage.showRegion(HEAPU8.buffer, rgba, x, y, width, height);
});
EM_JS(void, pageNoteWait, (int kind, int question), { ZoretPage.noteWait(kind, question); });
EM_JS(void, pageNoteKeyTaken, (), { ZoretPage.noteKeyTaken(); });
EM_JS(void, pageNoteOverlay, (int helpPage, int lettersShown), {
  ZoretPage.noteOverlay(helpPage, lettersShown !== 0);
});
EM_JS(void, pageWake, (), { ZoretPage.wake(); });
EM_JS(void, pageProgramEnded, (), { ZoretPage.programEnded(); });
// Resolves when the page wakes the game with a key, or after timeoutMs when it is not negative.
EM_ASYNC_JS(void, pageAwaitKey, (int timeoutMs), { await ZoretPage.awaitKey(timeoutMs); });
// clang-format on

namespace zoret::platform::web {

namespace {

// Keys typed ahead are kept up to this many, as in the window.
constexpr std::size_t kMostKeysWaiting = 64;

void show(CanvasImage& image, const RgbImage& picture) {
  const Region changed = image.update(picture);
  if (!changed.empty()) {
    pageShowRegion(image.rgba(), changed.x, changed.y, changed.width, changed.height);
  }
}

class PageHost : public Host {
 public:
  PageHost(const Framebuffer& screen, HelpPages help);
  PageHost(const PageHost&) = delete;
  PageHost& operator=(const PageHost&) = delete;
  ~PageHost() override;

  std::optional<Key> takeKey() override;
  bool keyWaiting() override { return !keys_.empty() && !overlay_.helpOpen(); }
  void beginWait(WaitKind kind, Question question) override {
    pageNoteWait(static_cast<int>(kind), static_cast<int>(question));
  }
  bool waitForKey(WaitKind kind, std::optional<std::chrono::milliseconds> timeout) override;
  SteadyTime now() override { return std::chrono::steady_clock::now(); }
  double secondsSinceMidnight() override { return localSecondsSinceMidnight(); }
  void setColourLabelSource(ColourLabelSource source) override {
    labelSource_ = std::move(source);
    pictureDue_ = true;
  }

 private:
  static EM_BOOL onKeyDown(int eventType, const EmscriptenKeyboardEvent* event, void* self);
  void present();

  const Framebuffer& screen_;
  Overlay overlay_;
  ColourLabelSource labelSource_;
  RgbImage picture_;
  CanvasImage image_;
  std::deque<Key> keys_;
  std::uint64_t presentedScreen_ = 0;
  std::uint64_t presentedOverlay_ = 0;
  bool pictureDue_ = true;
};

PageHost::PageHost(const Framebuffer& screen, HelpPages help)
    : screen_(screen), overlay_(std::move(help)) {
  emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, this, EM_TRUE, onKeyDown);
  present();
}

PageHost::~PageHost() {
  emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, nullptr, EM_TRUE, nullptr);
}

// The page's own keys (the help and the colour letters) stop here, as in the window; every
// other key of the game joins the queue. Either way the sleeping game is woken to show it.
EM_BOOL PageHost::onKeyDown(int, const EmscriptenKeyboardEvent* event, void* self) {
  auto& host = *static_cast<PageHost*>(self);
  BrowserKey pressed = translateBrowserKey(
      event->key, {event->ctrlKey != 0, event->altKey != 0, event->metaKey != 0});
  if (pressed.key) {
    if (host.overlay_.passesToGame(*pressed.key)) {
      if (host.keys_.size() < kMostKeysWaiting) {
        host.keys_.push_back(std::move(*pressed.key));
      }
    }
    pageWake();
  }
  return pressed.keptFromBrowser ? EM_TRUE : EM_FALSE;
}

void PageHost::present() {
  if (!pictureDue_ && screen_.generation() == presentedScreen_ &&
      overlay_.generation() == presentedOverlay_) {
    return;
  }
  overlay_.drawPicture(screen_, labelSource_, picture_);
  show(image_, picture_);
  pageNoteOverlay(overlay_.helpPage(), overlay_.labelsShown() ? 1 : 0);
  presentedScreen_ = screen_.generation();
  presentedOverlay_ = overlay_.generation();
  pictureDue_ = false;
}

std::optional<Key> PageHost::takeKey() {
  // While the help is open the game is held: keys typed before it wait until it is closed.
  if (keys_.empty() || overlay_.helpOpen()) {
    return std::nullopt;
  }
  Key key = std::move(keys_.front());
  keys_.pop_front();
  pageNoteKeyTaken();
  return key;
}

// The one place where the game gives the browser its turn: the picture goes to the canvas, and
// the game sleeps on a promise that the next key (or the timeout) fulfils. A key wait without a
// timeout sets no timer at all, so a waiting page does nothing. A pause's time runs only while
// the help is closed: the help holds the game where it was, as in the window.
bool PageHost::waitForKey(WaitKind, std::optional<std::chrono::milliseconds> timeout) {
  double left =
      timeout ? static_cast<double>(std::max<std::chrono::milliseconds::rep>(timeout->count(), 0))
              : 0.0;
  while (true) {
    present();
    if (overlay_.helpOpen()) {
      pageAwaitKey(-1);
      continue;
    }
    if (!keys_.empty()) {
      return true;
    }
    if (!timeout) {
      pageAwaitKey(-1);
      continue;
    }
    if (left <= 0.0) {
      return false;
    }
    const double start = emscripten_get_now();
    pageAwaitKey(static_cast<int>(std::ceil(left)));
    left -= emscripten_get_now() - start;
  }
}

}  // namespace

std::unique_ptr<Host> openPageHost(const Framebuffer& screen, HelpPages help) {
  return std::make_unique<PageHost>(screen, std::move(help));
}

void announceProgramEnd(const Framebuffer& screen) {
  CanvasImage image;
  show(image, screenToRgb(screen));
  pageProgramEnded();
}

}  // namespace zoret::platform::web
