#pragma once
// A component that writes each lifecycle call it receives to one shared log
// as "<object>.<call>", for order tests.
#include <string>
#include <vector>

#include "engine/Scene/GameObject.hpp"

namespace SceneTests {

inline std::vector<std::string>& Log() {
    static std::vector<std::string> log;
    return log;
}

class Recorder : public Engine::Component {
public:
    bool RecordFrames = true;  // Update, LateUpdate, OnGUI

protected:
    void Write(const std::string& call) const { Log().push_back(Name() + "." + call); }
    void Awake() override { Write("Awake"); }
    void OnEnable() override { Write("OnEnable"); }
    void Start() override { Write("Start"); }
    void Update() override {
        if (RecordFrames) Write("Update");
    }
    void LateUpdate() override {
        if (RecordFrames) Write("LateUpdate");
    }
    void OnGUI() override {
        if (RecordFrames) Write("OnGUI");
    }
    void OnDisable() override { Write("OnDisable"); }
    void OnDestroy() override { Write("OnDestroy"); }
    void OnApplicationPause(bool paused) override { Write(paused ? "Pause(true)" : "Pause(false)"); }
    void OnApplicationFocus(bool focused) override { Write(focused ? "Focus(true)" : "Focus(false)"); }
    void OnApplicationQuit() override { Write("Quit"); }
    void OnTransformChildrenChanged() override { Write("ChildrenChanged"); }
    void OnRectTransformDimensionsChange() override { Write("DimensionsChanged"); }
};

// Takes the log written so far and clears it.
inline std::vector<std::string> TakeLog() {
    auto taken = std::move(Log());
    Log().clear();
    return taken;
}

}  // namespace SceneTests
