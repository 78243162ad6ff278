#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/framebuffer.h"
#include "platform/rgb_image.h"
#include "platform/window_fit.h"

namespace zoret::platform::sdl {

struct TextureDeleter {
  void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
};
using TexturePtr = std::unique_ptr<SDL_Texture, TextureDeleter>;

// Turns the 640x350 picture of the screen into a frame on the renderer: whole-number
// enlargement with nearest-neighbour sampling into a target texture, then a linear filter into
// the 4:3 picture between black bars (with square pixels, the enlargement alone).
class ScreenPresenter {
 public:
  ScreenPresenter(SDL_Renderer* renderer, PictureShape shape)
      : renderer_(renderer), shape_(shape) {}

  // Makes the screen texture; false with SDL's reason in `error` when it cannot be had.
  bool open(std::string& error);
  void present(const RgbImage& picture);
  // After the graphics device was lost, every texture has to be made again.
  void resetTextures();
  // After the renderer lost what was drawn into textures, the next frame draws everything again.
  void redrawAll() { wholeScreenDue_ = true; }

 private:
  // Pixel lines first..last (inclusive) of the screen that changed since the last frame.
  struct ChangedLines {
    int first = 0;
    int last = -1;
  };

  ChangedLines uploadScreen(const RgbImage& picture);
  // The enlarged screen for this fit, with the changed lines brought up to date, or nullptr
  // when the renderer cannot draw into textures; the picture is then filtered straight from the
  // screen texture.
  SDL_Texture* enlargedScreen(const ScreenFit& fit, ChangedLines changed);

  SDL_Renderer* renderer_;
  PictureShape shape_;
  TexturePtr screen_;
  TexturePtr enlarged_;
  int enlargedScaleX_ = 0;
  int enlargedScaleY_ = 0;
  bool targetsUsable_ = true;
  bool wholeScreenDue_ = true;
  // The colours of the last frame, one per pixel.
  std::vector<std::uint32_t> shown_;
};

}  // namespace zoret::platform::sdl
