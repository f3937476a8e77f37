#include "engine/UI/GUI.hpp"

#include <cstdint>
#include <vector>

#include "engine/FrameLoop/Time.hpp"
#include "engine/UI/UISystem.hpp"

namespace Engine::UI {

namespace {
struct PendingLabel {
    Engine::Rect Position;
    std::string Text;
    GUIStyle Style;
};

struct Labels {
    std::vector<PendingLabel> Items;
    // The frame the labels were asked for. The immediate-mode calls may run
    // before or after the frame's drawing; either way each frame's labels are
    // drawn once, and labels of an undrawn frame give way to the next frame's.
    std::int64_t Frame = -1;
};

Labels& Pending() {
    static Labels labels;
    return labels;
}
}  // namespace

void GUI::Label(const Engine::Rect& position, std::string_view text) {
    Label(position, text, GUIStyle{});
}

void GUI::Label(const Engine::Rect& position, std::string_view text, const GUIStyle& style) {
    (void)UISystem::Main();  // the passes exist
    Labels& labels = Pending();
    if (labels.Frame != Time::FrameCount()) {
        labels.Items.clear();
        labels.Frame = Time::FrameCount();
    }
    labels.Items.push_back({position, std::string(text), style});
}

int GUI::PendingLabelCount() {
    return static_cast<int>(Pending().Items.size());
}

void GUI::DrawLabels(Render::Renderer& renderer) {
    Labels& labels = Pending();
    for (const PendingLabel& label : labels.Items) {
        Render::TextStyle style;
        style.FontSize = label.Style.FontSize > 0 ? label.Style.FontSize : 14;
        style.Style = label.Style.FontStyle;
        style.Color = Render::Color32::FromFloats(label.Style.TextColor.R, label.Style.TextColor.G,
                                                  label.Style.TextColor.B, label.Style.TextColor.A);
        style.Alignment = label.Style.Alignment;
        style.Wrap = label.Style.WordWrap;
        const Engine::Rect& r = label.Position;
        renderer.DrawText(label.Text, style, {r.X, r.Y, r.Width, r.Height});
    }
    labels.Items.clear();
}

void GUI::ResetForTests() {
    Pending().Items.clear();
    Pending().Frame = -1;
}

}  // namespace Engine::UI
