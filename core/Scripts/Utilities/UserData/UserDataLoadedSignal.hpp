#pragma once
// Fired once every persisted record is loaded and shared through the container.
// Declared here until the user-data store brings its own declaration.
namespace Tarnwell::Scripts::Utilities {

struct UserDataLoadedSignal {};

}  // namespace Tarnwell::Scripts::Utilities
