/*
 * Gathers the platform's and the script's input events into one snapshot per frame, from which the
 * polling functions at the end answer. InputState is the only holder of that state, and Get()
 * hooks it into the frame loop on first use. Events are first sorted: keys change the snapshot at
 * once, while mouse, touch and window events wait in queues. The pointer queues are then drained
 * only as far as one frame may show, and what remains carries over to later frames. Window changes
 * follow, and the current event system is run last, on the finished snapshot.
 */
#include "engine/Input/InputSnapshot.hpp"

#include <algorithm>
#include <array>
#include <deque>
#include <string>
#include <unordered_set>
#include <utility>

#include "engine/Core/Errors.hpp"
#include "engine/FrameLoop/PlayerLoop.hpp"
#include "engine/FrameLoop/Time.hpp"
#include "engine/Input/EventSystem.hpp"
#include "engine/Input/InputFeed.hpp"
#include "engine/Render/Display.hpp"
#include "engine/Render/PlatformEvents.hpp"
#include "engine/Render/RenderSystem.hpp"
#include "engine/Scene/Application.hpp"

namespace Engine::Input {

std::string_view TouchPhaseName(TouchPhase phase) {
    switch (phase) {
        case TouchPhase::Began:
            return "Began";
        case TouchPhase::Moved:
            return "Moved";
        case TouchPhase::Stationary:
            return "Stationary";
        case TouchPhase::Ended:
            return "Ended";
        case TouchPhase::Cancelled:
            return "Cancelled";
    }
    // Reached only by a value that is none of the enumerators above.
    return "Began";
}

std::string_view DeviceOrientationName(DeviceOrientation orientation) {
    switch (orientation) {
        case DeviceOrientation::Unknown:
            return "Unknown";
        case DeviceOrientation::Portrait:
            return "Portrait";
        case DeviceOrientation::PortraitUpsideDown:
            return "PortraitUpsideDown";
        case DeviceOrientation::LandscapeLeft:
            return "LandscapeLeft";
        case DeviceOrientation::LandscapeRight:
            return "LandscapeRight";
        case DeviceOrientation::FaceUp:
            return "FaceUp";
        case DeviceOrientation::FaceDown:
            return "FaceDown";
    }
    return "Unknown";
}

namespace {

using Detail::InputEvent;
using Detail::InputEventKind;

constexpr int MouseButtons = 3;

// Ties the event's 64-bit finger number, used to match later events, to the touch shown to
// callers, whose FingerId is a small reusable number from FreeFingerId.
struct TouchRecord {
    std::int64_t Finger = 0;
    Touch State;
};

// The Held members persist from frame to frame; the Down and Up members describe one frame and are
// emptied by BeginSnapshot. TouchRecords is the working state, and Touches is a copy of it for
// callers, so any change to a record after the copy needs Touches rebuilt.
struct Snapshot {
    std::unordered_set<int> KeysHeld, KeysDown, KeysUp;
    std::array<bool, MouseButtons> ButtonsHeld{}, ButtonsDown{}, ButtonsUp{};
    Vector2 MousePosition;
    bool MousePresent = false;
    std::vector<TouchRecord> TouchRecords;
    std::vector<Touch> Touches;
    DeviceOrientation Orientation = DeviceOrientation::Portrait;
    // Stays -1 until the first BeginSnapshot.
    std::int64_t Frame = -1;
};

// FaceUp and FaceDown have no screen counterpart, so they can come only from SetDeviceOrientation.
DeviceOrientation FromScreen(Render::ScreenOrientation orientation) {
    switch (orientation) {
        case Render::ScreenOrientation::Portrait:
            return DeviceOrientation::Portrait;
        case Render::ScreenOrientation::PortraitUpsideDown:
            return DeviceOrientation::PortraitUpsideDown;
        case Render::ScreenOrientation::LandscapeLeft:
            return DeviceOrientation::LandscapeLeft;
        case Render::ScreenOrientation::LandscapeRight:
            return DeviceOrientation::LandscapeRight;
        case Render::ScreenOrientation::Unknown:
        case Render::ScreenOrientation::AutoRotation:
            break;
    }
    return DeviceOrientation::Unknown;
}

// SDL numbers buttons 1 left, 2 middle, 3 right.
int ButtonIndex(int sdlButton) {
    switch (sdlButton) {
        case 1:
            return 0;
        case 3:
            return 1;
        case 2:
            return 2;
        // ApplyMouse still takes the position from an event with index -1, but changes no button.
        default:
            return -1;
    }
}

class InputState {
public:
    static InputState& Get() {
        // Never destroyed: components may read input while the process exits.
        if (instance_ == nullptr) instance_ = new InputState();
        // Runs on every call, not just at creation, because Reset takes the system out of the loop
        // while the instance lives on. Registering takes no snapshot by itself: values stay at
        // their defaults until Frame runs.
        instance_->Register();
        return *instance_;
    }
    // Null until input is first used.
    static InputState* Existing() { return instance_; }

