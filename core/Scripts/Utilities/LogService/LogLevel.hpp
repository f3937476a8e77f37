#pragma once
// How loud a log line is; each level has its console output.
#include "engine/Core/EnumInfo.hpp"

namespace Tarnwell::Scripts::Utilities {

enum class LogLevel : int {
    LOG = 1,        // ordinary line
    WARNING = 2,    // warning
    ERROR = 3,      // error
    EXCEPTION = 4,  // nothing is written through the plain log call
};
TAPPEL_ENUM(LogLevel, LOG, WARNING, ERROR, EXCEPTION)

}  // namespace Tarnwell::Scripts::Utilities
