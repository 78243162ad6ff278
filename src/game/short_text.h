#pragma once

#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>

namespace zoret {

// Writes a short text to a stream, out of line, so that this header needs no <ostream>.
std::ostream& writeText(std::ostream& out, std::string_view text);

// A short text held in place: at most Capacity characters, copied as a few bytes and never
// allocated. Text past the capacity is dropped. It reads and compares like the text it holds.
template <std::size_t Capacity>
class ShortText {
 public:
  constexpr ShortText() = default;
  constexpr ShortText(std::string_view text) { assign(text); }
  constexpr ShortText(const char* text) : ShortText(std::string_view(text)) {}
  ShortText(const std::string& text) : ShortText(std::string_view(text)) {}
  // A kind reads as the first characters of a card.
  template <std::size_t Other>
  requires(Other < Capacity) constexpr ShortText(const ShortText<Other>& text)
      : ShortText(text.view()) {}

  constexpr std::string_view view() const { return {text_.data(), size_}; }
  constexpr operator std::string_view() const { return view(); }
  operator std::string() const { return std::string(view()); }

  constexpr bool empty() const { return size_ == 0; }
  constexpr std::size_t size() const { return size_; }
  constexpr void clear() { *this = ShortText(); }
  constexpr char operator[](std::size_t i) const { return text_[i]; }
  constexpr char front() const { return text_[0]; }
  constexpr char back() const { return text_[size_ - 1]; }
  constexpr const char* begin() const { return text_.data(); }
  constexpr const char* end() const { return text_.data() + size_; }
  constexpr void push_back(char c) {
    if (size_ < Capacity) {
      text_[size_++] = c;
    }
  }

  // Every unused byte is zero, so equal texts are equal bytes, and every byte is compared.
  friend constexpr bool operator==(const ShortText& a, const ShortText& b) {
    unsigned differ = static_cast<unsigned>(a.size_ ^ b.size_);
    for (std::size_t i = 0; i < Capacity; ++i) {
      differ |= static_cast<unsigned>(static_cast<unsigned char>(a.text_[i]) ^
                                      static_cast<unsigned char>(b.text_[i]));
    }
    return differ == 0;
  }
  friend constexpr bool operator==(const ShortText& a, std::string_view b) { return a.view() == b; }
  friend constexpr bool operator==(const ShortText& a, const char* b) {
    return a.view() == std::string_view(b);
  }
  friend bool operator==(const ShortText& a, const std::string& b) { return a.view() == b; }
  friend constexpr std::strong_ordering operator<=>(const ShortText& a, const ShortText& b) {
    return a.view().compare(b.view()) <=> 0;
  }

  friend std::string operator+(const ShortText& a, const ShortText& b) { return join(a, b); }
  friend std::string operator+(const char* a, const ShortText& b) { return join(a, b); }
  friend std::string operator+(const std::string& a, const ShortText& b) { return join(a, b); }
  friend std::string operator+(const ShortText& a, const char* b) { return join(a, b); }
  friend std::string operator+(const ShortText& a, const std::string& b) { return join(a, b); }
  friend std::ostream& operator<<(std::ostream& out, const ShortText& text) {
    return writeText(out, text.view());
  }

 private:
  static std::string join(std::string_view a, std::string_view b) {
    std::string joined(a);
    joined += b;
    return joined;
  }
  // Every byte is set, the unused ones to zero, in a loop of fixed length.
  constexpr void assign(std::string_view text) {
    const std::size_t size = text.size() < Capacity ? text.size() : Capacity;
    for (std::size_t i = 0; i < Capacity; ++i) {
      text_[i] = i < size ? text[i] : '\0';
    }
    size_ = static_cast<std::uint8_t>(size);
  }

  std::array<char, Capacity> text_{};
  std::uint8_t size_ = 0;
};

}  // namespace zoret
