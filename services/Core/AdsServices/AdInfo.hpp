/*
 * Holds two plain value types with no behaviour. AdInfo is an open struct that lists its fields
 * for reflection, while ErrorInfo takes both values at construction and has no setters.
 */
#pragma once
// The shapes an ad back-end reports with: one shown ad, and an ad error.
#include <string>
#include <utility>

#include "engine/Reflection/FieldList.hpp"

namespace Core::AdsServices {

struct AdInfo {
    std::string AdUnitIdentifier;
    std::string AdFormat;
    std::string NetworkName;
    std::string NetworkPlacement;
    std::string Placement;
    std::string CreativeIdentifier;
    // The initialiser matters because a double has no default value of its own; an ad with no
    // revenue filled in therefore reads the same as one that earned 0.
    double Revenue = 0;
    std::string RevenuePrecision;
    std::string DspName;

    // The list is kept by hand: a field added above needs an entry here before reflection can see
    // it.
    TAPPEL_FIELDS(AdInfo, TAPPEL_FIELD(AdUnitIdentifier, Engine::Reflection::AsProperty),
                  TAPPEL_FIELD(AdFormat, Engine::Reflection::AsProperty),
                  TAPPEL_FIELD(NetworkName, Engine::Reflection::AsProperty),
                  TAPPEL_FIELD(NetworkPlacement, Engine::Reflection::AsProperty),
                  TAPPEL_FIELD(Placement, Engine::Reflection::AsProperty),
                  TAPPEL_FIELD(CreativeIdentifier, Engine::Reflection::AsProperty),
                  TAPPEL_FIELD(Revenue, Engine::Reflection::AsProperty),
                  TAPPEL_FIELD(RevenuePrecision, Engine::Reflection::AsProperty),
                  TAPPEL_FIELD(DspName, Engine::Reflection::AsProperty))
};

class ErrorInfo {
public:
    ErrorInfo(int code, std::string message) : code_(code), message_(std::move(message)) {}

    int Code() const { return code_; }
    // Returns a reference into this object, so it must not be kept longer than the ErrorInfo
    // itself.
    const std::string& Message() const { return message_; }

private:
    int code_;
    std::string message_;
};

// Kept for back-ends that want a common anchor; nothing uses it.
class AdsServices {
public:
    AdsServices() = default;
};

}  // namespace Core::AdsServices
