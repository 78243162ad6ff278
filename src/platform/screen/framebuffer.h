#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <new>
#include <span>
#include <string_view>
#include <vector>

#include "platform/screen/screen_size.h"
#include "platform/screen/stroke.h"

namespace zoret::platform {

inline constexpr int kAttributeCount = 16;

struct Rgb {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

using Palette = std::array<Rgb, kAttributeCount>;

// Whether drawing reaches the pixels. Games played only for their results (a simulation) skip it.
enum class Drawing { On, Off };

// The forms of the screen's wide fills, rows of bands, lines of text and pictures, each written
// for a generation of the instruction set: AVX-512, AVX2, or only the baseline the program is
// built for. Every form draws the same pixels; the tests compare them on every machine they run
// on.
enum class Instructions { Avx512, Avx2, Baseline };

// "AVX-512", "AVX2" or "baseline".
std::string_view instructionsName(Instructions instructions);
// Whether this processor runs the form: the baseline everywhere, the others on x86-64
// processors that have their instructions.
bool processorRuns(Instructions instructions);
// The widest form this processor runs.
Instructions widestInstructions();

namespace screen_kernels {
struct Kernels;
}

// Memory for the screen's pixels that starts on a cache line. A screen row is a whole number of
// lines, so every row does too, and the fills may write whole lines.
template <typename T>
struct CacheLineAllocator {
  using value_type = T;
  static constexpr std::align_val_t kAlignment{64};

  CacheLineAllocator() = default;
  template <typename U>
  CacheLineAllocator(const CacheLineAllocator<U>&) {}

  T* allocate(std::size_t count) {
    return static_cast<T*>(::operator new(count * sizeof(T), kAlignment));
  }
  void deallocate(T* memory, std::size_t) { ::operator delete(memory, kAlignment); }
  friend bool operator==(const CacheLineAllocator&, const CacheLineAllocator&) = default;
};

// The colour of one of the 64 EGA colour values: bits 0-2 give blue, green and red at 0xAA,
// bits 3-5 add 0x55 to blue, green and red.
Rgb egaColour(int egaValue);

// The 640x350 screen: one attribute (0..15) per pixel, and the palette that gives each attribute
// its colour. Every drawing operation clips to the screen. The generation counter rises with
// every change, so a window knows when a new frame is worth presenting.
class Framebuffer {
 public:
  // The 8 pixel rows of a text cell, the leftmost pixel of each in its highest bit.
  using CellRows = std::array<std::uint8_t, 8>;

  // A screen of attribute 0. Made with Drawing::Off, it takes no memory for its pixels until
  // drawing is first turned on. It draws with the form of `instructions` where the processor
  // runs it, otherwise with the widest narrower form it runs.
  explicit Framebuffer(Drawing drawing = Drawing::On,
                       Instructions instructions = widestInstructions());

  int pixel(int x, int y) const;  // 0 outside the screen
  // The whole rectangle with these corners, in any order, edges included.
  void fillBox(int x1, int y1, int x2, int y2, int attribute);
  // Rows top..bottom of bands side by side from x = left, each band from the end of the one
  // before it to its `right`, in its attribute: the same pixels, each written once, as a fillBox
  // for each band, in one pass over the rows.
  struct Band {
    int right = 0;
    int attribute = 0;
  };
  void fillBands(int left, int top, int bottom, std::span<const Band> bands);
  // 8x8 cells side by side from (left, top), a line of text: in each cell the pixels whose bits
  // are set in its rows (the leftmost in each row's highest bit) in onAttribute, the others in
  // offAttribute.
  void drawCells(int left, int top, std::span<const CellRows> cells, int onAttribute,
                 int offAttribute);
  // The first `columns` columns of a picture `width` pixels wide, one attribute per pixel, row
  // after row, with its top-left corner at (left, top).
  void drawPicture(int left, int top, std::span<const std::uint8_t> picture, int width,
                   int columns);
  // The shape from the origin (x, y) in one attribute: its spans, each pixel written as often as
  // its strokes cover it. Inline where the shape has a writer of its own and lies wholly inside
  // the clip rectangle, as nearly every card and number does.
  void drawShape(int x, int y, const Shape& shape, int attribute) {
    if (drawing_ == Drawing::On && shape.write != nullptr && x + shape.left >= clipLeft_ &&
        x + shape.right <= clipRight_ && y + shape.top >= clipTop_ &&
        y + shape.bottom <= clipBottom_) {
      shape.write(pixels_.data(), y * kScreenWidth + x,
                  static_cast<std::uint8_t>(attribute & (kAttributeCount - 1)));
      bytesWritten_ += shape.pixelCount;
      ++generation_;
      return;
    }
    drawShapeSpans(x, y, shape, attribute);
  }
  void clear(int attribute);
  // Until clearClip, drawing (clear and scrollUp aside) reaches only the rectangle with these
  // corners, in any order, edges included; everything else is left as it is.
  void setClip(int x1, int y1, int x2, int y2);
  void clearClip();
  // Moves the pixel rows firstRow+lines..lastRow up by `lines`, filling the freed rows.
  void scrollUp(int firstRow, int lastRow, int lines, int fillAttribute);

  // With Drawing::Off every drawing operation leaves the pixels and the generation as they are.
  void setDrawing(Drawing drawing);
  Drawing drawing() const { return drawing_; }

  const Palette& palette() const { return palette_; }
  void setPalette(const Palette& palette);

  std::span<const std::uint8_t> pixels() const;
  std::uint64_t generation() const { return generation_; }
  // Pixels written so far, whether or not they changed: what drawing costs, for the benchmarks.
  std::uint64_t bytesWritten() const { return bytesWritten_; }

 private:
  void plot(int x, int y, int attribute);
  // drawShape span by span: shapes without a writer, or reaching past the clip rectangle.
  void drawShapeSpans(int x, int y, const Shape& shape, int attribute);
  // The rectangle left..right by top..bottom (in order) cut to the clip rectangle.
  void fillClipped(int left, int top, int right, int bottom, std::uint8_t value);
  bool inClip(int x, int y) const;

  // Empty until drawing is first on; the screen is all attribute 0 until then.
  std::vector<std::uint8_t, CacheLineAllocator<std::uint8_t>> pixels_;
  int clipLeft_ = 0;
  int clipTop_ = 0;
  int clipRight_ = kScreenWidth - 1;
  int clipBottom_ = kScreenHeight - 1;
  Palette palette_{};
  std::uint64_t generation_ = 0;
  std::uint64_t bytesWritten_ = 0;
  Drawing drawing_ = Drawing::On;
  // The routines of the screen's form of the instruction set.
  const screen_kernels::Kernels* kernels_;
};

}  // namespace zoret::platform
