#pragma once
// The store-purchase contract: register the product catalogue, buy a product,
// read its price text, restore earlier purchases and ask whether a product is
// owned. Main thread only.
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/Core/EnumInfo.hpp"
#include "engine/Core/OrderedMap.hpp"
#include "engine/Reflection/FieldList.hpp"

namespace ServiceImplementation::IAPServices {

enum class ProductType { Consumable = 0, NonConsumable = 1, Subscription = 2 };
TAPPEL_ENUM(ProductType, Consumable, NonConsumable, Subscription)

// One store product.
class IAPModel {
public:
    IAPModel() = default;

    const std::string& Id() const { return id_; }
    void SetId(std::string id) { id_ = std::move(id); }
    ProductType GetProductType() const { return productType_; }
    void SetProductType(ProductType type) { productType_ = type; }

    TAPPEL_FIELDS(IAPModel, TAPPEL_PROPERTY(Id),
                  TAPPEL_PROPERTY_AS(ProductType, &Self::GetProductType, &Self::SetProductType))

private:
    std::string id_;
    ProductType productType_ = ProductType::Consumable;
};

// A product was restored.
class OnRestorePurchaseCompleteSignal {
public:
    explicit OnRestorePurchaseCompleteSignal(std::string productId) : productId_(std::move(productId)) {}

    const std::string& ProductID() const { return productId_; }

private:
    std::string productId_;
};

class IIapServices {
public:
    using Catalogue = Engine::OrderedMap<std::string, IAPModel>;

    virtual ~IIapServices() = default;

    // Registers the catalogue (product id to product) for the store environment.
    virtual void InitIapServices(const Catalogue& iapPack, std::string_view environment) = 0;
    // onComplete(productId) on success, onFailed(message) on failure; either may be empty.
    virtual void BuyProductID(std::string_view productId, std::function<void(const std::string&)> onComplete,
                              std::function<void(const std::string&)> onFailed) = 0;
    // The product's localised price text; defaultPrice is the caller's fallback.
    virtual std::string GetPriceById(std::string_view productId, std::string_view defaultPrice) = 0;
    virtual void RestorePurchases(std::function<void()> onComplete) = 0;
    virtual bool IsProductOwned(std::string_view productId) = 0;
};

}  // namespace ServiceImplementation::IAPServices
