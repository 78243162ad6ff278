/*
 * Prepares the process, then hands the arguments without the program name to zoretMain; a
 * std::exception that escapes it becomes one line on std::cerr and kExitFailure.
 */
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "app/run.h"
#include "platform/hosts/window_host.h"
#include "platform/session/output_file.h"

int main(int argc, char** argv) {
  zoret::platform::standInForClosedStandardStreams();
  zoret::platform::sizeLimitFailsWrites();
  try {
    const std::vector<std::string> args(argv + 1, argv + argc);
    return zoret::app::zoretMain(args, zoret::platform::openWindowHost, {std::cout, std::cerr});
  } catch (const std::exception& failure) {
    std::cerr << "zoret: " << failure.what() << "\n";
    return zoret::app::kExitFailure;
  }
}
