// The AVX-512 form of the screen's wide fills, rows of bands, lines of text and pictures: each
// row written as the whole cache lines it touches, the first and the last through a mask of the
// row's bytes in them, so that no store straddles two lines. The screen's pixels start on a cache
// line, so the lines of a row lie inside the screen.
#include "platform/screen/framebuffer_kernels.h"

#if defined(__x86_64__)

#include <immintrin.h>

#include <array>

#define ZORET_AVX512 __attribute__((target("avx512f,avx512bw,avx512bitalg")))

namespace zoret::platform::screen_kernels {
namespace {

ZORET_AVX512 void fillRows(std::uint8_t* out, std::size_t width, std::size_t rows,
                           std::uint8_t value) {
  const __m512i block = _mm512_set1_epi8(static_cast<char>(value));
  // Where the row's first and last bytes lie in their lines: the same on every row, as a
  // screen row is a whole number of lines.
  const std::uintptr_t first = reinterpret_cast<std::uintptr_t>(out) % kLineSize;
  const std::uintptr_t last = (reinterpret_cast<std::uintptr_t>(out) + width - 1) % kLineSize;
  const __mmask64 firstLineBytes = ~std::uint64_t{0} << first;
  const __mmask64 lastLineBytes = ~std::uint64_t{0} >> (kLineSize - 1 - last);
  for (std::size_t y = rows; y-- > 0;) {
    std::uint8_t* const firstLine = out - first + y * kScreenWidth;
    std::uint8_t* const lastLine = out + width - 1 - last + y * kScreenWidth;
    _mm512_mask_storeu_epi8(firstLine, firstLineBytes, block);
    for (std::uint8_t* at = firstLine + kLineSize; at < lastLine; at += kLineSize) {
      _mm512_store_si512(at, block);
    }
    _mm512_mask_storeu_epi8(lastLine, lastLineBytes, block);
  }
}

// The cache lines of one row made up in registers, then stored on every row as fillRows stores
// a fill.
ZORET_AVX512 std::size_t fillBandRows(std::uint8_t* screenRow, std::size_t rows,
                                      ClippedBands bands) {
  constexpr int kLine = static_cast<int>(kLineSize);
  __m512i lines[kScreenWidth / kLineSize];
  int left = 0;
  int right = 0;
  int previousRight = -1;
  std::uint8_t value = 0;
  while (bands.next(left, right, value)) {
    const __m512i bandBytes = _mm512_set1_epi8(static_cast<char>(value));
    for (int line = left / kLine; line <= right / kLine; ++line) {
      const int from = std::max(left - line * kLine, 0);
      const int to = std::min(right - line * kLine, kLine - 1);
      const auto bytes =
          static_cast<__mmask64>((~std::uint64_t{0} >> (kLine - 1 - to + from)) << from);
      // A line no band has reached yet starts from nothing: the bands before this one end
      // before it.
      const bool fresh = line > previousRight / kLine || previousRight < 0;
      lines[line] =
          _mm512_mask_blend_epi8(bytes, fresh ? _mm512_setzero_si512() : lines[line], bandBytes);
    }
    previousRight = right;
  }
  const int rowLeft = bands.rowLeft();
  const int rowRight = bands.rowRight();
  if (rowRight < 0) {
    return 0;
  }
  const int firstLine = rowLeft / kLine;
  const int lastLine = rowRight / kLine;
  const __mmask64 firstLineBytes = ~std::uint64_t{0} << (rowLeft % kLine);
  const __mmask64 lastLineBytes = ~std::uint64_t{0} >> (kLine - 1 - rowRight % kLine);
  if (firstLine == lastLine) {
    for (std::size_t y = rows; y-- > 0;) {
      _mm512_mask_storeu_epi8(screenRow + y * kScreenWidth + firstLine * kLine,
                              firstLineBytes & lastLineBytes, lines[firstLine]);
    }
    return static_cast<std::size_t>(rowRight - rowLeft + 1);
  }
  // Most rows of bands are one colour between their first and last lines, and those lines are
  // then written from one register, as a fill writes them.
  bool sameMiddle = true;
  for (int line = firstLine + 2; line < lastLine; ++line) {
    sameMiddle = sameMiddle && _mm512_cmpneq_epi8_mask(lines[line], lines[firstLine + 1]) == 0;
  }
  const __m512i firstBytes = lines[firstLine];
  const __m512i middleBytes = lines[firstLine + 1];
  const __m512i lastBytes = lines[lastLine];
  for (std::size_t y = rows; y-- > 0;) {
    std::uint8_t* const row = screenRow + y * kScreenWidth;
    _mm512_mask_storeu_epi8(row + firstLine * kLine, firstLineBytes, firstBytes);
    if (sameMiddle) {
      for (int line = firstLine + 1; line < lastLine; ++line) {
        _mm512_store_si512(row + line * kLine, middleBytes);
      }
    } else {
      for (int line = firstLine + 1; line < lastLine; ++line) {
        _mm512_store_si512(row + line * kLine, lines[line]);
      }
    }
    _mm512_mask_storeu_epi8(row + lastLine * kLine, lastLineBytes, lastBytes);
  }
  return static_cast<std::size_t>(rowRight - rowLeft + 1);
}

// For pixel row y of a cell, the bits of the cell's word that hold the row's pixels from left to
// right, for each of the eight cells of a cache line: the row is the word's byte y, its leftmost
// pixel the byte's highest bit.
struct alignas(kLineSize) CellRowBits {
  std::array<std::uint64_t, 8> places;
};
constexpr std::array<CellRowBits, 8> kCellRowBits = [] {
  std::array<CellRowBits, 8> rows{};
  for (std::uint64_t y = 0; y < 8; ++y) {
    rows[y].places.fill(0x0001020304050607u + 0x0808080808080808u * y);
  }
  return rows;
}();

// Cells on the text columns (a cell's width of the screen's bytes from a line's start), eight to
// a cache line. The eight cells of a line are one load; for each of their pixel rows one
// instruction picks the row's 64 bits out of the eight cells, leftmost pixel first, and they
// choose between the two attributes for the line's 64 pixels. The lines at the two ends write
// only the cells in them. Cells off the columns go as the baseline draws them.
ZORET_AVX512 void writeCells(std::uint8_t* out, const Framebuffer::CellRows* cells,
                             std::size_t count, std::uint8_t on, std::uint8_t off) {
  static_assert(sizeof(Framebuffer::CellRows) == 8, "a cell is one 8-byte word");
  const std::uintptr_t start = reinterpret_cast<std::uintptr_t>(out);
  if (start % 8 != 0) {
    writeCellsBaseline(out, cells, count, on, off);
    return;
  }
  const __m512i onBlock = _mm512_set1_epi8(static_cast<char>(on));
  const __m512i offBlock = _mm512_set1_epi8(static_cast<char>(off));
  std::uint8_t* line = out - start % kLineSize;
  // The cell at the line's first place: before the first cell on the first line.
  auto first = -static_cast<std::ptrdiff_t>(start % kLineSize / 8);
  const auto end = static_cast<std::ptrdiff_t>(count);
  for (; first < end; first += 8, line += kLineSize) {
    const std::ptrdiff_t from = std::max<std::ptrdiff_t>(first, 0) - first;
    const std::ptrdiff_t to = std::min<std::ptrdiff_t>(end - first, 8);
    const auto places = static_cast<__mmask8>((0xFFu << from) & (0xFFu >> (8 - to)));
    const auto bytes =
        static_cast<__mmask64>((~std::uint64_t{0} >> (64 - 8 * (to - from))) << (8 * from));
    // The places outside the cells are masked off, and nothing is read there.
    const auto* words = reinterpret_cast<const void*>(reinterpret_cast<std::uintptr_t>(cells) +
                                                      static_cast<std::uintptr_t>(first * 8));
    const __m512i lineCells = _mm512_maskz_loadu_epi64(places, words);
#pragma GCC unroll 8
    for (std::size_t y = 0; y < 8; ++y) {
      const __mmask64 set =
          _mm512_bitshuffle_epi64_mask(lineCells, _mm512_load_si512(&kCellRowBits[y]));
      _mm512_mask_storeu_epi8(line + y * kScreenWidth, bytes,
                              _mm512_mask_blend_epi8(set, offBlock, onBlock));
    }
  }
}

// Pictures a cache line wide and more, the picture's bytes for a line read in one go; narrower
// ones go as the baseline copies them.
ZORET_AVX512 void copyAttributeRows(std::uint8_t* out, const std::uint8_t* source,
                                    std::size_t count, std::size_t rows, std::size_t stride) {
  if (count < kLineSize) {
    copyAttributeRowsBaseline(out, source, count, rows, stride);
    return;
  }
  const __m512i lowNibbles = _mm512_set1_epi8(0x0F);
  const std::uintptr_t first = reinterpret_cast<std::uintptr_t>(out) % kLineSize;
  const std::size_t lineCount = (first + count - 1) / kLineSize + 1;
  const std::uintptr_t last = (first + count - 1) % kLineSize;
  const __mmask64 firstLineBytes = ~std::uint64_t{0} << first;
  const __mmask64 lastLineBytes = ~std::uint64_t{0} >> (kLineSize - 1 - last);
  for (std::size_t y = 0; y < rows; ++y, out += kScreenWidth, source += stride) {
    std::uint8_t* const line = out - first;
    // The picture's row read as if it were laid out as the screen's: bytes before its start
    // are masked off, and nothing is read there.
    const auto* firstBytes =
        reinterpret_cast<const void*>(reinterpret_cast<std::uintptr_t>(source) - first);
    __m512i bytes = _mm512_maskz_loadu_epi8(firstLineBytes, firstBytes);
    if (lineCount == 1) {
      _mm512_mask_storeu_epi8(line, firstLineBytes & lastLineBytes,
                              _mm512_and_si512(bytes, lowNibbles));
      continue;
    }
    _mm512_mask_storeu_epi8(line, firstLineBytes, _mm512_and_si512(bytes, lowNibbles));
    const std::uint8_t* from = source + (kLineSize - first);
    for (std::size_t i = 1; i + 1 < lineCount; ++i, from += kLineSize) {
      bytes = _mm512_loadu_si512(from);
      _mm512_store_si512(line + i * kLineSize, _mm512_and_si512(bytes, lowNibbles));
    }
    bytes = _mm512_maskz_loadu_epi8(lastLineBytes, from);
    _mm512_mask_storeu_epi8(line + (lineCount - 1) * kLineSize, lastLineBytes,
                            _mm512_and_si512(bytes, lowNibbles));
  }
}

}  // namespace

const Kernels kAvx512Kernels{&fillRows, &fillBandRows, &writeCells, &copyAttributeRows};

}  // namespace zoret::platform::screen_kernels

#endif