    const Snapshot& Current() const { return snapshot_; }

    void Feed(const InputEvent& event) { script_.push_back(event); }
    // An empty value hands the choice back to the display. Either way the change shows from the
    // next BeginSnapshot on.
    void SetOrientation(std::optional<DeviceOrientation> orientation) { orientationStandIn_ = orientation; }

    // As in a process that has not read input yet: nothing held or queued,
    // and out of the frame loop until the next read, so no launch focus is
    // sent and no snapshot taken meanwhile.
    void Reset() {
        snapshot_ = Snapshot{};
        mouseQueue_.clear();
        touchQueue_.clear();
        script_.clear();
        windowEvents_.clear();
        orientationStandIn_.reset();
        mouseFromTouch_ = false;
        // The exchange sets system_ back to 0, which is what lets Register add the system again.
        if (system_ != 0) PlayerLoop::Main().RemoveSystem(std::exchange(system_, 0));
    }

private:
    InputState() = default;

    // A system_ of 0 means not registered, so repeated calls add the system only once.
    void Register() {
        if (system_ != 0) return;
        // The render system first: its events are pumped before this system runs.
        (void)Render::RenderSystem::Main();
        system_ = PlayerLoop::Main().AddSystem(FramePhase::PlatformEvents, "Input.Frame", [this] { Frame(); });
    }

    // The order matters: BeginSnapshot must clear the last frame's changes before Take adds new
    // ones, and both sources must be taken before the pointer queues are drained.
    void Frame() {
        Render::RenderSystem::Main().PumpEvents();
        Application::WindowLaunched();
        BeginSnapshot();
        for (const Render::PlatformEvent& event : Render::EventQueue::Main().Events()) Take(event);
        std::vector<InputEvent> script;
        // Emptying script_ here means that events fed later in this frame, for instance by a
        // pointer handler, wait for the next one.
        script.swap(script_);
        for (const InputEvent& event : script) Take(event);
        ApplyPointerEvents();
        // Comes after the pointer events so that minimizing also cancels a touch that landed in
        // this same frame.
        ApplyWindowEvents();
        if (EventSystem* system = EventSystem::Current()) system->ProcessFrame();
    }

    void BeginSnapshot() {
        Snapshot& s = snapshot_;
        s.Frame = Time::FrameCount();
        s.KeysDown.clear();
        s.KeysUp.clear();
        s.ButtonsDown.fill(false);
        s.ButtonsUp.fill(false);
        // A finished touch is therefore visible for exactly one frame. Erasing its record frees
        // its FingerId and lets a waiting down of the same finger land.
        std::erase_if(s.TouchRecords, [](const TouchRecord& r) {
            return r.State.Phase == TouchPhase::Ended || r.State.Phase == TouchPhase::Cancelled;
        });
        // Surviving touches start out as unmoved. ApplyTouch adds to DeltaPosition, so without the
        // reset the movement of earlier frames would pile up.
        for (TouchRecord& record : s.TouchRecords) {
            record.State.Phase = TouchPhase::Stationary;
            record.State.DeltaPosition = Vector2::Zero();
        }
        s.Orientation =
            orientationStandIn_ ? *orientationStandIn_ : FromScreen(Render::Display::Orientation());
    }

