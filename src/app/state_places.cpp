// Where the window and headless runs keep the player's state: folders of the file system. The
// page keeps it in the browser's storage instead, and has no such places.
#include "app/keeping.h"

namespace zoret::app {

StatePlaces statePlaces(const Options& options, const platform::EnvironmentLookup& environment) {
  StatePlaces places;
  if (options.keepNothing || options.replayFile) {
    return places;
  }
  if (options.display == Display::Headless) {
    if (options.stateFolder) {
      places.state = std::filesystem::path(*options.stateFolder);
    }
    return places;
  }
  std::string ignored;
  places.settings = platform::zoretFolder(environment, "XDG_CONFIG_HOME", ".config", ignored);
  if (options.stateFolder) {
    places.state = std::filesystem::path(*options.stateFolder);
  } else {
    places.state =
        platform::zoretFolder(environment, "XDG_STATE_HOME", ".local/state", places.stateUnkeptWhy);
  }
  return places;
}

}  // namespace zoret::app
