#pragma once
// A rough device tier, for games that lower their effects on weak devices.
#include "engine/Sdk/DeviceFacts.hpp"

namespace Velmora::Skerrin::Skerrin::Utils {

enum class Quality { Low = 0, Medium = 1, High = 2 };

namespace PerformanceUtil {

// Low below 3 processors with at most 2048 MB; High above 3 processors with
// more than 4095 MB; Medium otherwise.
Quality CheckDevicePerformance();
Quality CheckDevicePerformance(const Engine::Sdk::DeviceFacts& facts);
// Logs "Device VRAM: {n} MB"; Low below 512 MB, Medium below 2048 MB, else High.
Quality CheckDevicePerformanceByVram();

}  // namespace PerformanceUtil

}  // namespace Velmora::Skerrin::Skerrin::Utils