    void Take(const Render::PlatformEvent& platform) {
        using Render::PlatformEventType;
        // The fields below are copied for every type, and Kind decides which of them are used
        // later. On a display 1920 pixels high, a platform Y of 100 becomes 1820.
        InputEvent event;
        // Frame pixels run down from the top; screen pixels up from the bottom.
        event.Position = {platform.X, static_cast<float>(Render::Display::Height()) - platform.Y};
        event.FromTouch = platform.FromTouch;
        event.Finger = platform.Finger;
        event.Key = platform.Key;
        event.Repeat = platform.Repeat;
        switch (platform.Type) {
            case PlatformEventType::MouseDown:
            case PlatformEventType::MouseUp:
                event.Kind = platform.Type == PlatformEventType::MouseDown ? InputEventKind::MouseDown
                                                                           : InputEventKind::MouseUp;
                event.Button = ButtonIndex(platform.Button);
                break;
            case PlatformEventType::MouseMove:
                event.Kind = InputEventKind::MouseMove;
                break;
            case PlatformEventType::TouchDown:
                event.Kind = InputEventKind::TouchDown;
                break;
            case PlatformEventType::TouchUp:
                event.Kind = InputEventKind::TouchUp;
                break;
            case PlatformEventType::TouchMove:
                event.Kind = InputEventKind::TouchMove;
                break;
            case PlatformEventType::KeyDown:
                event.Kind = InputEventKind::KeyDown;
                break;
            case PlatformEventType::KeyUp:
                event.Kind = InputEventKind::KeyUp;
                break;
            case PlatformEventType::WindowMinimized:
                event.Kind = InputEventKind::WindowMinimized;
                break;
            case PlatformEventType::WindowRestored:
                event.Kind = InputEventKind::WindowRestored;
                break;
            default:
                return;  // quit, resize and focus belong to other layers
        }
        Take(event);
    }

    // Keys can be applied at once because one frame may show both a press and a release. Mouse and
    // touch have separate queues, so a mouse event held back for a later frame delays no touch.
    void Take(const InputEvent& event) {
        // IsPointer compares enumerator order, so a new pointer kind has to be declared before
        // TouchMove in InputEventKind or it would land among the window events.
        if (event.IsPointer()) {
            const bool mouse = event.Kind == InputEventKind::MouseDown ||
                               event.Kind == InputEventKind::MouseUp ||
                               event.Kind == InputEventKind::MouseMove;
            (mouse ? mouseQueue_ : touchQueue_).push_back(event);
        } else if (event.Kind == InputEventKind::KeyDown || event.Kind == InputEventKind::KeyUp) {
            ApplyKey(event);
        } else {
            windowEvents_.push_back(event);
        }
    }

    // A key pressed and released within one frame ends up in both KeysDown and KeysUp but not in
    // KeysHeld, so a poll of GetKey alone misses it.
    void ApplyKey(const InputEvent& event) {
        Snapshot& s = snapshot_;
        if (event.Kind == InputEventKind::KeyDown) {
            // Auto-repeat and a second down of a held key give no new KeysDown entry.
            if (event.Repeat || s.KeysHeld.contains(event.Key)) return;
            s.KeysHeld.insert(event.Key);
            s.KeysDown.insert(event.Key);
        } else if (s.KeysHeld.erase(event.Key) > 0) {
            // Only a key that was held gets an up; a stray release is ignored.
            s.KeysUp.insert(event.Key);
        }
    }

    // Applies the queued pointer events in order, so that every press and
    // release has a frame of its own. The mouse stops after its first button
    // change (what follows waits for the next frame, so a release is judged
    // where it happened); touches stop at the release of a touch that began
    // in this frame or at a finger that lands again after ending in it (other
    // fingers may land together in one frame).
    void ApplyPointerEvents() {
        // If down, up and down are queued together, the first frame shows the press, the second
        // the release and the third the new press. The event that changes a button is itself
        // consumed; only those behind it wait.
        while (!mouseQueue_.empty()) {
            const InputEvent event = mouseQueue_.front();
            mouseQueue_.pop_front();
            if (ApplyMouse(event)) break;
        }
        while (!touchQueue_.empty() && ApplyTouch(touchQueue_.front())) touchQueue_.pop_front();
        Snapshot& s = snapshot_;
        // Rebuilt in full each frame, in the order the touches landed.
        s.Touches.clear();
        for (const TouchRecord& record : s.TouchRecords) s.Touches.push_back(record.State);
    }

