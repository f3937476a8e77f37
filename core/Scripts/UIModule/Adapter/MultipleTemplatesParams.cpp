#include "core/Scripts/UIModule/Adapter/MultipleTemplatesParams.hpp"

namespace Tarnwell::Scripts::UIModule {

void MultipleTemplatesParams::InitIfNeeded(Engine::UI::RecyclingViewBase& view) {
    RecyclingViewParams::InitIfNeeded(view);
    for (const auto& ref : itemTemplates) {
        Engine::RectTransform* itemTemplate = ref.Get();
        AssertValidWidthHeight(itemTemplate);
        HideTemplate(itemTemplate);
        const std::string& name = itemTemplate->GetGameObject()->Name();
        ItemTemplates[name] = ref;
        ItemSizes[name] = templateControlsDefaultItemSize ? itemTemplate->Size().Y : DefaultItemSize;
    }
}

}  // namespace Tarnwell::Scripts::UIModule
