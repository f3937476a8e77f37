// Country flags: the language to country mapping, the flag lookups with their
// fallbacks, the preferred-country bias under a seeded random source, the 4:3
// image shape and the drawn flag pictures.
#include "template/Utils/CountryFlags.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/Assets/AssetCatalog.hpp"
#include "engine/Assets/AssetSystem.hpp"
#include "engine/Core/Random.hpp"
#include "engine/Scene/GameObject.hpp"
#include "engine/Scene/RectTransform.hpp"
#include "engine/Sdk/DeviceFacts.hpp"
#include "engine/Testing/HeadlessEngine.hpp"
#include "template/Utils/FlagSprites.hpp"

namespace CountryFlagsTest {
namespace {

using Engine::Render::Sprite;
using Engine::Sdk::SystemLanguage;
using Velmora::Skerrin::Skerrin::Utils::CountryFlags;
using Velmora::Skerrin::Skerrin::Utils::Demo;
using Velmora::Skerrin::Skerrin::Utils::FlagSprites;

// CountryFlags files each picture under its sprite name, so a blank 4 by 3 shape with the right
// name is enough wherever a test checks the lookup and not the drawing.
std::shared_ptr<Sprite> Named(const std::string& name) {
    auto sprite = Engine::Render::Sprite::CreateShape({}, 4, 3);
    sprite->SetName(name);
    return sprite;
}

// The random source and the device facts are reached through static calls and outlive a single
// test, so the destructor puts both back; otherwise a language or seed set here would leak into
// the next test. The fixed seed 7 makes the random draws repeatable.
class CountryFlagsTest : public ::testing::Test {
protected:
    CountryFlagsTest() { Engine::Random::ResetForTests(7); }
    ~CountryFlagsTest() override {
        Engine::Sdk::Device::ResetForTests();
        Engine::Random::ResetForTests();
    }

    // A component given its pictures before it is created, as a scene sets them.
    CountryFlags* Flags(std::vector<std::shared_ptr<Sprite>> sprites) {
        auto* object = Engine::GameObject::Create("Flags");
        // The object stays inactive until the list is filled, so that the component does not
        // initialise itself from an empty list.
        object->SetActive(false);
        auto* flags = object->AddComponent<CountryFlags>();
        flags->listFlagSpite = std::move(sprites);
        // Activation runs the first initialisation. Tests read DefaultFlag and LoadedCountryCodes
        // straight after this helper returns, without stepping the engine.
        object->SetActive(true);
        return flags;
    }

    // Starts from the current facts and replaces the language alone, so the other device facts
    // keep their values.
    void SetLanguage(SystemLanguage language) {
        auto facts = Engine::Sdk::Device::Facts();
        facts.Language = language;
        Engine::Sdk::Device::SetFacts(facts);
    }