    // True when a button changed.
    bool ApplyMouse(const InputEvent& event) {
        Snapshot& s = snapshot_;
        s.MousePosition = event.Position;
        // Once set it stays set until Reset; mouse events made up from touches don't set it.
        if (!event.FromTouch) s.MousePresent = true;
        mouseFromTouch_ = event.FromTouch;
        const int b = event.Button;
        // The range check has to come before b is used as an index, since ButtonIndex can give -1.
        // A move ends here too, after its position was taken.
        if (b < 0 || b >= MouseButtons || event.Kind == InputEventKind::MouseMove) return false;
        const bool down = event.Kind == InputEventKind::MouseDown;
        // A repeated down or up must not count as a change, or it would end this frame's mouse
        // events for nothing.
        if (s.ButtonsHeld[b] == down) return false;  // no change
        s.ButtonsHeld[b] = down;
        (down ? s.ButtonsDown : s.ButtonsUp)[b] = true;
        return true;
    }

    // Returns true when the event is dealt with, which includes being ignored, and false when it
    // must stay at the front of the queue. A false also holds back the events of other fingers
    // behind it, which keeps their order.
    bool ApplyTouch(const InputEvent& event) {
        Snapshot& s = snapshot_;
        auto it = std::find_if(s.TouchRecords.begin(), s.TouchRecords.end(),
                               [&event](const TouchRecord& r) { return r.Finger == event.Finger; });
        // A finished touch keeps its record until the next BeginSnapshot, so finding a record is
        // not enough to treat the finger as down.
        const bool live = it != s.TouchRecords.end() && it->State.Phase != TouchPhase::Ended &&
                          it->State.Phase != TouchPhase::Cancelled;
        switch (event.Kind) {
            case InputEventKind::TouchDown: {
                // A second down of a live finger is ignored; a finger that
                // ended this frame lands again in the next one.
                if (it != s.TouchRecords.end()) return live;
                TouchRecord record;
                record.Finger = event.Finger;
                // Chosen before the record is added, since a record already in the list would
                // count its own id as used.
                record.State.FingerId = FreeFingerId();
                record.State.Position = event.Position;
                record.State.Phase = TouchPhase::Began;
                s.TouchRecords.push_back(record);
                return true;
            }
            case InputEventKind::TouchMove:
                if (!live) return true;
                // In the landing frame a move only shifts the position: the phase stays Began, so
                // that the press is seen, and the delta stays zero.
                if (it->State.Phase != TouchPhase::Began) {
                    // Uses the old position, so it must precede the assignment below. Moves from x
                    // 100 to 110 and then 125 in one frame add 10 and 15, a delta of 25.
                    it->State.DeltaPosition += event.Position - it->State.Position;
                    it->State.Phase = TouchPhase::Moved;
                }
                it->State.Position = event.Position;
                return true;
            default:  // TouchUp
                if (!live) return true;
                // A tap whose down and up arrive together shows Began in this frame. The up stays
                // queued, BeginSnapshot turns the phase to Stationary, and the up then gives Ended
                // in the next frame.
                if (it->State.Phase == TouchPhase::Began) return false;
                it->State.DeltaPosition += event.Position - it->State.Position;
                it->State.Position = event.Position;
                it->State.Phase = TouchPhase::Ended;
                return true;
        }
    }

    // Gives the lowest id no record uses: with 0 and 2 taken, the result is 1. Touches that ended
    // in this frame still occupy theirs. The loop ends because the records are finite in number.
    int FreeFingerId() const {
        for (int id = 0;; ++id) {
            const bool used = std::any_of(snapshot_.TouchRecords.begin(), snapshot_.TouchRecords.end(),
                                          [id](const TouchRecord& r) { return r.State.FingerId == id; });
            if (!used) return id;
        }
    }

