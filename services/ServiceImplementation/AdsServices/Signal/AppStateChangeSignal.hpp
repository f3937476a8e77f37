#pragma once
// The application went to the background or came back.
namespace ServiceImplementation::AdsServices::Signal {

class AppStateChangeSignal {
public:
    explicit AppStateChangeSignal(bool isBackground) : isBackground_(isBackground) {}

    bool IsBackground() const { return isBackground_; }
    void SetIsBackground(bool value) { isBackground_ = value; }

private:
    bool isBackground_;
};

}  // namespace ServiceImplementation::AdsServices::Signal
