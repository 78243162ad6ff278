// Prints the colours of pixels of a window capture made by xwd, as RRGGBB in hex, one per line:
//   zoret_xwd_pixels CAPTURE.xwd X Y [X Y ...]
// Reads the 32-bit true-colour captures an X server of 24-bit depth gives.
#include <array>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// Reads four bytes from `at`, highest first, without a bounds check; callers make sure that at + 4
// is within the data.
std::uint32_t bigEndian(const std::vector<unsigned char>& data, std::size_t at) {
  return (std::uint32_t{data[at]} << 24) | (std::uint32_t{data[at + 1]} << 16) |
         (std::uint32_t{data[at + 2]} << 8) | std::uint32_t{data[at + 3]};
}

// Text that does not start with a number, or one too large for an int, leaves the value at -1,
// which main turns down as outside the capture.
int number(const char* text) {
  int value = -1;
  const std::string s = text;
  std::from_chars(s.data(), s.data() + s.size(), value);
  return value;
}

}  // namespace

int main(int argc, char** argv) {
  // Program name, capture and whole X Y pairs make an even count, 4 at the least.
  if (argc < 4 || argc % 2 != 0) {
    std::cerr << "usage: zoret_xwd_pixels CAPTURE.xwd X Y [X Y ...]\n";
    return 2;
  }
  std::ifstream file(argv[1], std::ios::binary);
  const std::vector<unsigned char> data{std::istreambuf_iterator<char>(file), {}};
  constexpr std::size_t kHeaderFields = 25;
  if (data.size() < kHeaderFields * 4) {
    std::cerr << "zoret_xwd_pixels: " << argv[1] << " is no window capture\n";
    return 1;
  }
  std::array<std::uint32_t, kHeaderFields> header{};
  for (std::size_t i = 0; i < kHeaderFields; ++i) {
    header[i] = bigEndian(data, i * 4);
  }
  // The header gives its own size because the window's name, of varying length, follows the fixed
  // fields.
  const std::uint32_t headerSize = header[0];
  const int width = static_cast<int>(header[4]);
  const int height = static_cast<int>(header[5]);
  const bool mostFirst = header[7] == 1;  // byte order of the pixels
  const std::uint32_t bitsPerPixel = header[11];
  const std::uint32_t bytesPerLine = header[12];
  const std::uint32_t colours = header[19];
  if (bitsPerPixel != 32) {
    std::cerr << "zoret_xwd_pixels: only 32-bit captures are read, not " << bitsPerPixel << "\n";
    return 1;
  }
  // The colour table, 12 bytes an entry, lies between header and pixels: a header of 112 bytes and
  // 256 colours put the pixels at 3184.
  const std::size_t pixelsAt = headerSize + colours * 12;
  // Points are checked and printed in turn, so those before a bad one are already on the output
  // when the program ends with 1.
  for (int i = 2; i + 1 < argc; i += 2) {
    const int x = number(argv[i]);
    const int y = number(argv[i + 1]);
    if (x < 0 || y < 0 || x >= width || y >= height) {
      std::cerr << "zoret_xwd_pixels: (" << argv[i] << ", " << argv[i + 1] << ") is outside the "
                << width << "x" << height << " capture\n";
      return 1;
    }
    // Rows are stepped by the capture's own line length, which may include padding. With 2560
    // bytes a line, (3, 2) lies 5132 bytes in.
    const std::size_t at =
        pixelsAt + static_cast<std::size_t>(y) * bytesPerLine + static_cast<std::size_t>(x) * 4;
    if (at + 4 > data.size()) {
      std::cerr << "zoret_xwd_pixels: the capture is cut short\n";
      return 1;
    }
    // With the lowest byte first, the bytes 11 22 33 00 become 0x00332211 and print as 332211.
    const std::uint32_t pixel =
        mostFirst ? bigEndian(data, at)
                  : (std::uint32_t{data[at + 3]} << 24) | (std::uint32_t{data[at + 2]} << 16) |
                        (std::uint32_t{data[at + 1]} << 8) | std::uint32_t{data[at]};
    // The top byte carries no colour at 24-bit depth, so it is masked off to keep the output at
    // six digits.
    std::printf("%06x\n", pixel & 0xFFFFFFu);
  }
  return 0;
}
