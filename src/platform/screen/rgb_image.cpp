/*
 * Converts the palette-indexed framebuffer into packed true-colour pixels, in a new picture or in
 * one the caller reuses.
 */
#include "platform/screen/rgb_image.h"

#include <array>

namespace zoret::platform {

RgbImage screenToRgb(const Framebuffer& screen) {
  RgbImage picture(kScreenWidth, kScreenHeight);
  screenToRgb(screen, picture);
  return picture;
}

void screenToRgb(const Framebuffer& screen, RgbImage& picture) {
  if (picture.width != kScreenWidth || picture.height != kScreenHeight) {
    picture = RgbImage(kScreenWidth, kScreenHeight);
  }
  // Packing the palette once leaves one table lookup per pixel.
  std::array<std::uint32_t, kAttributeCount> byAttribute{};
  for (std::size_t attribute = 0; attribute < byAttribute.size(); ++attribute) {
    byAttribute[attribute] = packRgb(screen.palette()[attribute]);
  }
  const auto attributes = screen.pixels();
  for (std::size_t i = 0; i < attributes.size(); ++i) {
    // The mask keeps the index inside the 16-entry table: 0x1F reads entry 15.
    picture.pixels[i] = byAttribute[attributes[i] & (kAttributeCount - 1)];
  }
}

}  // namespace zoret::platform
