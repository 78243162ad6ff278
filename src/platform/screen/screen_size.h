#pragma once

namespace zoret::platform {

// The screen in pixels, one byte each, row after row.
inline constexpr int kScreenWidth = 640;
inline constexpr int kScreenHeight = 350;

}  // namespace zoret::platform
