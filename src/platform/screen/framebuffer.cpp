#include "platform/screen/framebuffer.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>

#if defined(__x86_64__) && defined(__linux__)
#include <immintrin.h>
#endif

namespace zoret::platform {

namespace {

bool onScreen(int x, int y) {
  return x >= 0 && x < kScreenWidth && y >= 0 && y < kScreenHeight;
}

std::uint8_t clampAttribute(int attribute) {
  return static_cast<std::uint8_t>(attribute & (kAttributeCount - 1));
}

// For each bit pattern of a cell row, the 8-byte word whose bytes are 0xFF where the pattern's
// bits are set, in screen order: the highest bit is the leftmost pixel, the lowest address.
constexpr std::array<std::uint64_t, 256> kCellRowMasks = [] {
  std::array<std::uint64_t, 256> masks{};
  for (unsigned bits = 0; bits < 256; ++bits) {
    std::uint64_t mask = 0;
    for (unsigned x = 0; x < 8; ++x) {
      if ((bits & (0x80u >> x)) != 0) {
        const unsigned byte = std::endian::native == std::endian::little ? x : 7 - x;
        mask |= std::uint64_t{0xFF} << (8 * byte);
      }
    }
    masks[bits] = mask;
  }
  return masks;
}();

constexpr std::size_t kScreenBytes = static_cast<std::size_t>(kScreenWidth) * kScreenHeight;

// The pixels of a screen that has never been drawn on, attribute 0 everywhere, made the first
// time they are asked for.
const std::vector<std::uint8_t>& blankScreen() {
  static const std::vector<std::uint8_t> blank(kScreenBytes, 0);
  return blank;
}

// `rows` rows of `width` bytes (fewer than a block), kScreenWidth apart from `out`, to `value`:
// the short spans of strokes and small shapes, each row as one to eight overlapping words.
[[gnu::always_inline]] inline void fillNarrowRows(std::uint8_t* out, std::size_t width,
                                                  std::size_t rows, std::uint8_t value) {
  const std::uint64_t word = value * std::uint64_t{0x0101010101010101u};
  std::uint8_t* const last = out + rows * kScreenWidth;
  if (width >= 8) {
    for (; out != last; out += kScreenWidth) {
      for (std::size_t i = 0; i + 8 < width; i += 8) {
        std::memcpy(out + i, &word, 8);
      }
      std::memcpy(out + width - 8, &word, 8);
    }
  } else if (width >= 4) {
    const auto half = static_cast<std::uint32_t>(word);
    for (; out != last; out += kScreenWidth) {
      std::memcpy(out, &half, 4);
      std::memcpy(out + width - 4, &half, 4);
    }
  } else if (width >= 2) {
    const auto quarter = static_cast<std::uint16_t>(word);
    for (; out != last; out += kScreenWidth) {
      std::memcpy(out, &quarter, 2);
      std::memcpy(out + width - 2, &quarter, 2);
    }
  } else {
    for (; out != last; out += kScreenWidth) {
      *out = value;
    }
  }
}

// `rows` rows of `count` attributes from `source` (`stride` apart) to `out` (kScreenWidth
// apart), each kept to 0..15: a picture's rows, each as a few overlapping words.
void copyAttributeRows(std::uint8_t* out, const std::uint8_t* source, std::size_t count,
                       std::size_t rows, std::size_t stride) {
  const auto copy = [](std::uint8_t* to, const std::uint8_t* from, auto word) {
    constexpr auto kLowNibbles = static_cast<decltype(word)>(0x0F0F0F0F0F0F0F0Fu);
    std::memcpy(&word, from, sizeof word);
    word &= kLowNibbles;
    std::memcpy(to, &word, sizeof word);
  };
  const std::uint8_t* const end = source + rows * stride;
  if (count >= 8) {
    for (; source != end; out += kScreenWidth, source += stride) {
      for (std::size_t i = 0; i + 8 < count; i += 8) {
        copy(out + i, source + i, std::uint64_t{});
      }
      copy(out + count - 8, source + count - 8, std::uint64_t{});
    }
  } else if (count >= 4) {
    for (; source != end; out += kScreenWidth, source += stride) {
      copy(out, source, std::uint32_t{});
      copy(out + count - 4, source + count - 4, std::uint32_t{});
    }
  } else {
    for (; source != end; out += kScreenWidth, source += stride) {
      for (std::size_t i = 0; i < count; ++i) {
        out[i] = clampAttribute(source[i]);
      }
    }
  }
}

// The rows of a wide rectangle are written in blocks of one cache line each.
constexpr std::size_t kBlockSize = 64;
static_assert(kScreenWidth % kBlockSize == 0, "every screen row starts on a cache line");
using Block = std::uint8_t __attribute__((vector_size(kBlockSize)));

// On x86-64 the wide fill is built for two generations of the instruction set before AVX-512,
// and the program picks the widest stores the processor has when it starts: a processor makes
// about one store a cycle whatever its width, and the 16 bytes of the oldest generation fill a
// row at about half the speed of the widest.
#if defined(__x86_64__) && defined(__linux__)
#define ZORET_WIDEST_STORES __attribute__((target_clones("avx2", "default")))
#define ZORET_MASKED_STORES 1
#else
#define ZORET_WIDEST_STORES
#define ZORET_MASKED_STORES 0
#endif

// `rows` rows of `width` bytes (at least one block), kScreenWidth apart from `out`, to `value`,
// in one go: a memset call per row costs more than the row. The blocks inside each row start on
// a cache line; the two ends are unaligned blocks that overlap them.
//
// The rows go from the bottom up. A pane's clearing is larger than the first-level cache, so
// only the rows written last are still in it, and the words and cards drawn next start at the
// pane's top: a game runs one or two percent faster than with the rows top down.
ZORET_WIDEST_STORES
void fillRowsWithBlocks(std::uint8_t* out, std::size_t width, std::size_t rows,
                        std::uint8_t value) {
  const Block block = Block{} + value;  // every byte
  for (std::size_t y = rows; y-- > 0;) {
    std::uint8_t* const row = out + y * kScreenWidth;
    std::uint8_t* const end = row + width;
    std::memcpy(row, &block, kBlockSize);
    const std::uintptr_t misalignment = reinterpret_cast<std::uintptr_t>(row) % kBlockSize;
    for (std::uint8_t* at = row + (kBlockSize - misalignment); at + kBlockSize <= end;
         at += kBlockSize) {
      std::memcpy(at, &block, kBlockSize);
    }
    std::memcpy(end - kBlockSize, &block, kBlockSize);
  }
}

#if ZORET_MASKED_STORES
// The same rows, in the same order, with AVX-512, each written as the whole cache lines it touches,
// every store on a line of its own: the first and the last line through a mask of the row's bytes
// in them. An unaligned block straddles two lines and costs nearly as much as two, and the rows of
// the panes begin and end inside a line; aligned, the PLAY pane clears about a fifth faster. The
// screen's pixels start on a cache line, so the lines of a row lie inside the screen.
__attribute__((target("avx512f,avx512bw"))) void fillRowsByLines(std::uint8_t* out,
                                                                 std::size_t width,
                                                                 std::size_t rows,
                                                                 std::uint8_t value) {
  const __m512i block = _mm512_set1_epi8(static_cast<char>(value));
  // Where the row's first and last bytes lie in their lines: the same on every row, as a
  // screen row is a whole number of lines.
  const std::uintptr_t first = reinterpret_cast<std::uintptr_t>(out) % kBlockSize;
  const std::uintptr_t last = (reinterpret_cast<std::uintptr_t>(out) + width - 1) % kBlockSize;
  const __mmask64 firstLineBytes = ~std::uint64_t{0} << first;
  const __mmask64 lastLineBytes = ~std::uint64_t{0} >> (kBlockSize - 1 - last);
  for (std::size_t y = rows; y-- > 0;) {
    std::uint8_t* const firstLine = out - first + y * kScreenWidth;
    std::uint8_t* const lastLine = out + width - 1 - last + y * kScreenWidth;
    _mm512_mask_storeu_epi8(firstLine, firstLineBytes, block);
    for (std::uint8_t* at = firstLine + kBlockSize; at < lastLine; at += kBlockSize) {
      _mm512_store_si512(at, block);
    }
    _mm512_mask_storeu_epi8(lastLine, lastLineBytes, block);
  }
}
#endif

#if ZORET_MASKED_STORES
// For pixel row y of a cell, the bits of the cell's word that hold the row's pixels from left to
// right, for each of the eight cells of a cache line: the row is the word's byte y, its leftmost
// pixel the byte's highest bit.
struct alignas(kBlockSize) CellRowBits {
  std::array<std::uint64_t, 8> places;
};
constexpr std::array<CellRowBits, 8> kCellRowBits = [] {
  std::array<CellRowBits, 8> rows{};
  for (std::uint64_t y = 0; y < 8; ++y) {
    rows[y].places.fill(0x0001020304050607u + 0x0808080808080808u * y);
  }
  return rows;
}();

// Cells side by side from `out`, which lies on a cell's width of the screen's bytes, with
// AVX-512: each pixel row of the line as the whole cache lines it touches, eight cells a line.
// The eight cells of a line are one load; for each of their pixel rows one instruction picks the
// row's 64 bits out of the eight cells, leftmost pixel first, and they choose between the two
// attributes for the line's 64 pixels. The lines at the two ends write only the cells in them.
__attribute__((target("avx512f,avx512bw,avx512bitalg"))) void writeCellsByLines(
    std::uint8_t* out, const Framebuffer::CellRows* cells, std::size_t count, std::uint8_t on,
    std::uint8_t off) {
  static_assert(sizeof(Framebuffer::CellRows) == 8, "a cell is one 8-byte word");
  const __m512i onBlock = _mm512_set1_epi8(static_cast<char>(on));
  const __m512i offBlock = _mm512_set1_epi8(static_cast<char>(off));
  const std::uintptr_t start = reinterpret_cast<std::uintptr_t>(out);
  std::uint8_t* line = out - start % kBlockSize;
  // The cell at the line's first place: before the first cell on the first line.
  auto first = -static_cast<std::ptrdiff_t>(start % kBlockSize / 8);
  const auto end = static_cast<std::ptrdiff_t>(count);
  for (; first < end; first += 8, line += kBlockSize) {
    const std::ptrdiff_t from = std::max<std::ptrdiff_t>(first, 0) - first;
    const std::ptrdiff_t to = std::min<std::ptrdiff_t>(end - first, 8);
    const auto places = static_cast<__mmask8>((0xFFu << from) & (0xFFu >> (8 - to)));
    const auto bytes =
        static_cast<__mmask64>((~std::uint64_t{0} >> (64 - 8 * (to - from))) << (8 * from));
    // The places outside the cells are masked off, and nothing is read there.
    const auto* words = reinterpret_cast<const void*>(reinterpret_cast<std::uintptr_t>(cells) +
                                                      static_cast<std::uintptr_t>(first * 8));
    const __m512i lineCells = _mm512_maskz_loadu_epi64(places, words);
    for (std::size_t y = 0; y < 8; ++y) {
      const __mmask64 set =
          _mm512_bitshuffle_epi64_mask(lineCells, _mm512_load_si512(&kCellRowBits[y]));
      _mm512_mask_storeu_epi8(line + y * kScreenWidth, bytes,
                              _mm512_mask_blend_epi8(set, offBlock, onBlock));
    }
  }
}
#endif

#if ZORET_MASKED_STORES
// copyAttributeRows with AVX-512 for pictures a cache line wide and more: each row of the
// screen as the whole lines it touches, the picture's bytes for a line read in one go.
__attribute__((target("avx512f,avx512bw"))) void copyAttributeRowsByLines(
    std::uint8_t* out, const std::uint8_t* source, std::size_t count, std::size_t rows,
    std::size_t stride) {
  const __m512i lowNibbles = _mm512_set1_epi8(0x0F);
  const std::uintptr_t first = reinterpret_cast<std::uintptr_t>(out) % kBlockSize;
  const std::size_t lineCount = (first + count - 1) / kBlockSize + 1;
  const std::uintptr_t last = (first + count - 1) % kBlockSize;
  const __mmask64 firstLineBytes = ~std::uint64_t{0} << first;
  const __mmask64 lastLineBytes = ~std::uint64_t{0} >> (kBlockSize - 1 - last);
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
    const std::uint8_t* from = source + (kBlockSize - first);
    for (std::size_t i = 1; i + 1 < lineCount; ++i, from += kBlockSize) {
      bytes = _mm512_loadu_si512(from);
      _mm512_store_si512(line + i * kBlockSize, _mm512_and_si512(bytes, lowNibbles));
    }
    bytes = _mm512_maskz_loadu_epi8(lastLineBytes, from);
    _mm512_mask_storeu_epi8(line + (lineCount - 1) * kBlockSize, lastLineBytes,
                            _mm512_and_si512(bytes, lowNibbles));
  }
}
#endif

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

#if ZORET_MASKED_STORES
// The rows of a fill of bands from `screenRow`, the top row's first pixel, with AVX-512: the
// cache lines of one row are made up in registers, then stored on every row, bottom up, as
// fillRowsByLines stores a fill. Returns the pixels written in each row.
__attribute__((target("avx512f,avx512bw"))) std::size_t fillBandRowsByLines(std::uint8_t* screenRow,
                                                                            std::size_t rows,
                                                                            ClippedBands bands) {
  constexpr int kLine = static_cast<int>(kBlockSize);
  __m512i lines[kScreenWidth / kBlockSize];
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
#endif

// The rows of a fill of bands from `screenRow`, the top row's first pixel, by lines with AVX-512;
// otherwise the row made up once, then copied to each row. Returns the pixels written in each
// row.
std::size_t fillBandRows(std::uint8_t* screenRow, std::size_t rows, ClippedBands bands,
                         [[maybe_unused]] bool avx512) {
#if ZORET_MASKED_STORES
  if (avx512) {
    return fillBandRowsByLines(screenRow, rows, bands);
  }
#endif
  std::array<std::uint8_t, kScreenWidth> row;
  int left = 0;
  int right = 0;
  std::uint8_t value = 0;
  while (bands.next(left, right, value)) {
    std::memset(row.data() + left, value, static_cast<std::size_t>(right - left + 1));
  }
  const int rowLeft = bands.rowLeft();
  if (bands.rowRight() < 0) {
    return 0;
  }
  const auto width = static_cast<std::size_t>(bands.rowRight() - rowLeft + 1);
  for (std::size_t y = rows; y-- > 0;) {
    std::memcpy(screenRow + y * kScreenWidth + rowLeft, row.data() + rowLeft, width);
  }
  return width;
}

// The wide fill, by whole lines with AVX-512.
void fillRows(std::uint8_t* out, std::size_t width, std::size_t rows, std::uint8_t value,
              [[maybe_unused]] bool avx512) {
#if ZORET_MASKED_STORES
  if (avx512) {
    fillRowsByLines(out, width, rows, value);
    return;
  }
#endif
  fillRowsWithBlocks(out, width, rows, value);
}

}  // namespace

Rgb egaColour(int egaValue) {
  const auto component = [egaValue](int primaryBit, int secondaryBit) {
    int level = 0;
    if ((egaValue >> primaryBit) & 1) {
      level += 0xAA;
    }
    if ((egaValue >> secondaryBit) & 1) {
      level += 0x55;
    }
    return static_cast<std::uint8_t>(level);
  };
  return Rgb{component(2, 5), component(1, 4), component(0, 3)};
}

Framebuffer::Framebuffer(Drawing drawing, Instructions instructions) {
#if ZORET_MASKED_STORES
  avx512_ = instructions == Instructions::Widest && __builtin_cpu_supports("avx512bw");
  avx512Bitalg_ = avx512_ && __builtin_cpu_supports("avx512bitalg");
#else
  static_cast<void>(instructions);
#endif
  setDrawing(drawing);
}

void Framebuffer::setDrawing(Drawing drawing) {
  drawing_ = drawing;
  if (drawing == Drawing::On && pixels_.empty()) {
    pixels_.assign(kScreenBytes, 0);
  }
}

std::span<const std::uint8_t> Framebuffer::pixels() const {
  if (pixels_.empty()) {
    return blankScreen();
  }
  return pixels_;
}

int Framebuffer::pixel(int x, int y) const {
  if (!onScreen(x, y)) {
    return 0;
  }
  return pixels()[static_cast<std::size_t>(y * kScreenWidth + x)];
}

bool Framebuffer::inClip(int x, int y) const {
  return x >= clipLeft_ && x <= clipRight_ && y >= clipTop_ && y <= clipBottom_;
}

void Framebuffer::setClip(int x1, int y1, int x2, int y2) {
  clipLeft_ = std::max(std::min(x1, x2), 0);
  clipRight_ = std::min(std::max(x1, x2), kScreenWidth - 1);
  clipTop_ = std::max(std::min(y1, y2), 0);
  clipBottom_ = std::min(std::max(y1, y2), kScreenHeight - 1);
}

void Framebuffer::clearClip() {
  setClip(0, 0, kScreenWidth - 1, kScreenHeight - 1);
}

void Framebuffer::plot(int x, int y, int attribute) {
  if (onScreen(x, y) && inClip(x, y)) {
    pixels_[static_cast<std::size_t>(y * kScreenWidth + x)] = clampAttribute(attribute);
    ++bytesWritten_;
  }
}

void Framebuffer::setPixel(int x, int y, int attribute) {
  if (drawing_ == Drawing::Off) {
    return;
  }
  plot(x, y, attribute);
  ++generation_;
}

// Inlined into each caller: most strokes are a row or two of a few pixels, where a call would
// cost as much as the writing.
[[gnu::always_inline]] inline void Framebuffer::fillClipped(int left, int top, int right,
                                                            int bottom, std::uint8_t value) {
  left = std::max(left, clipLeft_);
  right = std::min(right, clipRight_);
  top = std::max(top, clipTop_);
  bottom = std::min(bottom, clipBottom_);
  if (left > right || top > bottom) {
    return;
  }
  const auto width = static_cast<std::size_t>(right - left + 1);
  const auto rows = static_cast<std::size_t>(bottom - top + 1);
  std::uint8_t* out = pixels_.data() + (top * kScreenWidth + left);
  bytesWritten_ += width * rows;
  if (width < kBlockSize) {
    fillNarrowRows(out, width, rows, value);
  } else if (width == static_cast<std::size_t>(kScreenWidth)) {
    // Whole rows lie one after the other.
    std::memset(out, value, width * rows);
  } else {
    fillRows(out, width, rows, value, avx512_);
  }
}

void Framebuffer::drawLine(int x1, int y1, int x2, int y2, int attribute) {
  if (drawing_ == Drawing::Off) {
    return;
  }
  line(x1, y1, x2, y2, clampAttribute(attribute));
  ++generation_;
}

void Framebuffer::line(int x1, int y1, int x2, int y2, std::uint8_t value) {
  // A level or upright line is a one-pixel-wide rectangle: the stepping below visits exactly
  // its pixels.
  if (y1 == y2 || x1 == x2) {
    fillClipped(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2), value);
    return;
  }
  // Bresenham's method: one pixel per step along the longer axis. Where the ideal line passes
  // exactly half-way between two pixels, the error term (which starts at half the longer
  // distance) steps on the shorter axis only once the half-way point has been passed.
  const int dx = std::abs(x2 - x1);
  const int dy = std::abs(y2 - y1);
  const int sx = x1 < x2 ? 1 : -1;
  const int sy = y1 < y2 ? 1 : -1;
  // A line whose ends are both inside the clip rectangle lies wholly inside it, and its pixels
  // are written without a test each.
  const bool inside = inClip(x1, y1) && inClip(x2, y2);
  const auto put = [&](int px, int py) {
    if (inside || inClip(px, py)) {
      pixels_[static_cast<std::size_t>(py * kScreenWidth + px)] = value;
      ++bytesWritten_;
    }
  };
  int x = x1;
  int y = y1;
  if (dx >= dy) {
    int error = dx / 2;
    for (int i = 0; i <= dx; ++i) {
      put(x, y);
      x += sx;
      error -= dy;
      if (error < 0) {
        y += sy;
        error += dx;
      }
    }
  } else {
    int error = dy / 2;
    for (int i = 0; i <= dy; ++i) {
      put(x, y);
      y += sy;
      error -= dx;
      if (error < 0) {
        x += sx;
        error += dy;
      }
    }
  }
}

