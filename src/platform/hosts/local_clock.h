#pragma once

namespace zoret::platform {

// The local time of day as seconds since midnight, with the fraction of the current second.
double localSecondsSinceMidnight();

}  // namespace zoret::platform
