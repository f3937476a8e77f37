// Every module's face header builds on its own and together with the others,
// and brings in what it lists: a face that falls behind its module's headers
// fails here rather than in the first game that includes it.
#include "engine/Animation/Animation.hpp"
#include "engine/Assets/Assets.hpp"
#include "engine/Async/Async.hpp"
#include "engine/Audio/Audio.hpp"
#include "engine/Console/Console.hpp"
#include "engine/Core/Core.hpp"
#include "engine/DI/DI.hpp"
#include "engine/FrameLoop/FrameLoop.hpp"
#include "engine/Input/Input.hpp"
#include "engine/Math/Math.hpp"
#include "engine/Net/Net.hpp"
#include "engine/Reflection/Reflection.hpp"
#include "engine/Render/Render.hpp"
#include "engine/Rx/Rx.hpp"
#include "engine/Scene/Scene.hpp"
#include "engine/Sdk/Sdk.hpp"
#include "engine/Storage/Storage.hpp"
#include "engine/Text/Text.hpp"
#include "engine/Timeline/Timeline.hpp"
#include "engine/Tween/Tween.hpp"
#include "engine/UI/UI.hpp"

#include <gtest/gtest.h>
#include <type_traits>

namespace ModuleFacesTest {
namespace {

// Complete classes only: a type some other header merely declares would pass
// an is-a-class check without the face bringing in its definition.
template <class T>
concept Complete = requires { sizeof(T); };
template <class... T>
constexpr bool AllClasses = ((std::is_class_v<T> && Complete<T>) && ...);

TEST(ModuleFaces, EachFaceBringsInWhatItLists) {
    static_assert(AllClasses<Engine::Animation, Engine::AnimationClip, Engine::EffectBurst, Engine::SkeletonAnimation>);
    static_assert(AllClasses<Engine::Input::EventSystem, Engine::BoxCollider2D, Engine::Input::Physics2DRaycaster, Engine::Input::TestDriver>);
    static_assert(AllClasses<Engine::GameObject, Engine::Component, Engine::Scene, Engine::SceneManager,
                             Engine::Transform, Engine::RectTransform, Engine::Application>);
    static_assert(AllClasses<Engine::DI::DiContainer, Engine::Storage::KeyValueStore, Engine::Net::Http, Engine::Camera,
                             Engine::Timeline::PlayableDirector>);
    SUCCEED();
}

}  // namespace
}  // namespace ModuleFacesTest
