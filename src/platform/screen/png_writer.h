#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/screen/framebuffer.h"
#include "platform/screen/rgb_image.h"

namespace zoret::platform {

// The screen as a PNG image: 640x350, indexed with 8 bits per pixel, the framebuffer's 16 palette
// entries as its palette and each pixel's attribute as its value, so two screens compare exactly.
std::vector<std::uint8_t> encodePng(const Framebuffer& screen);

// Writes the screen's PNG image to `file` whole (see writeWholeFile); false with a one-line
// reason in `error` when the file cannot be written.
bool writePng(const Framebuffer& screen, const std::filesystem::path& file, std::string& error);

// A picture with transparency as an 8-bit RGBA PNG image, as icons are kept.
std::vector<std::uint8_t> encodeRgbaPng(const RgbaImage& image);
bool writeRgbaPng(const RgbaImage& image, const std::filesystem::path& file, std::string& error);

}  // namespace zoret::platform
