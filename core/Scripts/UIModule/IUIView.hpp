#pragma once
// Marker of every view: screen views and list-item views.
namespace Tarnwell::Scripts::UIModule {

class IUIView {
public:
    virtual ~IUIView() = default;
};

// Root of every presenter: it is handed its view once.
class IUIPresenter {
public:
    virtual ~IUIPresenter() = default;
    virtual void SetView(IUIView* viewInstance) = 0;
};

}  // namespace Tarnwell::Scripts::UIModule
