// Writes the program's icons, the zoret emblem as the game draws it, for the desktop's icon
// theme: OUTDIR/NxN/apps/NAME.png for each size given.
//   zoret_make_icons OUTDIR NAME SIZE...
#include <charconv>
#include <filesystem>
#include <iostream>
#include <string>

#include "display/emblem_icon.h"
#include "platform/screen/png_writer.h"

int main(int argc, char** argv) {
  if (argc < 4) {
    std::cerr << "usage: zoret_make_icons OUTDIR NAME SIZE...\n";
    return 2;
  }
  const std::filesystem::path outDir = argv[1];
  const std::string name = argv[2];
  for (int i = 3; i < argc; ++i) {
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
    if (!zoret::platform::writeRgbaPng(zoret::display::emblemIcon(size), folder / (name + ".png"),
                                       error)) {
      std::cerr << "zoret_make_icons: " << error << "\n";
      return 1;
    }
  }
  return 0;
}