void Framebuffer::drawBox(int x1, int y1, int x2, int y2, int attribute) {
  if (drawing_ == Drawing::Off) {
    return;
  }
  box(x1, y1, x2, y2, clampAttribute(attribute));
  ++generation_;
}

void Framebuffer::box(int x1, int y1, int x2, int y2, std::uint8_t value) {
  const int left = std::min(x1, x2);
  const int right = std::max(x1, x2);
  const int top = std::min(y1, y2);
  const int bottom = std::max(y1, y2);
  // Each pixel of the outline once: the top and bottom rows whole, the sides between them.
  fillClipped(left, top, right, top, value);
  if (bottom > top) {
    fillClipped(left, bottom, right, bottom, value);
  }
  if (bottom - top > 1) {
    fillClipped(left, top + 1, left, bottom - 1, value);
    if (right > left) {
      fillClipped(right, top + 1, right, bottom - 1, value);
    }
  }
}

void Framebuffer::fillBox(int x1, int y1, int x2, int y2, int attribute) {
  if (drawing_ == Drawing::Off) {
    return;
  }
  fillClipped(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2),
              clampAttribute(attribute));
  ++generation_;
}

void Framebuffer::fillBands(int left, int top, int bottom, std::span<const Band> bands) {
  if (drawing_ == Drawing::Off) {
    return;
  }
  top = std::max(top, clipTop_);
  bottom = std::min(bottom, clipBottom_);
  if (top <= bottom) {
    const auto rows = static_cast<std::size_t>(bottom - top + 1);
    const std::size_t width =
        fillBandRows(pixels_.data() + top * kScreenWidth, rows,
                     ClippedBands(left, bands, clipLeft_, clipRight_), avx512_);
    bytesWritten_ += width * rows;
  }
  ++generation_;
}

