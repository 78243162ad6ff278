#include "platform/screen/framebuffer_kernels.h"

#include <array>
#include <bit>
#include <cstring>

namespace zoret::platform {
namespace screen_kernels {
namespace {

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

using Line = std::uint8_t __attribute__((vector_size(kLineSize)));

// The wide fill, built once for each form that has no fill of its own: the blocks inside each
// row start on a cache line, and the two ends are unaligned blocks that overlap them.
[[gnu::always_inline]] inline void fillRowsByBlocks(std::uint8_t* out, std::size_t width,
                                                    std::size_t rows, std::uint8_t value) {
  const Line block = Line{} + value;  // every byte
  for (std::size_t y = rows; y-- > 0;) {
    std::uint8_t* const row = out + y * kScreenWidth;
    std::uint8_t* const end = row + width;
    std::memcpy(row, &block, kLineSize);
    const std::uintptr_t misalignment = reinterpret_cast<std::uintptr_t>(row) % kLineSize;
    for (std::uint8_t* at = row + (kLineSize - misalignment); at + kLineSize <= end;
         at += kLineSize) {
      std::memcpy(at, &block, kLineSize);
    }
    std::memcpy(end - kLineSize, &block, kLineSize);
  }
}

void fillRowsBaseline(std::uint8_t* out, std::size_t width, std::size_t rows, std::uint8_t value) {
  fillRowsByBlocks(out, width, rows, value);
}

// The row made up once, then copied to each row.
std::size_t fillBandRowsBaseline(std::uint8_t* screenRow, std::size_t rows, ClippedBands bands) {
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

constexpr Kernels kBaselineKernels{&fillRowsBaseline, &fillBandRowsBaseline, &writeCellsBaseline,
                                   &copyAttributeRowsBaseline};

bool runsBaseline() {
  return true;
}

// The processor is asked when a screen is made, and each wider form is an ordinary function built
// for its instructions: nothing is chosen by the loader before main (as target_clones would),
// where the thread sanitizer's run-time is not yet ready.
#if defined(__x86_64__)
bool runsAvx512() {
  __builtin_cpu_init();
  return __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") &&
         __builtin_cpu_supports("avx512bitalg");
}

bool runsAvx2() {
  __builtin_cpu_init();
  return __builtin_cpu_supports("avx2");
}

// The AVX2 form: the wide fill in stores of 32 bytes where the baseline makes 16; everything else
// as the baseline.
__attribute__((target("avx2"))) void fillRowsAvx2(std::uint8_t* out, std::size_t width,
                                                  std::size_t rows, std::uint8_t value) {
  fillRowsByBlocks(out, width, rows, value);
}
constexpr Kernels kAvx2Kernels{&fillRowsAvx2, &fillBandRowsBaseline, &writeCellsBaseline,
                               &copyAttributeRowsBaseline};
#else
// Off x86-64 only the baseline runs, and the wider forms name its routines.
bool runsAvx512() {
  return false;
}
bool runsAvx2() {
  return false;
}
constexpr const Kernels& kAvx512Kernels = kBaselineKernels;
constexpr const Kernels& kAvx2Kernels = kBaselineKernels;
#endif

struct Form {
  Instructions instructions;
  std::string_view name;
  bool (*processorRuns)();
  const Kernels* kernels;
};

// Every form, the widest first.
constexpr std::array<Form, 3> kForms{{
    {Instructions::Avx512, "AVX-512", &runsAvx512, &kAvx512Kernels},
    {Instructions::Avx2, "AVX2", &runsAvx2, &kAvx2Kernels},
    {Instructions::Baseline, "baseline", &runsBaseline, &kBaselineKernels},
}};

const Form* formOf(Instructions instructions) {
  return std::find_if(kForms.begin(), kForms.end(), [instructions](const Form& form) {
    return form.instructions == instructions;
  });
}

}  // namespace

void writeCellsBaseline(std::uint8_t* out, const Framebuffer::CellRows* cells, std::size_t count,
                        std::uint8_t on, std::uint8_t off) {
  // Each row of a cell is one 8-byte word: the off attribute, with the on attribute where the
  // row's bits are set.
  constexpr std::uint64_t kEveryByte = 0x0101010101010101u;
  const std::uint64_t offWord = off * kEveryByte;
  const std::uint64_t change = (on ^ off) * kEveryByte;
  for (const Framebuffer::CellRows& rows : std::span(cells, count)) {
#pragma GCC unroll 8
    for (std::size_t y = 0; y < 8; ++y) {
      const std::uint64_t word = offWord ^ (change & kCellRowMasks[rows[y]]);
      std::memcpy(out + y * kScreenWidth, &word, sizeof word);
    }
    out += sizeof(std::uint64_t);
  }
}

// Each row as a few overlapping words.
void copyAttributeRowsBaseline(std::uint8_t* out, const std::uint8_t* source, std::size_t count,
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

const Kernels& kernelsFor(Instructions instructions) {
  const Form* form = formOf(instructions);
  while (!form->processorRuns()) {
    ++form;
  }
  return *form->kernels;
}

}  // namespace screen_kernels

std::string_view instructionsName(Instructions instructions) {
  return screen_kernels::formOf(instructions)->name;
}

bool processorRuns(Instructions instructions) {
  return screen_kernels::formOf(instructions)->processorRuns();
}

Instructions widestInstructions() {
  for (const screen_kernels::Form& form : screen_kernels::kForms) {
    if (form.processorRuns()) {
      return form.instructions;
    }
  }
  return Instructions::Baseline;
}

}  // namespace zoret::platform
