// Writes the program's icons, the zoret emblem as the game draws it, for the desktop's icon
// theme: OUTDIR/NxN/apps/NAME.png for each size given. With --maskable they are the full-bleed
// icons of the served page instead, which a phone may cut to any shape.
//   zoret_make_icons [--maskable] OUTDIR NAME SIZE...
#include <charconv>
#include <filesystem>
#include <iostream>
#include <string>

#include "display/emblem_icon.h"
#include "platform/screen/png_writer.h"

int main(int argc, char** argv) {
  int first = 1;
  const bool maskable = argc > 1 && std::string(argv[1]) == "--maskable";
  if (maskable) {
    ++first;
  }
  if (argc - first < 3) {
    std::cerr << "usage: zoret_make_icons [--maskable] OUTDIR NAME SIZE...\n";
    return 2;
  }
  const std::filesystem::path outDir = argv[first];
  const std::string name = argv[first + 1];
  for (int i = first + 2; i < argc; ++i) {
    const std::string text = argv[i];
    int size = 0;
    const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), size);
    if (failure != std::errc() || end != text.data() + text.size() || size < 1 || size > 1024) {
      std::cerr << "zoret_make_icons: not an icon size: '" << text << "'\n";
      return 2;
    }
    const std::string square = text + "x" + text;
    const std::filesystem::path folder = outDir / square / "apps";
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    std::string error;
    const zoret::platform::RgbaImage icon =
        maskable ? zoret::display::maskableIcon(size) : zoret::display::emblemIcon(size);
    if (!zoret::platform::writeRgbaPng(icon, folder / (name + ".png"), error)) {
      std::cerr << "zoret_make_icons: " << error << "\n";
      return 1;
    }
  }
  return 0;
}
