#include "platform/session/key_queue.h"

#include <stdexcept>

namespace zoret::platform {

namespace {

constexpr std::size_t kLeastDropped = 4096;

// How many bytes the key at `at` takes: two for NUL and its scan code, one for any other byte.
std::size_t keyLength(std::string_view bytes, std::size_t at) {
  return bytes[at] == '\0' && at + 1 < bytes.size() ? 2 : 1;
}

}  // namespace

KeyQueue::KeyQueue(const std::vector<std::string>& keys) {
  for (const std::string& key : keys) {
    push_back(key);
  }
}

std::optional<KeyQueue> KeyQueue::fromScript(std::string script, std::string& error) {
  KeyQueue queue;
  for (std::size_t i = 0; i < script.size(); ++i) {
    if (script[i] == '\0') {
      if (i + 1 == script.size()) {
        error = "its last byte is a NUL with no scan code after it";
        return std::nullopt;
      }
      ++i;
    } else if (script[i] == '\n') {
      script[i] = '\r';
    }
    ++queue.count_;
  }
  queue.bytes_ = std::move(script);
  return queue;
}

KeyQueue KeyQueue::ofScript(std::string_view script) {
  std::string error;
  std::optional<KeyQueue> queue = fromScript(std::string(script), error);
  if (!queue) {
    throw std::invalid_argument("not a key script: " + error);
  }
  return std::move(*queue);
}

std::string KeyQueue::front() const {
  return std::string(bytes_, front_, keyLength(bytes_, front_));
}

void KeyQueue::pop() {
  front_ += keyLength(bytes_, front_);
  --count_;
  // The keys taken are dropped once they are the greater part, so that a queue topped up as it
  // goes (a test typing key by key) does not grow without end.
  if (empty()) {
    bytes_.clear();
    front_ = 0;
  } else if (front_ > kLeastDropped && front_ > bytes_.size() / 2) {
    bytes_.erase(0, front_);
    front_ = 0;
  }
}

void KeyQueue::push_back(const std::string& key) {
  const bool oneByte = key.size() == 1 && key[0] != '\0';
  const bool special = key.size() == 2 && key[0] == '\0';
  if (!oneByte && !special) {
    throw std::invalid_argument("a key is one byte other than NUL, or NUL and a scan code");
  }
  bytes_ += key;
  ++count_;
}

void KeyQueue::append(const KeyQueue& more) {
  bytes_.append(more.bytes_, more.front_);
  count_ += more.count_;
}

std::string KeyQueue::const_iterator::operator*() const {
  return std::string(bytes_.substr(at_, keyLength(bytes_, at_)));
}

KeyQueue::const_iterator& KeyQueue::const_iterator::operator++() {
  at_ += keyLength(bytes_, at_);
  return *this;
}

}  // namespace zoret::platform
