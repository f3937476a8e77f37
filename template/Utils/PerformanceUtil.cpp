/*
 * Sorts the device into a tier by fixed thresholds, either from processors and system memory
 * together or from graphics memory alone. The overload that takes the facts depends on its
 * argument only, so it can be called with made-up devices.
 */
#include "template/Utils/PerformanceUtil.hpp"

#include <string>

#include "engine/Console/Console.hpp"

namespace Velmora::Skerrin::Skerrin::Utils::PerformanceUtil {

Quality CheckDevicePerformance(const Engine::Sdk::DeviceFacts& facts) {
    // Both limits must hold: 2 processors with 3000 MB are Medium, and exactly 3 processors are
    // Medium whatever the memory.
    if (facts.ProcessorCount < 3 && facts.SystemMemoryMB <= 2048) return Quality::Low;
    if (facts.ProcessorCount > 3 && facts.SystemMemoryMB > 4095) return Quality::High;
    return Quality::Medium;
}

Quality CheckDevicePerformance() { return CheckDevicePerformance(Engine::Sdk::Device::Facts()); }

Quality CheckDevicePerformanceByVram() {
    const int vram = Engine::Sdk::Device::Facts().GraphicsMemoryMB;
    Engine::Console::Log("Device VRAM: " + std::to_string(vram) + " MB");
    if (vram < 512) return Quality::Low;
    if (vram < 2048) return Quality::Medium;
    return Quality::High;
}

}  // namespace Velmora::Skerrin::Skerrin::Utils::PerformanceUtil
