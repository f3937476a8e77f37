#pragma once
// The class attributes that name a presenter's view template. Not inherited:
// a presenter class carries its own or has none. A lookup of
// ScreenInfoAttribute on a popup finds its PopupInfoAttribute.
//
//     module.Class<HomePresenter>("HomePresenter", "Game").Attribute(ScreenInfoAttribute("HomeView"));
//     module.Class<ShopPopup>("ShopPopup", "Game").Attribute(PopupInfoAttribute("ShopPopupView", true, false, true));
#include <string>
#include <utility>

namespace Tarnwell::Scripts::UIModule {

struct ScreenInfoAttribute {
    static constexpr bool Inherited = false;

    explicit ScreenInfoAttribute(std::string assetScreenPath) : assetScreenPath_(std::move(assetScreenPath)) {}
    // The asset key of the view template, and the object name of a view placed in a scene.
    const std::string& AssetScreenPath() const { return assetScreenPath_; }

private:
    std::string assetScreenPath_;
};

struct PopupInfoAttribute : ScreenInfoAttribute {
    static constexpr bool Inherited = false;
    using AttributeBase = ScreenInfoAttribute;

    explicit PopupInfoAttribute(std::string assetScreenPath, bool isEnableBlur = true,
                                bool isCloseWhenTapOutside = true, bool isOverlay = false)
        : ScreenInfoAttribute(std::move(assetScreenPath)),
          isEnableBlur_(isEnableBlur),
          isCloseWhenTapOutside_(isCloseWhenTapOutside),
          isOverlay_(isOverlay) {}

    // Carried only: nothing acts on blur or on taps outside.
    bool IsEnableBlur() const { return isEnableBlur_; }
    bool IsCloseWhenTapOutside() const { return isCloseWhenTapOutside_; }
    // Placed under the overlay root instead of the show root.
    bool IsOverlay() const { return isOverlay_; }

private:
    bool isEnableBlur_;
    bool isCloseWhenTapOutside_;
    bool isOverlay_;
};

}  // namespace Tarnwell::Scripts::UIModule
