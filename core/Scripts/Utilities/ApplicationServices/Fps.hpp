#pragma once
// The frame-rate overlay: smoothed frame time and frame rate in the upper-left
// corner. It hides its own object when it starts; activate the object to show it.
#include <string>

#include "engine/Math/Color.hpp"
#include "engine/Scene/Component.hpp"

namespace Tarnwell::Scripts::Utilities {

class Fps : public Engine::Component {
public:
    // Text colour.
    Engine::Color c = Engine::Color::Red();

    // Smoothed frame time in seconds.
    float DeltaTime() const { return deltaTime_; }
    // "{ms:0.0} ms ({fps:0.} fps)", e.g. "10.0 ms (100 fps)".
    std::string Text() const;
    // The label's font size for a screen of that height: 2 % of it, in integers.
    static int FontSize(int screenHeight) { return screenHeight * 2 / 100; }

protected:
    void Start() override;
    void Update() override;
    // The label in the upper-left corner, across the screen's width.
    void OnGUI() override;

private:
    float deltaTime_ = 0.0f;
};

}  // namespace Tarnwell::Scripts::Utilities
