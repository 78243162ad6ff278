#pragma once

// The routines a screen draws its wide fills, rows of bands, lines of text and pictures with, in
// one form for each generation of the instruction set. A screen takes its form from the table in
// framebuffer_kernels.cpp when it is made; the AVX-512 form lives in framebuffer_avx512.cpp.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/screen/framebuffer.h"

namespace zoret::platform::screen_kernels {

// The rows of a wide rectangle are written a cache line at a time; a screen row is a whole
// number of lines.
inline constexpr std::size_t kLineSize = 64;
static_assert(kScreenWidth % kLineSize == 0, "every screen row starts on a cache line");

inline std::uint8_t clampAttribute(int attribute) {
  return static_cast<std::uint8_t>(attribute & (kAttributeCount - 1));
}

// The bands of a row one at a time, left to right, each cut to the columns from clipLeft to
// clipRight; bands with nothing left are skipped. The bands given so far cover the columns from
// rowLeft() to rowRight(), none when rowRight() is below 0.
class ClippedBands {
 public:
  ClippedBands(int left, std::span<const Framebuffer::Band> bands, int clipLeft, int clipRight)
      : from_(left), bands_(bands), clipLeft_(clipLeft), clipRight_(clipRight) {}

  bool next(int& left, int& right, std::uint8_t& value) {
    while (!bands_.empty()) {
      const Framebuffer::Band& band = bands_.front();
      bands_ = bands_.subspan(1);
      left = std::max(from_, clipLeft_);
      right = std::min(band.right, clipRight_);
      from_ = std::max(from_, band.right + 1);
      if (left <= right) {
        value = clampAttribute(band.attribute);
        rowLeft_ = std::min(rowLeft_, left);
        rowRight_ = std::max(rowRight_, right);
        return true;
      }
    }
    return false;
  }
  int rowLeft() const { return rowLeft_; }
  int rowRight() const { return rowRight_; }

 private:
  int rowLeft_ = kScreenWidth;
  int rowRight_ = -1;
  int from_;
  std::span<const Framebuffer::Band> bands_;
  int clipLeft_;
  int clipRight_;
};

// One form's routines. Each writes inside the screen's pixels, which start on a cache line.
struct Kernels {
  // `rows` rows of `width` bytes (at least a cache line), kScreenWidth apart from `out`, to
  // `value`, from the bottom row up.
  void (*fillRows)(std::uint8_t* out, std::size_t width, std::size_t rows, std::uint8_t value);
  // The rows of a fill of bands from `screenRow`, the top row's first pixel, from the bottom row
  // up. Returns the pixels written in each row.
  std::size_t (*fillBandRows)(std::uint8_t* screenRow, std::size_t rows, ClippedBands bands);
  // `count` cells side by side from `out`, each as Framebuffer::drawCells draws one.
  void (*writeCells)(std::uint8_t* out, const Framebuffer::CellRows* cells, std::size_t count,
                     std::uint8_t on, std::uint8_t off);
  // `rows` rows of `count` attributes from `source` (`stride` apart) to `out` (kScreenWidth
  // apart), each kept to 0..15.
  void (*copyAttributeRows)(std::uint8_t* out, const std::uint8_t* source, std::size_t count,
                            std::size_t rows, std::size_t stride);
};

// The routines of the form, where the processor runs it; otherwise of the widest form after it
// in the table that the processor runs (the baseline runs everywhere).
const Kernels& kernelsFor(Instructions instructions);

// The baseline's routines that the AVX-512 form uses for cells off the text columns and for
// pictures narrower than a cache line.
void writeCellsBaseline(std::uint8_t* out, const Framebuffer::CellRows* cells, std::size_t count,
                        std::uint8_t on, std::uint8_t off);
void copyAttributeRowsBaseline(std::uint8_t* out, const std::uint8_t* source, std::size_t count,
                               std::size_t rows, std::size_t stride);

#if defined(__x86_64__)
// The AVX-512 form, for processors with AVX-512 F, BW and BITALG.
extern const Kernels kAvx512Kernels;
#endif

}  // namespace zoret::platform::screen_kernels
