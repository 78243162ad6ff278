#include <csignal>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "app/run.h"
#include "platform/hosts/window_host.h"

int main(int argc, char** argv) {
  // A reader of standard output that goes away makes the next write fail, which the program
  // reports, rather than ending the program by a signal.
  std::signal(SIGPIPE, SIG_IGN);
  try {
    const std::vector<std::string> args(argv + 1, argv + argc);
    return zoret::app::zoretMain(args, zoret::platform::openWindowHost,
                                 {std::cin, std::cout, std::cerr});
  } catch (const std::exception& failure) {
    std::cerr << "zoret: " << failure.what() << "\n";
    return zoret::app::kExitFailure;
  }
}
