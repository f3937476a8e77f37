#pragma once
// Marks a class that reports ad revenue; the ads installer binds every one it
// finds in the class registry.
namespace ServiceImplementation::AdsServices::AdRevenueTracker {

class IAdRevenueTracker {
public:
    virtual ~IAdRevenueTracker() = default;
};

}  // namespace ServiceImplementation::AdsServices::AdRevenueTracker
