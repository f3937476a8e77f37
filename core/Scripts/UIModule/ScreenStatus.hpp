#pragma once
// Where a screen stands. A new presenter is Closed.
#include "engine/Core/EnumInfo.hpp"

namespace Tarnwell::Scripts::UIModule {

enum class ScreenStatus : int {
    Opened = 0,
    Closed = 1,
    Hide = 2,
    Destroyed = 3,
};
TAPPEL_ENUM(ScreenStatus, Opened, Closed, Hide, Destroyed)

}  // namespace Tarnwell::Scripts::UIModule
