/*
 * Turns the list's configured templates into two tables keyed by object name, one of templates and
 * one of sizes, and answers lookups from them. InitIfNeeded must run before TemplateOf or SizeOf,
 * which throw for every name while the tables are empty.
 */
#include "core/Scripts/UIModule/Adapter/MultipleTemplatesParams.hpp"

#include "engine/Core/Errors.hpp"

namespace Tarnwell::Scripts::UIModule {

void MultipleTemplatesParams::InitIfNeeded(Engine::UI::RecyclingViewBase& view) {
    RecyclingViewParams::InitIfNeeded(view);
    for (const auto& ref : itemTemplates) {
        Engine::RectTransform* itemTemplate = ref.Get();
        AssertValidWidthHeight(itemTemplate);
        HideTemplate(itemTemplate);
        const std::string& name = itemTemplate->GetGameObject()->Name();
        ItemTemplates.Set(name, ref);
        // The size is a copy taken now: a template 80 high is entered as 80, and resizing it later
        // leaves SizeOf at 80 until this runs again.
        ItemSizes.Set(name, templateControlsDefaultItemSize ? itemTemplate->Size().Y : DefaultItemSize);
    }
}

namespace {
Engine::KeyNotFoundException UnknownTemplate(const std::string& templateName) {
    return Engine::KeyNotFoundException("The item template '" + templateName +
                                        "' is not among the list's item templates.");
}
}  // namespace

Engine::RectTransform* MultipleTemplatesParams::TemplateOf(const std::string& templateName) const {
    const Engine::Ref<Engine::RectTransform>* found = ItemTemplates.Find(templateName);
    if (found == nullptr) throw UnknownTemplate(templateName);
    return found->Get();
}

float MultipleTemplatesParams::SizeOf(const std::string& templateName) const {
    const float* found = ItemSizes.Find(templateName);
    if (found == nullptr) throw UnknownTemplate(templateName);
    return *found;
}

}  // namespace Tarnwell::Scripts::UIModule
