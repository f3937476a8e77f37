#pragma once
// Named ad locations and placements. A placement is known by its name: two
// placements with the same name are equal and hash alike (an unnamed one
// equals the one with the empty name, the default placement), so a dictionary
// keyed by placements finds an entry read from an asset by name.
//
// Each predefined location and each predefined placement but Default is
// recorded in its class's map when first used; a placement made with the
// is-default flag false replaces the one of its name in the placement map.
// Main thread only.
#include <cstddef>
#include <functional>
#include <string>

#include "engine/Core/OrderedMap.hpp"
#include "engine/Reflection/FieldList.hpp"

namespace ServiceImplementation::Configs::Ads {

class AdLocation {
public:
    AdLocation() = default;
    // Records the location in Locations() under its name when addToMap is true.
    AdLocation(std::string name, bool addToMap);
    AdLocation(const AdLocation&) = default;
    AdLocation& operator=(const AdLocation&) = default;
    virtual ~AdLocation() = default;

    virtual std::string ToString() const { return name; }

    // Every recorded location by name, in recording order (the predefined ones
    // are recorded before this first answers).
    static const Engine::OrderedMap<std::string, AdLocation>& Locations();

    static const AdLocation& Default();
    static const AdLocation& Startup();
    static const AdLocation& HomeScreen();
    static const AdLocation& MainMenu();
    static const AdLocation& GameScreen();
    static const AdLocation& Achievements();
    static const AdLocation& Quests();
    static const AdLocation& Pause();
    static const AdLocation& LevelStart();
    static const AdLocation& LevelComplete();
    static const AdLocation& TurnComplete();
    static const AdLocation& IAPStore();
    static const AdLocation& ItemStore();
    static const AdLocation& GameOver();
    static const AdLocation& LeaderBoard();
    static const AdLocation& Settings();
    static const AdLocation& Quit();

    std::string name;

private:
    struct Predefined;
    static const Predefined& Predefine();
    static Engine::OrderedMap<std::string, AdLocation>& Map();
};

class AdPlacement : public AdLocation {
public:
    // An unnamed placement, as the asset reader makes it.
    AdPlacement() = default;
    // Names the placement (and its location); when isDefault is false it is
    // recorded in sCustomPlacements() under its name, replacing an earlier one.
    AdPlacement(std::string name, bool isDefault);
    AdPlacement(const AdPlacement&) = default;
    AdPlacement& operator=(const AdPlacement&) = default;

    const std::string& Name() const { return mName; }
    std::string ToString() const override { return mName; }

    bool operator==(const AdPlacement& other) const { return mName == other.mName; }

    // Every recorded placement by name, in recording order (the predefined ones
    // are recorded before this first answers).
    static const Engine::OrderedMap<std::string, AdPlacement>& sCustomPlacements();

    static const AdPlacement& Default();
    static const AdPlacement& Startup();
    static const AdPlacement& HomeScreen();
    static const AdPlacement& MainMenu();
    static const AdPlacement& GameScreen();
    static const AdPlacement& Achievements();
    static const AdPlacement& LevelStart();
    static const AdPlacement& LevelComplete();
    static const AdPlacement& TurnComplete();
    static const AdPlacement& Quests();
    static const AdPlacement& Pause();
    static const AdPlacement& IAPStore();
    static const AdPlacement& ItemStore();
    static const AdPlacement& GameOver();
    static const AdPlacement& Leaderboard();
    static const AdPlacement& Settings();
    static const AdPlacement& Quit();

    // The stored name; empty when the placement has none.
    std::string mName;

    TAPPEL_FIELDS(AdPlacement, TAPPEL_FIELD(mName))

private:
    struct Predefined;
    static const Predefined& Predefine();
    static Engine::OrderedMap<std::string, AdPlacement>& Map();
};

}  // namespace ServiceImplementation::Configs::Ads

template <>
struct std::hash<ServiceImplementation::Configs::Ads::AdPlacement> {
    std::size_t operator()(const ServiceImplementation::Configs::Ads::AdPlacement& placement) const noexcept {
        return std::hash<std::string>{}(placement.mName);
    }
};
