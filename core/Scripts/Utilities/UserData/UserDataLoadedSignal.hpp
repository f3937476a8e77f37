#pragma once
// Fired once, after every record is loaded and shared through the container.
namespace Tarnwell::Scripts::Utilities {

struct UserDataLoadedSignal {};

}  // namespace Tarnwell::Scripts::Utilities
