#pragma once
// The parameters of a list with several item templates, each known by its
// object name. ItemTemplate stays empty.
#include <map>
#include <string>
#include <vector>

#include "engine/UI/Recycling/RecyclingViewParams.hpp"

namespace Tarnwell::Scripts::UIModule {

class MultipleTemplatesParams : public Engine::UI::RecyclingViewParams {
public:
    std::vector<Engine::Ref<Engine::RectTransform>> itemTemplates;
    // True: an item's size is its template's height; false: DefaultItemSize.
    bool templateControlsDefaultItemSize = true;
    std::map<std::string, Engine::Ref<Engine::RectTransform>> ItemTemplates;
    std::map<std::string, float> ItemSizes;

    // Also checks every template and fills ItemTemplates and ItemSizes by
    // template name (a later template of the same name wins).
    void InitIfNeeded(Engine::UI::RecyclingViewBase& view) override;
};

}  // namespace Tarnwell::Scripts::UIModule
