#pragma once

#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zoret::platform {

// Keys waiting to be typed, kept as the bytes of a key script: one byte for a key, NUL and the
// scan code for a special key. A script of any length takes one byte of memory for each of its
// bytes, where a list of keys would take a whole string for each.
// A key comes and goes as the text the hosts give it (their Key): the character typed, or NUL and
// the scan code.
class KeyQueue {
 public:
  KeyQueue() = default;
  // The keys of a list, each one byte or NUL and a scan code; anything else is not a key and
  // throws std::invalid_argument.
  KeyQueue(const std::vector<std::string>& keys);  // NOLINT: a list of keys is a queue of them
  KeyQueue(std::initializer_list<std::string> keys) : KeyQueue(std::vector<std::string>(keys)) {}

  // The keys of a script's bytes, taken over without a copy: each byte is one key, LF and CR are
  // both Enter ("\r"), and a NUL with the byte after it is one special key. Nothing, with a
  // one-line reason in `error`, when a NUL has no byte after it (it would be no key at all).
  static std::optional<KeyQueue> fromScript(std::string script, std::string& error);
  // The keys of a script that its maker knows to be one (the set-up answers of the game runner,
  // a test's keys): read as fromScript reads it, and a script it refuses throws
  // std::invalid_argument with the reason.
  static KeyQueue ofScript(std::string_view script);

  bool empty() const { return front_ == bytes_.size(); }
  std::size_t size() const { return count_; }
  // The first key; the queue must not be empty.
  std::string front() const;
  void pop();
  void push_back(const std::string& key);
  void append(const KeyQueue& more);

  // The keys from the first to the last, without taking them.
  class const_iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = std::string;
    using difference_type = std::ptrdiff_t;
    using pointer = void;
    using reference = std::string;

    const_iterator() = default;
    const_iterator(std::string_view bytes, std::size_t at) : bytes_(bytes), at_(at) {}
    std::string operator*() const;
    const_iterator& operator++();
    const_iterator operator++(int) {
      const_iterator before = *this;
      ++*this;
      return before;
    }
    friend bool operator==(const const_iterator& a, const const_iterator& b) {
      return a.at_ == b.at_;
    }

   private:
    std::string_view bytes_;
    std::size_t at_ = 0;
  };
  const_iterator begin() const { return {bytes_, front_}; }
  const_iterator end() const { return {bytes_, bytes_.size()}; }

  // The keys still waiting, as a list.
  std::vector<std::string> keys() const { return {begin(), end()}; }
  // The bytes held, for a check of the memory the keys take.
  std::size_t capacity() const { return bytes_.capacity(); }

  friend bool operator==(const KeyQueue& a, const KeyQueue& b) {
    return std::string_view(a.bytes_).substr(a.front_) ==
           std::string_view(b.bytes_).substr(b.front_);
  }

 private:
  std::string bytes_;
  std::size_t front_ = 0;
  std::size_t count_ = 0;
};

}  // namespace zoret::platform
