#include "platform/web/browser_store.h"

#include <emscripten.h>

#include <cmath>
#include <ctime>
#include <string>

#include "platform/session/input_file.h"

// The page's storage holds text; each byte of a piece is one character of it (0 to 255), so that
// its length and its cuts are those of the bytes. A piece is written with one setItem, which the
// browser does whole or not at all.
// clang-format off
EM_JS(int, pageStateLength, (const char* key), {
  var text;
  try {
    text = localStorage.getItem(UTF8ToString(key));
  } catch (e) {
    return -2;
  }
  if (text === null) {
    return -1;
  }
  for (var i = 0; i < text.length; i++) {
    if (text.charCodeAt(i) > 255) {
      return -3;
    }
  }
  return text.length;
});
EM_JS(void, pageStateCopy, (const char* key, char* into, int length), {
  var text = localStorage.getItem(UTF8ToString(key)) || "";
  for (var i = 0; i < length && i < text.length; i++) {
    HEAPU8[into + i] = text.charCodeAt(i);
  }
});
// 0 written, 1 the storage is full, 2 it cannot be written at all. `append` adds to what is there;
// `cut` at 0 or more keeps only that many characters of it first.
EM_JS(int, pageStateWrite, (const char* key, const char* bytes, int length, int append, int cut), {
  var name = UTF8ToString(key);
  try {
    var text = append ? (localStorage.getItem(name) || "") : "";
    if (cut >= 0) {
      text = text.slice(0, cut);
    }
    var added = [];
    for (var i = 0; i < length; i += 8192) {
      added.push(String.fromCharCode.apply(null, HEAPU8.subarray(bytes + i,
                                                                 bytes + Math.min(length, i + 8192))));
    }
    localStorage.setItem(name, text + added.join(""));
    localStorage.setItem(name + '.written', String(Date.now()));
    return 0;
  } catch (e) {
    return e && (e.name === 'QuotaExceededError' || e.code === 22) ? 1 : 2;
  }
});
EM_JS(void, pageStateRemove, (const char* key), {
  var name = UTF8ToString(key);
  try {
    localStorage.removeItem(name);
    localStorage.removeItem(name + '.written');
  } catch (e) {
  }
});
// The piece under a free key of its own, found from 1 to `most`: its number, 0 when every one is
// taken, -1 when the storage cannot be written.
EM_JS(int, pageStateMoveAside, (const char* key, int most), {
  var name = UTF8ToString(key);
  try {
    var text = localStorage.getItem(name);
    if (text === null) {
      return -1;
    }
    for (var attempt = 1; attempt <= most; attempt++) {
      var aside = name + (attempt === 1 ? '.unreadable' : '.unreadable-' + attempt);
      if (localStorage.getItem(aside) === null) {
        localStorage.setItem(aside, text);
        localStorage.removeItem(name);
        localStorage.removeItem(name + '.written');
        return attempt;
      }
    }
    return 0;
  } catch (e) {
    return -1;
  }
});
EM_JS(double, pageStateWrittenAt, (const char* key), {
  try {
    var at = Number(localStorage.getItem(UTF8ToString(key) + '.written'));
    return at > 0 ? at : NaN;
  } catch (e) {
    return NaN;
  }
});
// 0 held, 1 another tab holds it, 2 it cannot be had. A page that a reload replaces may let it go
// a moment after the new one asks, so the new one waits for it a little. A browser without Web
// Locks cannot tell one tab from another, and keeps as if it were the only one.
EM_ASYNC_JS(int, pageTakeLock, (int patienceMs), {
  if (!navigator.locks || !navigator.locks.request) {
    return 0;
  }
  return await new Promise(function (resolve) {
    var giveUp = new AbortController();
    var timer = setTimeout(function () { giveUp.abort(); }, patienceMs);
    navigator.locks.request('zoret-game', { signal: giveUp.signal }, function () {
      clearTimeout(timer);
      resolve(0);
      // Held for as long as the page is open.
      return new Promise(function () {});
    }).catch(function (e) {
      clearTimeout(timer);
      resolve(e && e.name === 'AbortError' ? 1 : 2);
    });
  });
});
// clang-format on