void Framebuffer::drawCell(int left, int top, const CellRows& rows, int onAttribute,
                           int offAttribute) {
  drawCells(left, top, std::span(&rows, 1), onAttribute, offAttribute);
}

void Framebuffer::drawCells(int left, int top, std::span<const CellRows> cells, int onAttribute,
                            int offAttribute) {
  if (drawing_ == Drawing::Off || cells.empty()) {
    return;
  }
  const std::uint8_t on = clampAttribute(onAttribute);
  const std::uint8_t off = clampAttribute(offAttribute);
  const int right = left + static_cast<int>(cells.size()) * 8 - 1;
  if (left >= clipLeft_ && right <= clipRight_ && top >= clipTop_ && top + 7 <= clipBottom_) {
    writeCells(left, top, cells, on, off);
  } else {
    for (std::size_t i = 0; i < cells.size(); ++i) {
      const int cellLeft = left + static_cast<int>(i) * 8;
      if (cellLeft >= clipLeft_ && cellLeft + 7 <= clipRight_ && top >= clipTop_ &&
          top + 7 <= clipBottom_) {
        writeCells(cellLeft, top, cells.subspan(i, 1), on, off);
        continue;
      }
      // A cell reaching past the clip rectangle goes pixel by pixel.
      for (int y = 0; y < 8; ++y) {
        const unsigned bits = cells[i][static_cast<std::size_t>(y)];
        for (int x = 0; x < 8; ++x) {
          plot(cellLeft + x, top + y, (bits & (0x80u >> x)) != 0 ? on : off);
        }
      }
    }
  }
  ++generation_;
}

