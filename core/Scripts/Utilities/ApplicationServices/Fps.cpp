#include "core/Scripts/Utilities/ApplicationServices/Fps.hpp"

#include "engine/Scene/GameObject.hpp"
#include "engine/Scene/Time.hpp"
#include "engine/Text/NumberFormat.hpp"

namespace Tarnwell::Scripts::Utilities {

std::string Fps::Text() const {
    return Engine::Numbers::FormatNumber(deltaTime * 1000.0f, "0.0") + " ms (" +
           Engine::Numbers::FormatNumber(1.0f / deltaTime, "0.") + " fps)";
}

void Fps::Start() {
    GetGameObject()->SetActive(false);
}

void Fps::Update() {
    deltaTime += (Engine::Time::UnscaledDeltaTime() - deltaTime) * 0.1f;
}

}  // namespace Tarnwell::Scripts::Utilities
