#pragma once
// Serialisable references to one asset (by its key, often an asset GUID text)
// and to a label. RuntimeKeyIsValid tells whether the catalog knows the key
// (the label); a reference whose key is not valid is refused with the
// invalid-key error "RuntimeKey is not valid for '<reference>'.".
#include <string>
#include <utility>

namespace Engine::Assets {

class AssetReference {
public:
    AssetReference() = default;
    explicit AssetReference(std::string key) : key_(std::move(key)) {}
    virtual ~AssetReference() = default;

    const std::string& RuntimeKey() const { return key_; }
    // The catalog has the key (an address or alias).
    virtual bool RuntimeKeyIsValid() const;
    // "[key]", as error messages show a reference.
    std::string ToString() const { return "[" + key_ + "]"; }

    // Throws InvalidKeyException("RuntimeKey", ToString()) when the key is not valid.
    void CheckRuntimeKey() const;

private:
    std::string key_;
};

class AssetLabelReference {
public:
    AssetLabelReference() = default;
    explicit AssetLabelReference(std::string label) : label_(std::move(label)) {}

    const std::string& LabelString() const { return label_; }
    const std::string& RuntimeKey() const { return label_; }
    // Some catalog entry carries the label.
    bool RuntimeKeyIsValid() const;
    std::string ToString() const { return label_; }

private:
    std::string label_;
};

}  // namespace Engine::Assets
