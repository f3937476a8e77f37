/*
 * Switches two object groups in opposition and remembers the state; empty references in either
 * list are skipped.
 */
#include "template/Scenes/Common/SkerrinOnOffButton.hpp"

namespace Velmora::Skerrin::Skerrin::Scenes {

void SkerrinOnOffButton::SetOnOff(bool on) {
    isOn_ = on;
    for (auto& object : onObjects)
        if (object) object->SetActive(on);
    for (auto& object : offObjects)
        if (object) object->SetActive(!on);
}

}  // namespace Velmora::Skerrin::Skerrin::Scenes
