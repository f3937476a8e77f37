#pragma once
// How the device is held, and where the orientation watcher reads it from.
#include <memory>

#include "engine/Core/EnumInfo.hpp"

namespace Tarnwell::Scripts::Utilities {

enum class DeviceOrientation : int {
    Unknown = 0,
    Portrait = 1,
    PortraitUpsideDown = 2,
    LandscapeLeft = 3,
    LandscapeRight = 4,
    FaceUp = 5,
    FaceDown = 6,
};
TAPPEL_ENUM(DeviceOrientation, Unknown, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, FaceUp,
            FaceDown)

class IDeviceOrientationSource {
public:
    virtual ~IDeviceOrientationSource() = default;
    virtual DeviceOrientation Current() const = 0;
};

// An orientation set by hand (a device without a sensor reports Unknown).
class ManualDeviceOrientation : public IDeviceOrientationSource {
public:
    DeviceOrientation Value = DeviceOrientation::Unknown;
    DeviceOrientation Current() const override { return Value; }
};

}  // namespace Tarnwell::Scripts::Utilities