    void ApplyWindowEvents() {
        std::vector<InputEvent> events;
        // Works on a local list, so the calls into Application below can't disturb the iteration
        // by queueing or clearing window events.
        events.swap(windowEvents_);
        for (const InputEvent& event : events) {
            if (event.Kind == InputEventKind::WindowMinimized) {
                // The player left: touches in progress end without a release
                // (a release still queued then finds no touch and is dropped).
                snapshot_.Touches.clear();
                for (TouchRecord& record : snapshot_.TouchRecords) {
                    // A touch that was properly released in this frame keeps Ended. The cancelled
                    // ones are erased by the next BeginSnapshot.
                    if (record.State.Phase != TouchPhase::Ended) record.State.Phase = TouchPhase::Cancelled;
                    snapshot_.Touches.push_back(record.State);
                }
                // Called after Touches is rebuilt, so code it runs already reads the cancelled
                // phases.
                Application::WindowMinimized();
            } else {
                Application::WindowRestored();
            }
        }
    }

public:
    bool MouseFromTouch() const { return mouseFromTouch_; }

private:
    Snapshot snapshot_;
    // Both pointer queues can hold events over several frames; script_ and windowEvents_ are
    // emptied in each Frame.
    std::deque<InputEvent> mouseQueue_;
    std::deque<InputEvent> touchQueue_;
    std::vector<InputEvent> script_;
    std::vector<InputEvent> windowEvents_;
    std::optional<DeviceOrientation> orientationStandIn_;
    bool mouseFromTouch_ = false;
    PlayerLoop::SystemId system_ = 0;
    static inline InputState* instance_ = nullptr;
};

// Goes through Get(), so any polling function also registers the input system if needed.
const Snapshot& Now() {
    return InputState::Get().Current();
}

bool ValidButton(int button) {
    return button >= 0 && button < MouseButtons;
}

}  // namespace

namespace Detail {
// Also registers the system, so fed events are processed even if nothing has polled input yet.
void Feed(const InputEvent& event) {
    InputState::Get().Feed(event);
}
bool MouseFromTouch() {
    return InputState::Get().MouseFromTouch();
}
}  // namespace Detail

bool GetKeyDown(KeyCode key) {
    return Now().KeysDown.contains(static_cast<int>(key));
}
bool GetKey(KeyCode key) {
    return Now().KeysHeld.contains(static_cast<int>(key));
}
bool GetKeyUp(KeyCode key) {
    return Now().KeysUp.contains(static_cast<int>(key));
}
bool AnyKeyDown() {
    return !Now().KeysDown.empty();
}

// The reference is to the live snapshot, whose list is refilled each frame; copy the touches to
// keep them longer.
const std::vector<Touch>& Touches() {
    return Now().Touches;
}
int TouchCount() {
    return static_cast<int>(Now().Touches.size());
}
// Throws for a negative index as well as one past the end, so with no touches every index throws.
const Touch& GetTouch(int index) {
    const auto& touches = Now().Touches;
    if (index < 0 || index >= static_cast<int>(touches.size()))
        throw IndexOutOfRangeException("Touch index " + std::to_string(index) + " is out of range (" +
                                       std::to_string(touches.size()) + " touches).");
    return touches[static_cast<std::size_t>(index)];
}

// An unknown button number gives false rather than an exception; the check runs first, before the
// number is cast and used as an index.
bool GetMouseButtonDown(int button) {
    return ValidButton(button) && Now().ButtonsDown[static_cast<std::size_t>(button)];
}
bool GetMouseButton(int button) {
    return ValidButton(button) && Now().ButtonsHeld[static_cast<std::size_t>(button)];
}
bool GetMouseButtonUp(int button) {
    return ValidButton(button) && Now().ButtonsUp[static_cast<std::size_t>(button)];
}
Vector2 MousePosition() {
    return Now().MousePosition;
}
bool MousePresent() {
    return Now().MousePresent;
}

DeviceOrientation GetDeviceOrientation() {
    return Now().Orientation;
}

std::int64_t SnapshotFrame() {
    return Now().Frame;
}

// Calls Get() only for its side effect of creating the state and joining the frame loop.
void InputSystem::EnsureRegistered() {
    (void)InputState::Get();
}

void InputSystem::SetDeviceOrientation(std::optional<DeviceOrientation> orientation) {
    InputState::Get().SetOrientation(orientation);
}

void InputSystem::ResetForTests() {
    // Uses Existing() because Get() would create the state or register it again, which is what a
    // reset has to avoid.
    if (InputState* state = InputState::Existing()) state->Reset();
}

}  // namespace Engine::Input
