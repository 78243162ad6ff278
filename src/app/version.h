#pragma once

namespace zoret::app {

const char* version();

}  // namespace zoret::app
