/*
 * Supplies the bare version and wraps it in the text for --version, which ends with its own
 * newline.
 */
#include "app/version.h"

namespace zoret::app {

const char* version() {
  return ZORET_VERSION;
}

std::string versionText() {
  // Starts as a std::string because + cannot join two char pointers.
  return std::string("zoret ") + version() +
         "\n"
         "Copyright (c) 2026 the Zoret developers\n"
         "License MIT <https://opensource.org/licenses/MIT>.\n"
         "This is free software: you are free to change and redistribute it.\n"
         "There is NO WARRANTY, to the extent permitted by law.\n";
}

}  // namespace zoret::app
