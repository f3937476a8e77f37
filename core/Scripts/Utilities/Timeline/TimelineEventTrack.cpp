/*
 * Calls a method named by a text key when a clip starts. CreateTrackMixer resolves the track's
 * binding to a scene object and hands it to the clip assets; CreatePlayable copies it into the
 * playing behaviour; OnBehaviourPlay then resolves the key against that object's components and
 * invokes the result. A playing copy gets the target its clip holds at that moment, so the binding
 * must reach the clip before its playable is created.
 */
#include "core/Scripts/Utilities/Timeline/TimelineEventTrack.hpp"

#include <cctype>

#include "engine/Console/Console.hpp"
#include "engine/Core/Errors.hpp"
#include "engine/Reflection/TypeRegistry.hpp"
#include "engine/Scene/Application.hpp"
#include "engine/Timeline/PlayableDirector.hpp"
#include "engine/Timeline/PlayableGraph.hpp"

namespace Tarnwell::Scripts::Utilities {
namespace {

// Matches the whole key, so "None" counts as no key while "nonesuch" fails on its length. The cast
// to unsigned char is needed because std::tolower is undefined for negative char values.
bool IsNoKey(const std::string& key) {
    if (key.empty()) return true;
    if (key.size() != 4) return false;
    for (std::size_t i = 0; i < 4; ++i)
        if (std::tolower(static_cast<unsigned char>(key[i])) != "none"[i]) return false;
    return true;
}

}  // namespace

void TimelineEventBehaviour::OnBehaviourPlay(Engine::Timeline::Playable,
                                             const Engine::Timeline::FrameData& info) {
    // A resume without time passing calls nothing; a fresh start always does.
    if (info.FrameId != 0 && !(info.DeltaTime > 0.0)) return;
    const bool enabled = Engine::Application::IsPlaying() || InvokeEventsInEditMode;
    // The result replaces the cached call even when it is null, so a key changed to "none" also
    // drops the old call.
    invocationInfo = ResolveInvocation(enabled);
    if (invocationInfo) invocationInfo->Invoke(IsMethodWithParam, ArgValue);
}

std::shared_ptr<EventInvocationInfo> TimelineEventBehaviour::ResolveInvocation(bool enabled) const {
    if (invocationInfo && invocationInfo->Key() == HandlerKey && !IsNoKey(HandlerKey)) return invocationInfo;
    if (!enabled || IsNoKey(HandlerKey)) return nullptr;

    const std::string& key = HandlerKey;
    // The last dot separates type from method: "Game.UI.Counter.SetAmount" gives "Game.UI.Counter"
    // and "SetAmount". A key with no dot, or with nothing before or after the last one, is
    // refused.
    const auto dot = key.rfind('.');
    if (dot == std::string::npos || dot == 0 || dot + 1 == key.size())
        throw Engine::InvalidOperationException("Unable to parse callback method: " + key);
    const std::string typeName = key.substr(0, dot);
    const std::string methodName = key.substr(dot + 1);
    Engine::GameObject* target = TargetObject.Get();
    if (target == nullptr) throw Engine::InvalidOperationException("No target set for key " + key);

    const auto& registry = Engine::Reflection::TypeRegistry::Default();
    Engine::Component* component = nullptr;
    const Engine::Reflection::TypeInfo* componentType = nullptr;
    for (Engine::Component* candidate : target->GetAllComponents()) {
        const Engine::Reflection::TypeInfo* type = registry.TypeOf(*candidate);
        if (type == nullptr) continue;
        // The first component that matches wins. The key may name the component's own class or its
        // direct base, but no class further up.
        if (type->FullName == typeName || (type->Base != nullptr && type->Base->FullName == typeName)) {
            component = candidate;
            componentType = type;
            break;
        }
    }
    if (component == nullptr)
        throw Engine::InvalidOperationException("Unable to find target behaviour: key " + key + " typename " +
                                                typeName);

    // The method of the component's class or of a class it derives from.
    const Engine::Reflection::InvocationEntry* method = nullptr;
    for (const auto* type = componentType; type != nullptr && method == nullptr; type = type->Base)
        method = registry.Invocations().Find(type->FullName, methodName, IsMethodWithParam);
    if (method == nullptr)
        Engine::Console::LogError("No registered method " + methodName + " on " + componentType->FullName +
                                  " for key " + key + "; nothing is called");
    // An entry is returned even when no method was found. Cached under its key, it keeps later
    // starts from repeating the search and the error.
    return std::make_shared<EventInvocationInfo>(key, component, method);
}

Engine::Timeline::Playable TimelineEventClip::CreatePlayable(Engine::Timeline::PlayableGraph& graph,
                                                             Engine::GameObject* owner) {
    Engine::Timeline::Playable node = TemplatePlayableAsset::CreatePlayable(graph, owner);
    if (auto* behaviour = node.GetBehaviour<TimelineEventBehaviour>())
        behaviour->TargetObject = trackTargetObject_.Get();
    return node;
}

Engine::Timeline::Playable TimelineEventTrack::CreateTrackMixer(Engine::Timeline::PlayableGraph& graph,
                                                                Engine::GameObject* owner, int inputCount) {
    auto* director = owner ? owner->GetComponent<Engine::Timeline::PlayableDirector>() : graph.GetDirector();
    Engine::Object* bound = director ? director->GetGenericBinding(this) : nullptr;
    Engine::GameObject* boundObject = dynamic_cast<Engine::GameObject*>(bound);
    // The binding may be a component instead of a game object; its owning object is then the
    // target. With no usable binding, the clips keep the target they had.
    if (boundObject == nullptr)
        if (auto* component = dynamic_cast<Engine::Component*>(bound))
            boundObject = component->GetGameObject();
    for (Engine::Timeline::TimelineClip* clip : GetClips()) {
        auto* asset = clip->AssetAs<TimelineEventClip>();
        if (asset != nullptr && boundObject != nullptr) asset->SetTrackTargetObject(boundObject);
    }
    return Engine::Timeline::ScriptPlayable<TimelineEventMixerBehaviour>::Create(graph, inputCount);
}

}  // namespace Tarnwell::Scripts::Utilities
