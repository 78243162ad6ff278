#include "platform/sdl/sdl_present.h"

#include <algorithm>
#include <cstddef>

namespace zoret::platform::sdl {

bool ScreenPresenter::open(std::string& error) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer_, &info) == 0) {
    targetsUsable_ = (info.flags & SDL_RENDERER_TARGETTEXTURE) != 0;
  }
  resetTextures();
  if (!screen_) {
    error = SDL_GetError();
    return false;
  }
  return true;
}

void ScreenPresenter::resetTextures() {
  enlarged_.reset();
  enlargedScaleX_ = 0;
  enlargedScaleY_ = 0;
  wholeScreenDue_ = true;
  screen_.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING,
                                  kScreenWidth, kScreenHeight));
  if (screen_) {
    SDL_SetTextureScaleMode(screen_.get(), SDL_ScaleModeNearest);
  }
}

// Only the lines that changed are sent to the screen texture and enlarged again: while the game
// waits, a frame is mostly a blinking marker, and without a graphics card enlarging the whole
// screen costs far more than the marker is worth.
ScreenPresenter::ChangedLines ScreenPresenter::uploadScreen(const RgbImage& picture) {
  const std::vector<std::uint32_t>& fresh = picture.pixels;
  ChangedLines changed;
  if (wholeScreenDue_ || shown_.size() != fresh.size()) {
    changed = {0, kScreenHeight - 1};
  } else {
    const auto lineDiffers = [this, &fresh](int line) {
      const auto begin = static_cast<std::ptrdiff_t>(line) * kScreenWidth;
      return !std::equal(fresh.begin() + begin, fresh.begin() + begin + kScreenWidth,
                         shown_.begin() + begin);
    };
    int first = 0;
    while (first < kScreenHeight && !lineDiffers(first)) {
      ++first;
    }
    int last = kScreenHeight - 1;
    while (last > first && !lineDiffers(last)) {
      --last;
    }
    changed = first < kScreenHeight ? ChangedLines{first, last} : ChangedLines{};
  }
  shown_ = fresh;
  if (changed.last < changed.first) {
    return changed;
  }
  const SDL_Rect lines{0, changed.first, kScreenWidth, changed.last - changed.first + 1};
  SDL_UpdateTexture(screen_.get(), &lines,
                    shown_.data() + static_cast<std::ptrdiff_t>(changed.first) * kScreenWidth,
                    kScreenWidth * static_cast<int>(sizeof(std::uint32_t)));
  return changed;
}

SDL_Texture* ScreenPresenter::enlargedScreen(const ScreenFit& fit, ChangedLines changed) {
  if (!targetsUsable_) {
    return nullptr;
  }
  if (!enlarged_ || enlargedScaleX_ != fit.preScaleX || enlargedScaleY_ != fit.preScaleY) {
    enlarged_.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_TARGET,
                                      kScreenWidth * fit.preScaleX, kScreenHeight * fit.preScaleY));
    if (!enlarged_) {
      targetsUsable_ = false;
      return nullptr;
    }
    SDL_SetTextureScaleMode(enlarged_.get(), SDL_ScaleModeLinear);
    enlargedScaleX_ = fit.preScaleX;
    enlargedScaleY_ = fit.preScaleY;
    changed = {0, kScreenHeight - 1};
  }
  if (changed.last < changed.first) {
    return enlarged_.get();
  }
  if (SDL_SetRenderTarget(renderer_, enlarged_.get()) != 0) {
    targetsUsable_ = false;
    enlarged_.reset();
    return nullptr;
  }
  const int lineCount = changed.last - changed.first + 1;
  const SDL_Rect from{0, changed.first, kScreenWidth, lineCount};
  const SDL_Rect to{0, changed.first * fit.preScaleY, kScreenWidth * fit.preScaleX,
                    lineCount * fit.preScaleY};
  SDL_RenderCopy(renderer_, screen_.get(), &from, &to);
  SDL_SetRenderTarget(renderer_, nullptr);
  return enlarged_.get();
}

void ScreenPresenter::present(const RgbImage& picture) {
  if (!screen_ || picture.width != kScreenWidth || picture.height != kScreenHeight) {
    return;
  }
  const ChangedLines changed = uploadScreen(picture);
  wholeScreenDue_ = false;
  int outputWidth = 0;
  int outputHeight = 0;
  SDL_GetRendererOutputSize(renderer_, &outputWidth, &outputHeight);
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer_, &info);
  const ScreenFit fit =
      fitScreen(outputWidth, outputHeight, info.max_texture_width, info.max_texture_height, shape_);

  SDL_Texture* source = enlargedScreen(fit, changed);
  if (!source) {
    SDL_SetTextureScaleMode(screen_.get(), SDL_ScaleModeLinear);
    source = screen_.get();
  }
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  const SDL_Rect place{fit.picture.x, fit.picture.y, fit.picture.width, fit.picture.height};
  SDL_RenderCopy(renderer_, source, nullptr, &place);
  SDL_RenderPresent(renderer_);
}

}  // namespace zoret::platform::sdl