void Framebuffer::writeCells(int left, int top, std::span<const CellRows> cells, std::uint8_t on,
                             std::uint8_t off) {
  std::uint8_t* out = pixels_.data() + (top * kScreenWidth + left);
  bytesWritten_ += 64 * cells.size();
#if ZORET_MASKED_STORES
  if (left % 8 == 0 && avx512Bitalg_) {
    writeCellsByLines(out, cells.data(), cells.size(), on, off);
    return;
  }
#endif
  // Each row of a cell is one 8-byte word: the off attribute, with the on attribute where the
  // row's bits are set.
  constexpr std::uint64_t kEveryByte = 0x0101010101010101u;
  const std::uint64_t offWord = off * kEveryByte;
  const std::uint64_t change = (on ^ off) * kEveryByte;
  for (const CellRows& rows : cells) {
#pragma GCC unroll 8
    for (std::size_t y = 0; y < 8; ++y) {
      const std::uint64_t word = offWord ^ (change & kCellRowMasks[rows[y]]);
      std::memcpy(out + y * kScreenWidth, &word, sizeof word);
    }
    out += sizeof(std::uint64_t);
  }
}

void Framebuffer::drawPicture(int left, int top, std::span<const std::uint8_t> picture, int width,
                              int columns) {
  if (drawing_ == Drawing::Off || width <= 0) {
    return;
  }
  columns = std::clamp(columns, 0, width);
  const int height = static_cast<int>(picture.size()) / width;
  const std::uint8_t* source = picture.data();
  if (left >= clipLeft_ && left + columns - 1 <= clipRight_ && top >= clipTop_ &&
      top + height - 1 <= clipBottom_) {
    // Wholly inside: each row is one copy.
    std::uint8_t* const out = pixels_.data() + (top * kScreenWidth + left);
    const auto count = static_cast<std::size_t>(columns);
    const auto rows = static_cast<std::size_t>(height);
    const auto stride = static_cast<std::size_t>(width);
#if ZORET_MASKED_STORES
    if (count >= kBlockSize && avx512_) {
      copyAttributeRowsByLines(out, source, count, rows, stride);
    } else {
      copyAttributeRows(out, source, count, rows, stride);
    }
#else
    copyAttributeRows(out, source, count, rows, stride);
#endif
    bytesWritten_ += static_cast<std::uint64_t>(columns) * static_cast<std::uint64_t>(height);
  } else {
    for (int y = 0; y < height; ++y, source += width) {
      for (int x = 0; x < columns; ++x) {
        plot(left + x, top + y, source[x]);
      }
    }
  }
  ++generation_;
}

