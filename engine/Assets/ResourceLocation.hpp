#pragma once
// Where the catalog finds an asset: one location per catalog entry, found by
// its address, any alias (such as an asset GUID text) or any of its labels.
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace Engine::Assets {

struct ResourceLocation {
    // Unique per catalog entry (its address).
    std::string InternalId;
    // The key that loads it (its address).
    std::string PrimaryKey;
    // The type of the asset the entry loads.
    std::type_index ResourceType{typeid(void)};

    friend bool operator==(const ResourceLocation& a, const ResourceLocation& b) {
        return a.InternalId == b.InternalId && a.PrimaryKey == b.PrimaryKey &&
               a.ResourceType == b.ResourceType;
    }
};

// How the locations of several keys combine.
enum class MergeMode {
    None,          // as UseFirst
    UseFirst,      // the locations of the first key that has any
    Union,         // every location of every key, each once
    Intersection,  // the locations every key has
};

// A source of locations by key. The asset catalog is one (AssetSystem::ResourceLocators()).
class IResourceLocator {
public:
    virtual ~IResourceLocator() = default;

    virtual const std::string& LocatorId() const = 0;
    // Every key it answers (addresses, aliases, labels), in registration order, each once.
    virtual std::vector<std::string> Keys() const = 0;
    // The locations of key whose type is type (any type when none), in
    // registration order; false when there are none.
    virtual bool Locate(std::string_view key, std::optional<std::type_index> type,
                        std::vector<ResourceLocation>& locations) const = 0;
};

}  // namespace Engine::Assets
