/*
 * Builds the predefined locations and placements and keeps a by-name map for each of the two
 * classes. A getter or a map accessor first goes through its class's Predefine(), whose static
 * struct constructs the whole set at once; the constructors then copy each value into the map as
 * their flag directs. Getters answer from the struct and lookups by name answer from the map, so
 * replacing a map entry does not change what a getter returns.
 */
#include "services/ServiceImplementation/Configs/Ads/AdPlacement.hpp"

#include <utility>

namespace ServiceImplementation::Configs::Ads {

// The predefined values, made (and recorded) together on first use.
struct AdLocation::Predefined {
    // Members are constructed in declaration order, so the order of these lines is also the order
    // in which they are recorded in the map.
    AdLocation Default{"Default", true};
    AdLocation Startup{"Startup", true};
    AdLocation HomeScreen{"Home Screen", true};
    AdLocation MainMenu{"Main Menu", true};
    AdLocation GameScreen{"Game Screen", true};
    AdLocation Achievements{"Achievements", true};
    AdLocation Quests{"Quests", true};
    AdLocation Pause{"Pause", true};
    AdLocation LevelStart{"Level Start", true};
    AdLocation LevelComplete{"Level Complete", true};
    AdLocation TurnComplete{"Turn Complete", true};
    AdLocation IAPStore{"IAP Store", true};
    AdLocation ItemStore{"Item Store", true};
    AdLocation GameOver{"Game Over", true};
    AdLocation LeaderBoard{"Leaderboard", true};
    AdLocation Settings{"Settings", true};
    AdLocation Quit{"Quit", true};
};

struct AdPlacement::Predefined {
    // The only predefined placement made with isDefault true: it stays out of the map, so
    // iterating over the predefined placements gives sixteen entries, not seventeen.
    AdPlacement Default{"", true};
    AdPlacement Startup{"Startup", false};
    // Placement names join words with underscores where location names use spaces: "Home_Screen"
    // here, "Home Screen" above. Equality and lookup compare the exact text, so changing a name
    // cuts it off from the asset entries stored under the old one.
    AdPlacement HomeScreen{"Home_Screen", false};
    AdPlacement MainMenu{"Main_Menu", false};
    AdPlacement GameScreen{"Game_Screen", false};
    AdPlacement Achievements{"Achievements", false};
    AdPlacement LevelStart{"Level_Start", false};
    AdPlacement LevelComplete{"Level_Complete", false};
    AdPlacement TurnComplete{"Turn_Complete", false};
    AdPlacement Quests{"Quests", false};
    AdPlacement Pause{"Pause", false};
    AdPlacement IAPStore{"IAP_Store", false};
    AdPlacement ItemStore{"Item_Store", false};
    AdPlacement GameOver{"Game_Over", false};
    AdPlacement Leaderboard{"Leaderboard", false};
    AdPlacement Settings{"Settings", false};
    AdPlacement Quit{"Quit", false};
};

AdLocation::AdLocation(std::string name, bool addToMap) : name(std::move(name)) {
    // The parameter has been moved from by now, hence this->name. The map holds values, so the
    // entry is a copy and later changes to this object do not reach it. Copying a location does
    // not record it again, as the copy constructor is defaulted.
    if (addToMap) Map().Set(this->name, *this);
}

Engine::OrderedMap<std::string, AdLocation>& AdLocation::Map() {
    // A local static exists from the first call on, so a location constructed during another
    // file's static initialization still finds a usable map.
    static Engine::OrderedMap<std::string, AdLocation> map;
    return map;
}

const AdLocation::Predefined& AdLocation::Predefine() {
    // Constructing this struct runs the recording constructors, so those must use Map() and never
    // Locations() or Predefine(): re-entering a static's initialization while it is in progress is
    // undefined behaviour.
    static const Predefined predefined;
    return predefined;
}

const Engine::OrderedMap<std::string, AdLocation>& AdLocation::Locations() {
    // Called for its side effect alone; without it the map could be read before the predefined
    // locations are in it.
    Predefine();
    return Map();
}

const AdLocation& AdLocation::Default() {
    return Predefine().Default;
}
const AdLocation& AdLocation::Startup() {
    return Predefine().Startup;
}
const AdLocation& AdLocation::HomeScreen() {
    return Predefine().HomeScreen;
}
const AdLocation& AdLocation::MainMenu() {
    return Predefine().MainMenu;
}
const AdLocation& AdLocation::GameScreen() {
    return Predefine().GameScreen;
}
const AdLocation& AdLocation::Achievements() {
    return Predefine().Achievements;
}
const AdLocation& AdLocation::Quests() {
    return Predefine().Quests;
}
const AdLocation& AdLocation::Pause() {
    return Predefine().Pause;
}
const AdLocation& AdLocation::LevelStart() {
    return Predefine().LevelStart;
}
const AdLocation& AdLocation::LevelComplete() {
    return Predefine().LevelComplete;
}
const AdLocation& AdLocation::TurnComplete() {
    return Predefine().TurnComplete;
}
const AdLocation& AdLocation::IAPStore() {
    return Predefine().IAPStore;
}
const AdLocation& AdLocation::ItemStore() {
    return Predefine().ItemStore;
}
const AdLocation& AdLocation::GameOver() {
    return Predefine().GameOver;
}
const AdLocation& AdLocation::LeaderBoard() {
    return Predefine().LeaderBoard;
}
const AdLocation& AdLocation::Settings() {
    return Predefine().Settings;
}
const AdLocation& AdLocation::Quit() {
    return Predefine().Quit;
}

// The base part is default-constructed, so a placement is never recorded among the locations. Both
// names are set before the map takes its copy, or the recorded entry would lack one of them.
AdPlacement::AdPlacement(std::string name, bool isDefault) : mName(name) {
    this->name = std::move(name);
    if (!isDefault) Map().Set(mName, *this);
}

Engine::OrderedMap<std::string, AdPlacement>& AdPlacement::Map() {
    static Engine::OrderedMap<std::string, AdPlacement> map;
    return map;
}

const AdPlacement::Predefined& AdPlacement::Predefine() {
    static const Predefined predefined;
    return predefined;
}

const Engine::OrderedMap<std::string, AdPlacement>& AdPlacement::sCustomPlacements() {
    // A placement named "Startup" that is recorded before this first runs is replaced by the
    // predefined one; recorded afterwards, it replaces the predefined entry instead.
    Predefine();
    return Map();
}

const AdPlacement& AdPlacement::Default() {
    return Predefine().Default;
}
const AdPlacement& AdPlacement::Startup() {
    return Predefine().Startup;
}
const AdPlacement& AdPlacement::HomeScreen() {
    return Predefine().HomeScreen;
}
const AdPlacement& AdPlacement::MainMenu() {
    return Predefine().MainMenu;
}
const AdPlacement& AdPlacement::GameScreen() {
    return Predefine().GameScreen;
}
const AdPlacement& AdPlacement::Achievements() {
    return Predefine().Achievements;
}
const AdPlacement& AdPlacement::LevelStart() {
    return Predefine().LevelStart;
}
const AdPlacement& AdPlacement::LevelComplete() {
    return Predefine().LevelComplete;
}
const AdPlacement& AdPlacement::TurnComplete() {
    return Predefine().TurnComplete;
}
const AdPlacement& AdPlacement::Quests() {
    return Predefine().Quests;
}
const AdPlacement& AdPlacement::Pause() {
    return Predefine().Pause;
}
const AdPlacement& AdPlacement::IAPStore() {
    return Predefine().IAPStore;
}
const AdPlacement& AdPlacement::ItemStore() {
    return Predefine().ItemStore;
}
const AdPlacement& AdPlacement::GameOver() {
    return Predefine().GameOver;
}
const AdPlacement& AdPlacement::Leaderboard() {
    return Predefine().Leaderboard;
}
const AdPlacement& AdPlacement::Settings() {
    return Predefine().Settings;
}
const AdPlacement& AdPlacement::Quit() {
    return Predefine().Quit;
}

}  // namespace ServiceImplementation::Configs::Ads
