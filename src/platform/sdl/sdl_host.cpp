#include "platform/window_host.h"

namespace zoret::platform {

std::unique_ptr<Host> openWindowHost(const Framebuffer&, std::string& error) {
  error = "no window backend yet";
  return nullptr;
}

}  // namespace zoret::platform