namespace zoret::platform::web {

namespace {

// More names than this for one unreadable piece are not tried.
constexpr int kMostAsideNames = 1000;
// How long a page waits for the lock that another may be about to let go.
constexpr int kLockPatienceMs = 1500;

std::string keyOf(std::string_view name) {
  return "zoret/" + std::string(name);
}

bool written(int outcome, std::string_view name, std::string& error) {
  if (outcome == 0) {
    return true;
  }
  error = "cannot write " + keyOf(name) + " in the page's storage: " +
          (outcome == 1 ? "the storage is full" : "the browser does not allow it");
  return false;
}

}  // namespace

std::string BrowserStore::shownName(std::string_view name) const {
  return keyOf(name);
}

std::optional<std::string> BrowserStore::read(std::string_view name, std::string& why) {
  const std::string key = keyOf(name);
  const int length = pageStateLength(key.c_str());
  if (length == -1) {
    return std::nullopt;
  }
  if (length == -2) {
    // The browser gives the page no storage at all: there is nothing to read, and the lock
    // says once that nothing is kept.
    return std::nullopt;
  }
  if (length < 0) {
    why = "it holds characters that no file of the game holds";
    return std::nullopt;
  }
  if (static_cast<std::size_t>(length) > kLargestInput) {
    why = std::string("it is larger than ") + kLargestInputText;
    return std::nullopt;
  }
  std::string text(static_cast<std::size_t>(length), '\0');
  pageStateCopy(key.c_str(), text.data(), length);
  return text;
}

std::string BrowserStore::writtenAt(std::string_view name) {
  const double at = pageStateWrittenAt(keyOf(name).c_str());
  if (std::isnan(at)) {
    return "";
  }
  const std::time_t seconds = static_cast<std::time_t>(at / 1000.0);
  std::tm local{};
  char when[32] = "";
  if (localtime_r(&seconds, &local) != nullptr) {
    std::strftime(when, sizeof when, "%Y-%m-%d %H:%M", &local);
  }
  return when;
}

bool BrowserStore::replace(std::string_view name, std::string_view text, std::string& error) {
  return written(
      pageStateWrite(keyOf(name).c_str(), text.data(), static_cast<int>(text.size()), 0, -1), name,
      error);
}

bool BrowserStore::append(std::string_view name, std::string_view bytes, std::string& error, bool) {
  return written(
      pageStateWrite(keyOf(name).c_str(), bytes.data(), static_cast<int>(bytes.size()), 1, -1),
      name, error);
}

bool BrowserStore::cutTo(std::string_view name, std::uintmax_t length, std::string& error) {
  const int cut = static_cast<int>(std::min<std::uintmax_t>(length, kLargestInput));
  return written(pageStateWrite(keyOf(name).c_str(), "", 0, 1, cut), name, error);
}

void BrowserStore::remove(std::string_view name) {
  pageStateRemove(keyOf(name).c_str());
}

std::optional<std::string> BrowserStore::moveAside(std::string_view name, std::string& error) {
  const std::string key = keyOf(name);
  const int attempt = pageStateMoveAside(key.c_str(), kMostAsideNames);
  if (attempt > 0) {
    return key +
           (attempt == 1 ? std::string(".unreadable") : ".unreadable-" + std::to_string(attempt));
  }
  error = "cannot move " + key + " aside in the page's storage: " +
          (attempt == 0 ? "every name for it is taken" : "the browser does not allow it");
  return std::nullopt;
}

StateStore::Lock BrowserStore::lock(std::string& error) {
  if (!lock_) {
    if (pageStateLength(keyOf("lock").c_str()) == -2) {
      lock_ = Lock::Failed;
      lockRefused_ = "the browser gives the page no storage of its own";
    } else {
      const int outcome = pageTakeLock(kLockPatienceMs);
      lock_ = outcome == 0 ? Lock::Held : outcome == 1 ? Lock::HeldByAnother : Lock::Failed;
      lockRefused_ = "the browser does not give the page a lock of its own";
    }
  }
  if (*lock_ == Lock::Failed) {
    error = lockRefused_;
  }
  return *lock_;
}

}  // namespace zoret::platform::web
