#pragma once
// The notification popup's view: title, content, the notice group (Option:
// OK-notice and cancel) and the close group (Close: OK).
#include "core/Scripts/UIModule/BaseView.hpp"
#include "engine/UI/Button.hpp"
#include "engine/UI/Text.hpp"

namespace Tarnwell::Scripts::UIModule {

class NotificationPopupUIView : public BaseView {
public:
    // The asset key of the template built by RegisterTemplate.
    static constexpr const char* TemplateKey = "UIPopupNotice";
    // Builds the template by code and registers it in the asset catalog.
    static void RegisterTemplate();

    Engine::Ref<Engine::UI::Text> txtTitle;
    Engine::Ref<Engine::UI::Text> txtContent;
    Engine::Ref<Engine::UI::Button> btnOk;
    Engine::Ref<Engine::UI::Button> btnOkNotice;
    Engine::Ref<Engine::UI::Button> btnCancel;
    Engine::Ref<Engine::GameObject> noticeObj;
    Engine::Ref<Engine::GameObject> closeObj;

    Engine::UI::Text* TxtTitle() const { return txtTitle.Get(); }
    Engine::UI::Text* TxtContent() const { return txtContent.Get(); }
    Engine::UI::Button* BtnOk() const { return btnOk.Get(); }
    Engine::UI::Button* BtnOkNotice() const { return btnOkNotice.Get(); }
    Engine::UI::Button* BtnCancel() const { return btnCancel.Get(); }
    Engine::GameObject* NoticeObj() const { return noticeObj.Get(); }
    Engine::GameObject* CloseObj() const { return closeObj.Get(); }

    void VisitReferences(Engine::ReferenceVisitor& visit) override;
};

}  // namespace Tarnwell::Scripts::UIModule
