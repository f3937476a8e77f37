#pragma once
// The parameters of a list with several item templates, each known by its
// object name. ItemTemplate stays empty.
#include <string>
#include <vector>

#include "engine/Core/OrderedMap.hpp"
#include "engine/UI/Recycling/RecyclingViewParams.hpp"

namespace Tarnwell::Scripts::UIModule {

class MultipleTemplatesParams : public Engine::UI::RecyclingViewParams {
public:
    std::vector<Engine::Ref<Engine::RectTransform>> itemTemplates;
    // True: an item's size is its template's height; false: DefaultItemSize.
    bool templateControlsDefaultItemSize = true;
    Engine::OrderedMap<std::string, Engine::Ref<Engine::RectTransform>> ItemTemplates;
    Engine::OrderedMap<std::string, float> ItemSizes;

    // Also checks every template and fills ItemTemplates and ItemSizes by
    // template name (a later template of the same name wins).
    void InitIfNeeded(Engine::UI::RecyclingViewBase& view) override;

    // The template and size of a template name; a name that is not among the
    // templates is the key-not-found error, naming it.
    Engine::RectTransform* TemplateOf(const std::string& templateName) const;
    float SizeOf(const std::string& templateName) const;
};

}  // namespace Tarnwell::Scripts::UIModule