void Framebuffer::drawStrokes(int x, int y, std::span<const Stroke> strokes, int attribute) {
  if (drawing_ == Drawing::Off) {
    return;
  }
  const std::uint8_t value = clampAttribute(attribute);
  for (const Stroke& s : strokes) {
    if (s.kind == StrokeKind::Line && s.y1 == s.y2) {
      // The commonest stroke, a level line: a span of one row.
      const int row = y + s.y1;
      if (row >= clipTop_ && row <= clipBottom_) {
        fillClipped(x + std::min(s.x1, s.x2), row, x + std::max(s.x1, s.x2), row, value);
      }
      continue;
    }
    const int x1 = x + s.x1;
    const int y1 = y + s.y1;
    const int x2 = s.kind == StrokeKind::Pixel ? x1 : x + s.x2;
    const int y2 = s.kind == StrokeKind::Pixel ? y1 : y + s.y2;
    const bool diagonal = x1 != x2 && y1 != y2;
    if (s.kind == StrokeKind::Line && diagonal) {
      line(x1, y1, x2, y2, value);
    } else if (s.kind == StrokeKind::Box && std::abs(x2 - x1) > 1 && std::abs(y2 - y1) > 1) {
      box(x1, y1, x2, y2, value);
    } else {
      // One rectangle: a fill, a pixel, a level or upright line, or a box one or two pixels
      // wide or high, which covers its whole rectangle.
      fillClipped(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2), value);
    }
  }
  ++generation_;
}

