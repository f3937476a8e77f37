#pragma once
// Maps the device's language to a country and the country to a flag picture,
// and draws random flags biased towards a fixed list of preferred countries
// (to decorate opponents or leaderboard rows). The pictures are set on the
// component, each named by its two-letter lower-case country code; the
// language and country tables are built in.
//
// Flags are taken when the component is created. A picture that is missing, a
// second picture of the same name, or no picture named "us" is logged as an
// error and left out: the first picture of a name is kept, and without "us"
// the first picture stands in as the default flag, so every lookup still
// answers a flag whenever any was given.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Core/OrderedMap.hpp"
#include "engine/Render/Sprite.hpp"
#include "engine/Scene/Component.hpp"
#include "engine/UI/Image.hpp"

namespace Velmora::Skerrin::Skerrin::Utils {

class CountryFlags : public Engine::Component {
public:
    static constexpr std::string_view COUNTRY_CODE_DEFAULT = "us";
    static constexpr std::string_view LANG_CODE_DEFAULT = "en";
    // Per cent of random draws that come from the preferred countries.
    static constexpr int RATE_PREFER_COUNTRY = 85;

    // Lower-case language names and their two-letter codes, in parallel.
    static const std::vector<std::string>& ListLang();
    static const std::vector<std::string>& ListLangCode();
    // Pairs (language code, country code), stored flat.
    static const std::vector<std::string>& ListCountryCode();
    static const std::vector<std::string>& ListPreferCountry();

    // Set on the component: the flag pictures, named by country code.
    std::vector<std::shared_ptr<Engine::Render::Sprite>> listFlagSpite;

    // Takes the pictures of listFlagSpite once (nothing when already taken).
    void InitialResources();

    // The country of a language name: the first table language containing the
    // lower-cased name gives the language code ("en" when none does), the
    // first pair of that code gives the country ("us" when none does).
    static std::string GetCountryCode(std::string_view lang);
    // GetCountryCode of the device's system language name ("English", ...).
    static std::string GetCountryCodeByDeviceLang();
    // The device country's flag, or the default flag.
    std::shared_ptr<Engine::Render::Sprite> GetLocalDeviceFlagByDeviceLang() const;
    // The flag of a code; the default flag for the empty text or an unknown code.
    std::shared_ptr<Engine::Render::Sprite> GetFlag(std::string_view countryCode) const;
    // A flag of a code drawn uniformly from the loaded ones (the default flag
    // when none is loaded).
    std::shared_ptr<Engine::Render::Sprite> GetRandomFlag() const;
    // With RATE_PREFER_COUNTRY per cent a preferred country, else any loaded
    // one (a preferred one too when none is loaded); countryCode receives the
    // code drawn, also when it has no picture and the default flag answers.
    std::shared_ptr<Engine::Render::Sprite> GetRandomFlag(std::string& countryCode) const;

    // Puts the flag into the image and gives it a 4:3 shape at its current
    // width. Nothing happens without an image.
    static void ApplyFlagToImage(Engine::UI::Image* imgTarget, std::shared_ptr<Engine::Render::Sprite> spFlag);

    const std::vector<std::string>& LoadedCountryCodes() const { return listCountryCode_; }
    const std::shared_ptr<Engine::Render::Sprite>& DefaultFlag() const { return spFlagDefault_; }

protected:
    void Awake() override { InitialResources(); }

private:
    std::vector<std::string> listCountryCode_;
    Engine::OrderedMap<std::string, std::shared_ptr<Engine::Render::Sprite>> dictFlags_;
    std::shared_ptr<Engine::Render::Sprite> spFlagDefault_;
};

// Shows the device's flag in the image on its object when it starts, and a
// random flag on each _Next() (for a button), both from the first
// CountryFlags component of the loaded scenes.
class Demo : public Engine::Component {
public:
    void _Next();

protected:
    void Start() override;

private:
    CountryFlags* Flags() const;
};

}  // namespace Velmora::Skerrin::Skerrin::Utils
