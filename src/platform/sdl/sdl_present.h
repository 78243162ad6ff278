#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/screen/framebuffer.h"
#include "platform/screen/picture_scaler.h"
#include "platform/screen/rgb_image.h"
#include "platform/screen/window_fit.h"

namespace zoret::platform::sdl {

struct TextureDeleter {
  void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
};
using TexturePtr = std::unique_ptr<SDL_Texture, TextureDeleter>;

// Shows the 640x350 picture of the screen (with the window's overlay) in the window.
class Presenter {
 public:
  virtual ~Presenter() = default;
  virtual void present(const RgbImage& picture) = 0;
  // After the window was uncovered, resized or lost what it showed, the next frame draws
  // everything again.
  virtual void redrawAll() = 0;
  // After the graphics device was lost, every texture has to be made again.
  virtual void resetTextures() {}
};

// Turns the 640x350 picture of the screen into a frame on the renderer: whole-number
// enlargement with nearest-neighbour sampling into a target texture, then a linear filter into
// the 4:3 picture between black bars (with square pixels, the enlargement alone).
class ScreenPresenter : public Presenter {
 public:
  ScreenPresenter(SDL_Renderer* renderer, PictureShape shape)
      : renderer_(renderer), shape_(shape) {}

  // Makes the screen texture; false with SDL's reason in `error` when it cannot be had.
  bool open(std::string& error);
  void present(const RgbImage& picture) override;
  void resetTextures() override;
  void redrawAll() override { wholeScreenDue_ = true; }

 private:
  using ChangedLines = LineRange;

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

// Without a graphics card a renderer's frame costs the whole window each time: cleared, copied
// and presented. This presenter instead enlarges the picture itself into the window's surface
// and sends the window only the rows that changed, so a blinking marker costs next to nothing.
class SurfacePresenter : public Presenter {
 public:
  SurfacePresenter(SDL_Window* window, PictureShape shape) : window_(window), scaler_(shape) {}

  // Whether the window's surface has a pixel format this presenter can draw into.
  bool open(std::string& error);
  void present(const RgbImage& picture) override;
  void redrawAll() override { wholeDue_ = true; }

 private:
  SDL_Window* window_;
  PictureScaler scaler_;
  std::vector<std::uint32_t> shown_;
  int surfaceWidth_ = 0;
  int surfaceHeight_ = 0;
  bool wholeDue_ = true;
};

}  // namespace zoret::platform::sdl