    Engine::Testing::HeadlessEngine engine;
};

TEST_F(CountryFlagsTest, DeviceLanguagesMapToCountries) {
    struct Case {
        SystemLanguage language;
        const char* country;
    };
    const std::vector<Case> cases{
        {SystemLanguage::English, "us"},       {SystemLanguage::Vietnamese, "vn"},
        {SystemLanguage::Chinese, "cn"},       {SystemLanguage::SerboCroatian, "hr"},
        {SystemLanguage::Slovenian, "si"},     {SystemLanguage::Hindi, "in"},
        {SystemLanguage::Japanese, "jp"},      {SystemLanguage::Korean, "kr"},
        {SystemLanguage::Arabic, "sa"},        {SystemLanguage::Catalan, "es"},
        {SystemLanguage::Ukrainian, "ua"},     {SystemLanguage::Afrikaans, "za"},
        // No table entry contains these names, or their language has no country pair.
        {SystemLanguage::ChineseSimplified, "us"}, {SystemLanguage::ChineseTraditional, "us"},
        {SystemLanguage::Unknown, "us"},       {SystemLanguage::Norwegian, "us"},
        {SystemLanguage::Polish, "us"},        {SystemLanguage::Hungarian, "us"},
        {SystemLanguage::Latvian, "us"},       {SystemLanguage::Faroese, "us"},
    };
    for (const Case& c : cases) {
        SetLanguage(c.language);
        // The language name is added to the failure text because all cases share this one line.
        EXPECT_EQ(CountryFlags::GetCountryCodeByDeviceLang(), c.country)
            << Engine::Sdk::SystemLanguageName(c.language);
    }
    // Any text: lower-cased and found inside a table name.
    EXPECT_EQ(CountryFlags::GetCountryCode("GERMAN"), "de");
    // "nynorsk" is part of a table name whose language leads to "no", although
    // SystemLanguage::Norwegian ends at "us" above: the result depends on which entry contains the
    // text. "klingon" is in no entry and falls back to "us".
    EXPECT_EQ(CountryFlags::GetCountryCode("nynorsk"), "no");
    EXPECT_EQ(CountryFlags::GetCountryCode("klingon"), "us");
}

TEST_F(CountryFlagsTest, TheTablesHaveTheirFullLength) {
    // ListLang and ListLangCode are parallel: the same index gives a language's name and its code,
    // so both must have 182 entries. The last index, 181, is checked in both to catch a shift
    // between them.
    EXPECT_EQ(CountryFlags::ListLang().size(), 182u);
    EXPECT_EQ(CountryFlags::ListLangCode().size(), 182u);
    // This list is flat, with a language and its country side by side, so 104 entries make 52
    // pairs and the length must stay even.
    EXPECT_EQ(CountryFlags::ListCountryCode().size(), 104u);
    EXPECT_EQ(CountryFlags::ListLang()[181], "zhuang, chuang");
    EXPECT_EQ(CountryFlags::ListLangCode()[181], "za");
}

TEST_F(CountryFlagsTest, FlagsAreFoundByCodeWithTheUsFlagAsDefault) {
    auto* flags = Flags(FlagSprites::CreateAll());
    ASSERT_NE(flags->DefaultFlag(), nullptr);
    EXPECT_EQ(flags->DefaultFlag()->Name(), "us");
    EXPECT_EQ(flags->LoadedCountryCodes(), FlagSprites::Codes());
    EXPECT_EQ(flags->GetFlag("vn")->Name(), "vn");
    // An empty code and an unknown one both answer the very same default sprite, not null and not
    // a copy.
    EXPECT_EQ(flags->GetFlag(""), flags->DefaultFlag());
    EXPECT_EQ(flags->GetFlag("xx"), flags->DefaultFlag());

    SetLanguage(SystemLanguage::Turkish);
    EXPECT_EQ(flags->GetLocalDeviceFlagByDeviceLang()->Name(), "tr");

    // A second initialisation takes nothing new.
    flags->listFlagSpite = {Named("zz")};
    // The new list holds only "zz", yet asking for it still gives the default: the pictures taken
    // at activation stay in force.
    flags->InitialResources();
    EXPECT_EQ(flags->GetFlag("zz"), flags->DefaultFlag());
    EXPECT_TRUE(engine.Console().Messages(Engine::ConsoleLevel::Error).empty());
}

TEST_F(CountryFlagsTest, BadPictureListsAreLoggedAndStillAnswerAFlag) {
    // A second "vn" and a missing picture are left out; the first "vn" stays.
    auto firstVn = Named("vn");
    auto* flags = Flags({firstVn, Named("us"), nullptr, Named("vn"), Named("jp")});
    EXPECT_EQ(flags->LoadedCountryCodes(), (std::vector<std::string>{"vn", "us", "jp"}));
    EXPECT_EQ(flags->GetFlag("vn"), firstVn);
    EXPECT_EQ(flags->GetFlag("jp")->Name(), "jp");
    // One error is for the missing picture and one for the repeated "vn". Neither stops the later
    // "jp" from loading, and the codes keep the order of the list.
    EXPECT_EQ(engine.Console().Messages(Engine::ConsoleLevel::Error).size(), 2u);

    // Without "us" the first picture is the default.
    engine.Console().Clear();
    auto* noUs = Flags({Named("kr"), Named("jp")});
    ASSERT_NE(noUs->DefaultFlag(), nullptr);
    EXPECT_EQ(noUs->DefaultFlag()->Name(), "kr");
    // Even a request for "us" itself ends at the substitute default, "kr".
    EXPECT_EQ(noUs->GetFlag("us")->Name(), "kr");
    EXPECT_EQ(engine.Console().Messages(Engine::ConsoleLevel::Error).size(), 1u);

    // None at all: no flag, no failure, and the draw still reports a country.
    auto* none = Flags({});
    EXPECT_EQ(none->GetRandomFlag(), nullptr);
    std::string code;
    // With nothing loaded, the reported code can only come from the preferred list, while the
    // picture is null. Callers therefore can't take a filled code as proof of a flag.
    EXPECT_EQ(none->GetRandomFlag(code), nullptr);
    const auto& preferred = CountryFlags::ListPreferCountry();
    EXPECT_NE(std::find(preferred.begin(), preferred.end(), code), preferred.end()) << code;
}

TEST_F(CountryFlagsTest, RandomFlagsFavourThePreferredCountries) {
    // Flags for every code but the preferred ones, so a preferred code can only
    // come from the preferred draw.
    std::vector<std::shared_ptr<Sprite>> sprites{Named("us")};
    // None of these ten may be a preferred code, or the count below would mix the two sources.
    // With "us" there are eleven loaded flags.
    const std::vector<std::string> others{"fr", "de", "it", "nl", "se", "fi", "no", "dk", "gr", "cz"};
    for (const auto& code : others) sprites.push_back(Named(code));
    auto* flags = Flags(sprites);
    const auto& preferred = CountryFlags::ListPreferCountry();
    const std::set<std::string> preferredSet(preferred.begin(), preferred.end());

    constexpr int Draws = 2000;
    int fromPreferred = 0;
    std::set<std::string> seen;
    for (int i = 0; i < Draws; ++i) {
        std::string code;
        const auto flag = flags->GetRandomFlag(code);
        seen.insert(code);
        if (preferredSet.count(code) != 0) {
            ++fromPreferred;
            // A preferred code without a picture answers the default, still reporting the code.
            if (code != "us") {
                EXPECT_EQ(flag, flags->DefaultFlag());
            }
        } else {
            ASSERT_NE(flag, nullptr);
            EXPECT_EQ(flag->Name(), code);
        }
    }
    // 85 in 100 from the preferred list, plus "us" from the uniform part.
    EXPECT_GE(fromPreferred, Draws * 83 / 100);
    EXPECT_LE(fromPreferred, Draws * 90 / 100);
    for (const auto& code : preferred) EXPECT_EQ(seen.count(code), 1u) << code;
    // Each of these codes is expected about 27 times in 2000 draws (15 percent shared by eleven),
    // so a missing one points to a fault in the draw and not to bad luck.
    for (const auto& code : others) EXPECT_EQ(seen.count(code), 1u) << code;

    // The same seed draws the same codes again.
    auto draw = [&] {
        std::vector<std::string> codes(20);
        for (auto& code : codes) flags->GetRandomFlag(code);
        return codes;
    };
    Engine::Random::ResetForTests(11);
    const auto first = draw();
    // The source must be seeded again before the second run, as the first has already moved it on
    // by its draws.
    Engine::Random::ResetForTests(11);
    EXPECT_EQ(draw(), first);

    // The plain draw picks among the loaded flags only.
    for (int i = 0; i < 200; ++i) {
        const auto flag = flags->GetRandomFlag();
        ASSERT_NE(flag, nullptr);
        EXPECT_TRUE(flag->Name() == "us" ||
                    std::find(others.begin(), others.end(), flag->Name()) != others.end());
    }
}

TEST_F(CountryFlagsTest, AFlagImageKeepsItsWidthAtFourToThree) {
    auto* object = Engine::GameObject::Create("Flag");
    auto* image = object->AddComponent<Engine::UI::Image>();
    object->GetComponent<Engine::RectTransform>()->SetSizeDelta({200, 40});
    const auto flag = FlagSprites::Create("vn");
    CountryFlags::ApplyFlagToImage(image, flag);
    EXPECT_EQ(image->GetSprite(), flag);
    EXPECT_FLOAT_EQ(object->GetComponent<Engine::RectTransform>()->GetRect().Width, 200.0f);
    // The width of 200 is kept and the old height of 40 is replaced by 200 * 3 / 4 = 150.
    EXPECT_FLOAT_EQ(object->GetComponent<Engine::RectTransform>()->GetRect().Height, 150.0f);
    CountryFlags::ApplyFlagToImage(nullptr, flag);  // nothing to change
}

TEST_F(CountryFlagsTest, TheDemoShowsTheDeviceFlagThenRandomOnes) {
    SetLanguage(SystemLanguage::Vietnamese);
    auto* flags = Flags(FlagSprites::CreateAll());
    auto* object = Engine::GameObject::Create("Demo");
    auto* image = object->AddComponent<Engine::UI::Image>();
    auto* demo = object->AddComponent<Demo>();
    // The demo sets its picture when it starts, which takes an engine step; before that the image
    // has none to check.
    engine.Step();  // started
    ASSERT_NE(image->GetSprite(), nullptr);
    EXPECT_EQ(image->GetSprite()->Name(), "vn");
    demo->_Next();
    const auto& codes = flags->LoadedCountryCodes();
    EXPECT_NE(std::find(codes.begin(), codes.end(), image->GetSprite()->Name()), codes.end());
}

TEST_F(CountryFlagsTest, EveryCountryTheTablesNameHasADrawnFlag) {
    // begin and end come from two separate calls, which is valid only while ListPreferCountry
    // returns a reference to one lasting list. The same holds for Codes below.
    std::set<std::string> needed(CountryFlags::ListPreferCountry().begin(), CountryFlags::ListPreferCountry().end());
    const auto& pairs = CountryFlags::ListCountryCode();
    // Countries sit at the odd indexes, so the loop reads 1, 3, 5 and so on up to 103.
    for (std::size_t i = 1; i < pairs.size(); i += 2) needed.insert(pairs[i]);
    const std::set<std::string> drawn(FlagSprites::Codes().begin(), FlagSprites::Codes().end());
    // Equality works both ways: a country without a drawing fails, and so does a drawing that no
    // table asks for.
    EXPECT_EQ(drawn, needed);

    // Distinct pictures at 4:3, named by their code, from the asset catalog too.
    FlagSprites::Register();
    std::set<std::vector<std::uint32_t>> pictures;
    std::vector<Engine::Assets::AsyncOperationHandle<Sprite>> handles;
    for (const auto& code : FlagSprites::Codes())
        handles.push_back(Engine::Assets::AssetSystem::LoadAssetAsync<Sprite>(code));
    // The loads are only finished by a step, so status and result are read after it.
    engine.Step();
    for (std::size_t i = 0; i < handles.size(); ++i) {
        // Handles were added in the order of Codes, so one index serves both.
        const std::string& code = FlagSprites::Codes()[i];
        ASSERT_EQ(handles[i].Status(), Engine::Assets::AsyncOperationStatus::Succeeded) << code;
        const auto sprite = handles[i].Result();
        ASSERT_NE(sprite, nullptr) << code;
        EXPECT_EQ(sprite->Name(), code);
        EXPECT_FLOAT_EQ(sprite->Height() / sprite->Width(), 0.75f);
        // Each pixel becomes one number, red in the top byte and alpha in the lowest: opaque red
        // gives 0xFF0000FF. The channels are widened before the shift, so that a high red value
        // does not run into a sign bit.
        std::vector<std::uint32_t> pixels;
        for (const auto& c : sprite->Texture()->Pixels())
            pixels.push_back(std::uint32_t{c.R} << 24 | std::uint32_t{c.G} << 16 | std::uint32_t{c.B} << 8 | c.A);
        pictures.insert(pixels);
    }
    // The set keeps equal pictures once, so two flags drawn alike would make it smaller than the
    // code list.
    EXPECT_EQ(pictures.size(), FlagSprites::Codes().size());
    // Create has no fallback: an unknown code gives null here, while GetFlag answers the default.
    EXPECT_EQ(FlagSprites::Create("xx"), nullptr);
}

}  // namespace
}  // namespace CountryFlagsTest
