/*
 * Update keeps a running average of the frame time, and OnGUI draws it through Text as a one-line
 * label.
 */
#include "core/Scripts/Utilities/ApplicationServices/Fps.hpp"

#include "engine/FrameLoop/Time.hpp"
#include "engine/Render/Display.hpp"
#include "engine/Scene/GameObject.hpp"
#include "engine/Text/NumberFormat.hpp"
#include "engine/UI/GUI.hpp"

namespace Tarnwell::Scripts::Utilities {

std::string Fps::Text() const {
    return Engine::Numbers::FormatNumber(deltaTime_ * 1000.0f, "0.0") + " ms (" +
           Engine::Numbers::FormatNumber(1.0f / deltaTime_, "0.") + " fps)";
}

void Fps::Start() {
    GetGameObject()->SetActive(false);
}

void Fps::Update() {
    // Moves a tenth of the way to the newest frame time, which steadies the reading. From 0,
    // frames of 20 ms give 2 ms, then 3.8 ms, closing in on 20. Unscaled time keeps slow motion
    // out of the figure.
    deltaTime_ += (Engine::Time::UnscaledDeltaTime() - deltaTime_) * 0.1f;
}

}  // namespace Tarnwell::Scripts::Utilities

namespace Tarnwell::Scripts::Utilities {

void Fps::OnGUI() {
    Engine::UI::GUIStyle style;
    style.Alignment = Engine::Render::TextAnchor::UpperLeft;
    // A height of 1080 gives 21, the fraction dropped.
    style.FontSize = FontSize(Engine::Render::Display::Height());
    style.TextColor = c;
    const Engine::Rect area(0.0f, 0.0f, static_cast<float>(Engine::Render::Display::Width()),
                            static_cast<float>(style.FontSize));
    Engine::UI::GUI::Label(area, Text(), style);
}

}  // namespace Tarnwell::Scripts::Utilities
