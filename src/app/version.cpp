#include "app/version.h"

namespace zoret::app {

const char* version() {
  return ZORET_VERSION;
}

}  // namespace zoret::app
