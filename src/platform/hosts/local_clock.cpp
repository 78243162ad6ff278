#include "platform/hosts/local_clock.h"

#include <chrono>
#include <ctime>

namespace zoret::platform {

double localSecondsSinceMidnight() {
  using namespace std::chrono;
  const auto now = system_clock::now();
  const std::time_t whole = system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&whole, &local);
  // to_time_t may round up; a fraction outside [0, 1) is then dropped rather than overflowing
  // into the next second.
  const double fraction = duration<double>(now - system_clock::from_time_t(whole)).count();
  const double seconds = local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec;
  return seconds + (fraction >= 0.0 && fraction < 1.0 ? fraction : 0.0);
}

}  // namespace zoret::platform
