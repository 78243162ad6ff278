/*
 * Scales the game's screen into a window's pixel buffer, redrawing only what changed. The range of
 * differing lines from takeChangedLines is meant for PictureScaler::draw, which maps it to target
 * rows through precomputed taps: for each target column and row, two source positions and a
 * weight. Unless the whole target is asked for, rows outside the range are left alone, so the
 * buffer must still hold the previous drawing at the same size.
 */
#include "platform/screen/picture_scaler.h"

#include <algorithm>
#include <cmath>

namespace zoret::platform {

namespace {

// The taps of `length` target pixels over `source` screen pixels enlarged `preScale` times.
template <typename Tap>
std::vector<Tap> tapsFor(int length, int source, int preScale) {
  std::vector<Tap> taps(static_cast<std::size_t>(std::max(length, 0)));
  const int enlarged = source * preScale;
  for (int p = 0; p < length; ++p) {
    // Pixel centres are matched, hence the halves. With source 640, preScale 2 and length 1600, p
    // = 2 gives u = 2.5 * 1280 / 1600 - 0.5 = 1.5, between enlarged pixels 1 and 2, which are
    // screen pixels 0 and 1: weight 128. At p = 1, u = 0.7 falls within screen pixel 0, so the
    // weight is 0 and the colour stays sharp.
    const double u = (p + 0.5) * enlarged / length - 0.5;
    const double low = std::floor(u);
    // At the edges u can fall outside the source, as -0.1 does for p = 0 above; clamping makes
    // both taps the edge pixel.
    const int i0 = std::clamp(static_cast<int>(low), 0, enlarged - 1);
    const int i1 = std::clamp(static_cast<int>(low) + 1, 0, enlarged - 1);
    Tap& tap = taps[static_cast<std::size_t>(p)];
    tap.first = i0 / preScale;
    tap.second = i1 / preScale;
    tap.weight =
        tap.first == tap.second ? 0u : static_cast<std::uint32_t>(std::lround((u - low) * 256.0));
  }
  return taps;
}

// a and b mixed, b with weight w of 256; each colour channel apart.
std::uint32_t mix(std::uint32_t a, std::uint32_t b, std::uint32_t w) {
  if (w == 0 || a == b) {
    return a;
  }
  const std::uint32_t v = 256 - w;
  // Red and blue share one multiplication: the weights add up to 256, so blue's product stays
  // below bit 16 and red's fits in 32 bits.
  const std::uint32_t redBlue = (((a & 0xFF00FFu) * v + (b & 0xFF00FFu) * w) >> 8) & 0xFF00FFu;
  const std::uint32_t green = (((a & 0x00FF00u) * v + (b & 0x00FF00u) * w) >> 8) & 0x00FF00u;
  return redBlue | green;
}

}  // namespace

LineRange takeChangedLines(const RgbImage& picture, std::vector<std::uint32_t>& shown) {
  LineRange changed;
  // With no earlier copy of this size to compare, every line counts as changed.
  if (shown.size() != picture.pixels.size()) {
    changed = {0, picture.height - 1};
  } else {
    const auto lineDiffers = [&](int line) {
      const auto begin = static_cast<std::ptrdiff_t>(line) * picture.width;
      return !std::equal(picture.pixels.begin() + begin,
                         picture.pixels.begin() + begin + picture.width, shown.begin() + begin);
    };
    int first = 0;
    while (first < picture.height && !lineDiffers(first)) {
      ++first;
    }
    int last = picture.height - 1;
    // Line `first` is known to differ, so the search from the bottom can stop there.
    while (last > first && !lineDiffers(last)) {
      --last;
    }
    changed = first < picture.height ? LineRange{first, last} : LineRange{};
  }
  shown = picture.pixels;
  return changed;
}

void PictureScaler::prepare(int width, int height) {
  if (width == preparedWidth_ && height == preparedHeight_) {
    return;
  }
  fit_ = fitScreen(width, height, 0, 0, shape_);
  columns_ = tapsFor<Tap>(fit_.picture.width, kScreenWidth, fit_.preScaleX);
  rows_ = tapsFor<Tap>(fit_.picture.height, kScreenHeight, fit_.preScaleY);
  preparedWidth_ = width;
  preparedHeight_ = height;
}

LineRange PictureScaler::draw(const RgbImage& picture, LineRange changed, bool whole,
                              std::uint32_t* target, int width, int height, int pitch,
                              std::uint32_t alpha) {
  if (width <= 0 || height <= 0 || picture.width != kScreenWidth ||
      picture.height != kScreenHeight) {
    return {};
  }
  prepare(width, height);
  const ScreenRect& place = fit_.picture;
  if (whole) {
    for (int y = 0; y < height; ++y) {
      std::fill_n(target + static_cast<std::ptrdiff_t>(y) * pitch, width, alpha);
    }
    // The fill has wiped the old picture too, so every line must be drawn again.
    changed = {0, kScreenHeight - 1};
  }
  LineRange drawn;
  if (changed.empty()) {
    return whole ? LineRange{0, height - 1} : drawn;
  }
  // Where the picture overhangs the target, place.x is negative and the columns off either side
  // are skipped.
  const int firstColumn = std::max(0, -place.x);
  const int lastColumn = std::min(place.width, width - place.x) - 1;
  for (int py = 0; py < place.height; ++py) {
    const Tap& row = rows_[static_cast<std::size_t>(py)];
    // A row blends two screen lines, so a change in either one means drawing it again.
    const bool reached = (row.first >= changed.first && row.first <= changed.last) ||
                         (row.second >= changed.first && row.second <= changed.last);
    const int y = place.y + py;
    if (!reached || y < 0 || y >= height) {
      continue;
    }
    const std::uint32_t* upper =
        picture.pixels.data() + static_cast<std::ptrdiff_t>(row.first) * kScreenWidth;
    const std::uint32_t* lower =
        picture.pixels.data() + static_cast<std::ptrdiff_t>(row.second) * kScreenWidth;
    std::uint32_t* out = target + static_cast<std::ptrdiff_t>(y) * pitch + place.x;
    for (int px = firstColumn; px <= lastColumn; ++px) {
      const Tap& column = columns_[static_cast<std::size_t>(px)];
      const std::uint32_t top = mix(upper[column.first], upper[column.second], column.weight);
      const std::uint32_t bottom = mix(lower[column.first], lower[column.second], column.weight);
      out[px] = mix(top, bottom, row.weight) | alpha;
    }
    drawn.first = drawn.empty() ? y : std::min(drawn.first, y);
    drawn.last = std::max(drawn.last, y);
  }
  return whole ? LineRange{0, height - 1} : drawn;
}

}  // namespace zoret::platform
