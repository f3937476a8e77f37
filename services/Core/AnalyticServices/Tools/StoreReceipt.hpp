#pragma once
// The JSON shapes of a store purchase receipt; members are named exactly as
// the JSON keys. Only StoreReceipt is read (the tracker base's receipt check).
#include <string>

#include "engine/Reflection/FieldList.hpp"

namespace Core::AnalyticServices::Tools {

class StoreReceipt {
public:
    std::string Store;
    std::string TransactionID;
    std::string Payload;
    TAPPEL_FIELDS(StoreReceipt, TAPPEL_FIELD(Store), TAPPEL_FIELD(TransactionID), TAPPEL_FIELD(Payload))
};

class AndroidReceiptPayload {
public:
    std::string json;
    std::string signature;
    TAPPEL_FIELDS(AndroidReceiptPayload, TAPPEL_FIELD(json), TAPPEL_FIELD(signature))
};

class AndroidReceiptPayloadJson {
public:
    std::string packageName;
    std::string purchaseState;
    std::string purchaseTime;
    std::string purchaseToken;
    std::string productId;
    TAPPEL_FIELDS(AndroidReceiptPayloadJson, TAPPEL_FIELD(packageName), TAPPEL_FIELD(purchaseState),
                  TAPPEL_FIELD(purchaseTime), TAPPEL_FIELD(purchaseToken), TAPPEL_FIELD(productId))
};

}  // namespace Core::AnalyticServices::Tools
