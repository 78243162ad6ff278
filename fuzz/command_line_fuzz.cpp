// The command line, read from any arguments (the input's NUL bytes part them): it gives the
// options or refuses them with one short line of plain ASCII, and the options it gives fit
// together as --help says.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "app/command_line.h"

namespace {

bool plainLine(const std::string& message) {
  if (message.empty() || message.size() > 160) {
    return false;
  }
  for (const char c : message) {
    if (c < ' ' || c > '~') {
      return false;
    }
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> args;
  std::size_t start = 0;
  while (start <= text.size() && args.size() < 32) {
    const std::size_t end = std::min(text.find('\0', start), text.size());
    args.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  const zoret::app::CommandLine parsed = zoret::app::parseCommandLine(args);
  if (const auto* error = std::get_if<zoret::app::CommandLineError>(&parsed)) {
    if (!plainLine(error->message)) {
      std::abort();
    }
    return 0;
  }
  const auto& options = std::get<zoret::app::Options>(parsed);
  const bool headless = options.display == zoret::app::Display::Headless;
  if (options.clockSeconds && !(*options.clockSeconds >= 0.0 && *options.clockSeconds < 86400.0)) {
    std::abort();
  }
  if (options.request == zoret::app::Request::Play &&
      ((options.keysFile && options.keysScript) || (options.scale && options.windowSize) ||
       (!headless && (options.keysFile || options.keysScript || options.clockSeconds)) ||
       (headless && (options.fullscreen || options.scale || options.squarePixels)))) {
    std::abort();
  }
  if (options.simulation && options.simulation->firstSeed + options.simulation->games - 1 > 9999) {
    std::abort();
  }
  return 0;
}
