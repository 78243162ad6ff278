#pragma once

#include <cstdint>
#include <vector>

#include "platform/screen/rgb_image.h"
#include "platform/screen/window_fit.h"

namespace zoret::platform {

// A range of lines or rows, first to last included; empty when last < first.
struct LineRange {
  int first = 0;
  int last = -1;
  bool empty() const { return last < first; }
  friend bool operator==(const LineRange&, const LineRange&) = default;
};

// The lines of a 640x350 picture that differ from `shown`, the picture shown before (all of
// them when `shown` is not a picture of that size); `shown` becomes the new picture.
LineRange takeChangedLines(const RgbImage& picture, std::vector<std::uint32_t>& shown);

// Enlarges the 640x350 picture into a window's own pixels without a graphics card, with the
// same look as the window's renderer gives: for the 4:3 shape, each screen pixel enlarged by
// whole numbers and then filtered linearly into the picture's place (see ScreenFit); with square
// pixels, whole blocks. Only the window rows that the changed lines reach are drawn again, so a
// blinking marker costs a few rows and not the whole window.
class PictureScaler {
 public:
  explicit PictureScaler(PictureShape shape) : shape_(shape) {}

  // Draws lines `changed` of `picture` into `target` (width x height pixels, `pitch` pixels from
  // one row to the next, 0x00RRGGBB with `alpha` in the top byte). With `whole`, every row is
  // drawn, the black bars too. Returns the target rows drawn.
  LineRange draw(const RgbImage& picture, LineRange changed, bool whole, std::uint32_t* target,
                 int width, int height, int pitch, std::uint32_t alpha = 0);

  const ScreenFit& fit() const { return fit_; }

 private:
  // One target pixel's two neighbouring screen pixels along an axis and the weight of the
  // second, 0 to 256.
  struct Tap {
    int first = 0;
    int second = 0;
    std::uint32_t weight = 0;
  };

  void prepare(int width, int height);

  PictureShape shape_;
  int preparedWidth_ = 0;
  int preparedHeight_ = 0;
  ScreenFit fit_;
  std::vector<Tap> columns_;
  std::vector<Tap> rows_;
};

}  // namespace zoret::platform
