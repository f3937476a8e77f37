#pragma once
// The purchase service of builds without a store: every purchase and restore
// succeeds before its call returns, every price reads "$2.99" and every product
// counts as owned. No state.
#include "services/ServiceImplementation/IAPServices/IIapServices.hpp"

namespace ServiceImplementation::IAPServices {

class DummyIapServices : public IIapServices {
public:
    static constexpr std::string_view Price = "$2.99";

    void InitIapServices(const Catalogue&, std::string_view) override {}
    void BuyProductID(std::string_view productId, std::function<void(const std::string&)> onComplete,
                      std::function<void(const std::string&)>) override {
        if (onComplete) onComplete(std::string(productId));
    }
    std::string GetPriceById(std::string_view, std::string_view) override { return std::string(Price); }
    void RestorePurchases(std::function<void()> onComplete) override {
        if (onComplete) onComplete();
    }
    bool IsProductOwned(std::string_view) override { return true; }
};

}  // namespace ServiceImplementation::IAPServices
