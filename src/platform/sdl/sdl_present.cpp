/*
 * Puts the game's picture into an SDL window by one of two routes: ScreenPresenter draws through
 * renderer textures, SurfacePresenter writes the window's surface directly. Both keep the last
 * frame's colours in shown_ and let takeChangedLines find the lines that differ; clearing shown_
 * makes the whole picture count as changed. A presenter's open has to succeed before present is
 * used, and redrawAll only sets a flag that the next present acts on.
 */
#include "platform/sdl/sdl_present.h"

#include <algorithm>
#include <cstddef>

namespace zoret::platform::sdl {

bool ScreenPresenter::open(std::string& error) {
  SDL_RendererInfo info{};
  // If the query fails, targetsUsable_ keeps its value and enlargedScreen finds out by trying.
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

// Drops the enlarged texture and marks the whole screen due, since a new texture holds none of the
// earlier lines. If creation fails, screen_ stays null: open reports it and present draws nothing.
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
  if (wholeScreenDue_) {
    shown_.clear();
  }
  const ChangedLines changed = takeChangedLines(picture, shown_);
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
    // A fresh target texture is blank, so all lines are copied, not just this frame's; the screen
    // texture already holds the others from earlier uploads.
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
  // Drawing goes back to the window; otherwise the clear and copy in present would land in the
  // texture.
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
  // info starts zeroed, so after a failed query the limits are 0, which fitScreen takes as no
  // limit.
  const ScreenFit fit =
      fitScreen(outputWidth, outputHeight, info.max_texture_width, info.max_texture_height, shape_);

  SDL_Texture* source = enlargedScreen(fit, changed);
  if (!source) {
    // enlargedScreen returns null only with targetsUsable_ false, so no later frame needs this
    // texture's nearest sampling for enlarging.
    SDL_SetTextureScaleMode(screen_.get(), SDL_ScaleModeLinear);
    source = screen_.get();
  }
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  // Done even when no line changed, because SDL does not promise that the back buffer survives a
  // present.
  SDL_RenderClear(renderer_);
  const SDL_Rect place{fit.picture.x, fit.picture.y, fit.picture.width, fit.picture.height};
  SDL_RenderCopy(renderer_, source, nullptr, &place);
  SDL_RenderPresent(renderer_);
}

namespace {

// The window surface formats whose pixels are 0x00RRGGBB in 32 bits, with alpha or without.
bool drawableFormat(Uint32 format) {
  return format == SDL_PIXELFORMAT_RGB888 || format == SDL_PIXELFORMAT_ARGB8888;
}

}  // namespace

bool SurfacePresenter::open(std::string& error) {
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  if (surface == nullptr) {
    error = SDL_GetError();
    return false;
  }
  if (!drawableFormat(surface->format->format)) {
    error =
        std::string("the window's pixels are ") + SDL_GetPixelFormatName(surface->format->format);
    return false;
  }
  return true;
}

void SurfacePresenter::present(const RgbImage& picture) {
  // Fetched anew for each frame, since SDL invalidates the surface when the window is resized.
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  if (surface == nullptr || !drawableFormat(surface->format->format)) {
    return;
  }
  bool whole = wholeDue_ || surface->w != surfaceWidth_ || surface->h != surfaceHeight_;
  if (whole) {
    shown_.clear();
  }
  const LineRange changed = takeChangedLines(picture, shown_);
  if (changed.empty() && !whole) {
    return;
  }
  if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) {
    return;
  }
  // A format with alpha needs its top byte set to be opaque; the other leaves that byte unused.
  const std::uint32_t alpha =
      surface->format->format == SDL_PIXELFORMAT_ARGB8888 ? 0xFF000000u : 0u;
  // The pitch is in bytes and the pixels are 32 bits, so a quarter of it is the row step in
  // pixels, which may exceed the width.
  const LineRange rows =
      scaler_.draw(picture, changed, whole, static_cast<std::uint32_t*>(surface->pixels),
                   surface->w, surface->h, surface->pitch / 4, alpha);
  if (SDL_MUSTLOCK(surface)) {
    SDL_UnlockSurface(surface);
  }
  if (whole) {
    SDL_UpdateWindowSurface(window_);
  } else if (!rows.empty()) {
    const ScreenRect& place = scaler_.fit().picture;
    // With square pixels in a window 600 wide, the picture has x = -20 and width 640; the band is
    // then held to x = 0 and width 600.
    const SDL_Rect band{std::max(place.x, 0), rows.first, std::min(place.width, surface->w),
                        rows.last - rows.first + 1};
    SDL_UpdateWindowSurfaceRects(window_, &band, 1);
  }
  // Recorded only once a frame is drawn, so an early return leaves a whole redraw still owed.
  surfaceWidth_ = surface->w;
  surfaceHeight_ = surface->h;
  wholeDue_ = false;
}

}  // namespace zoret::platform::sdl
