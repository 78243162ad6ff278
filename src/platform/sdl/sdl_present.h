#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/framebuffer.h"
#include "platform/window_fit.h"

namespace zoret::platform::sdl {

struct TextureDeleter {
  void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
};
using TexturePtr = std::unique_ptr<SDL_Texture, TextureDeleter>;

// Turns the attribute screen into a frame on the renderer: attributes to colours through the
// screen's palette, whole-number enlargement with nearest-neighbour sampling into a target
// texture, then a linear filter into the 4:3 picture between black bars.
class ScreenPresenter {
 public:
  explicit ScreenPresenter(SDL_Renderer* renderer) : renderer_(renderer) {}

  // Makes the screen texture; false with SDL's reason in `error` when it cannot be had.
  bool open(std::string& error);
  void present(const Framebuffer& screen);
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

  ChangedLines uploadScreen(const Framebuffer& screen);
  // The enlarged screen for this fit, with the changed lines brought up to date, or nullptr
  // when the renderer cannot draw into textures; the picture is then filtered straight from the
  // screen texture.
  SDL_Texture* enlargedScreen(const ScreenFit& fit, ChangedLines changed);

  SDL_Renderer* renderer_;
  TexturePtr screen_;
  TexturePtr enlarged_;
  int enlargedScaleX_ = 0;
  int enlargedScaleY_ = 0;
  bool targetsUsable_ = true;
  bool wholeScreenDue_ = true;
  // The colours of the last frame and of the one being made, one per pixel.
  std::vector<std::uint32_t> shown_;
  std::vector<std::uint32_t> fresh_;
};

}  // namespace zoret::platform::sdl