void Framebuffer::drawShapeSpans(int x, int y, const Shape& shape, int attribute) {
  if (drawing_ == Drawing::Off) {
    return;
  }
  const std::uint8_t value = clampAttribute(attribute);
  if (x + shape.left >= clipLeft_ && x + shape.right <= clipRight_ && y + shape.top >= clipTop_ &&
      y + shape.bottom <= clipBottom_) {
    // Wholly inside the clip rectangle: each span is written without a test.
    const int origin = y * kScreenWidth + x;
    for (const RowSpan& span : shape.spans) {
      fillNarrowRows(pixels_.data() + (origin + span.y * kScreenWidth + span.left),
                     static_cast<std::size_t>(span.right - span.left + 1),
                     static_cast<std::size_t>(span.rows), value);
    }
    bytesWritten_ += shape.pixelCount;
  } else {
    for (const RowSpan& span : shape.spans) {
      fillClipped(x + span.left, y + span.y, x + span.right, y + span.y + span.rows - 1, value);
    }
  }
  ++generation_;
}

void Framebuffer::clear(int attribute) {
  if (drawing_ == Drawing::Off) {
    return;
  }
  std::fill(pixels_.begin(), pixels_.end(), clampAttribute(attribute));
  bytesWritten_ += pixels_.size();
  ++generation_;
}

void Framebuffer::scrollUp(int firstRow, int lastRow, int lines, int fillAttribute) {
  if (drawing_ == Drawing::Off) {
    return;
  }
  firstRow = std::max(firstRow, 0);
  lastRow = std::min(lastRow, kScreenHeight - 1);
  if (lines <= 0 || firstRow > lastRow) {
    return;
  }
  const auto row = [this](int y) { return pixels_.begin() + y * kScreenWidth; };
  for (int y = firstRow; y <= lastRow; ++y) {
    if (y + lines <= lastRow) {
      std::copy(row(y + lines), row(y + lines) + kScreenWidth, row(y));
      bytesWritten_ += kScreenWidth;
    } else {
      std::fill(row(y), row(y) + kScreenWidth, clampAttribute(fillAttribute));
      bytesWritten_ += kScreenWidth;
    }
  }
  ++generation_;
}

void Framebuffer::setPalette(const Palette& palette) {
  palette_ = palette;
  ++generation_;
}

}  // namespace zoret::platform
