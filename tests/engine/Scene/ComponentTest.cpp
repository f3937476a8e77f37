/*
 * Checks how components are added and found: companions requested by a class arrive before it,
 * lookups accept a plain interface as well as a component class, and searches in children pass
 * over inactive objects unless asked to include them. One object is built up step by step, so
 * later expectations rest on earlier additions.
 */
#include <gtest/gtest.h>

#include "engine/Scene/GameObject.hpp"
#include "engine/Testing/HeadlessEngine.hpp"

namespace ComponentTest {
namespace {

using namespace Engine;

// Not derived from Component, so a lookup by this type must find it through the button's second
// base.
class IClickable {
public:
    virtual ~IClickable() = default;
    virtual int Clicks() const = 0;
};

class Group : public Component {};

class Button : public Component, public IClickable {
public:
    static void AddRequiredComponents(GameObject& gameObject) {
        gameObject.GetOrAddComponent<RectTransform>();
        gameObject.GetOrAddComponent<Group>();
    }
    int Clicks() const override { return 1; }
};

TEST(Components, CompanionsInterfacesAndLookupsInChildren) {
    Testing::HeadlessEngine engine;
    auto* object = GameObject::Create("Button");
    // Taken before the button is added, so that it watches the plain transform.
    Ref<Transform> plainTransform(object->GetTransform());
    auto* button = object->AddComponent<Button>();
    EXPECT_TRUE(object->GetTransform()->IsRectTransform());
    EXPECT_FALSE(plainTransform);  // replaced by the rect transform
    const auto all = object->GetAllComponents();
    ASSERT_EQ(all.size(), 3u);
    // The transform keeps the first slot although it was replaced, and the companion precedes the
    // button that required it.
    EXPECT_EQ(all[0], object->GetTransform());
    EXPECT_EQ(all[1], object->GetComponent<Group>());
    EXPECT_EQ(all[2], button);
    EXPECT_EQ(object->GetComponent<IClickable>(), button);
    EXPECT_EQ(object->GetOrAddComponent<Group>(), all[1]);
    EXPECT_EQ(object->AddComponent<RectTransform>(), object->GetTransform());

    auto* child = GameObject::Create("Child", object->GetTransform());
    auto* hidden = child->AddComponent<Button>();
    child->SetActive(false);
    EXPECT_EQ(object->GetComponentsInChildren<IClickable>(), (std::vector<IClickable*>{button}));
    EXPECT_EQ(object->GetComponentsInChildren<IClickable>(true), (std::vector<IClickable*>{button, hidden}));
    // The search starts at the button's own object, not at its children.
    EXPECT_EQ(button->GetComponentInChildren<Group>(), all[1]);
    EXPECT_EQ(Object::FindObjectOfType<IClickable>(), button);

    // A handle through an interface dies with its component.
    Ref<IClickable> clickable(button);
    EXPECT_EQ(clickable->Clicks(), 1);
    Object::Destroy(object);
    engine.Step();
    EXPECT_FALSE(clickable);
}

}  // namespace
}  // namespace ComponentTest
