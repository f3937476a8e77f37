/*
 * Turns a language name into a flag picture in two table lookups, language name to language code
 * and language code to country code, followed by a search among the loaded pictures. The tables
 * are static and need no component, while the pictures belong to a CountryFlags instance and must
 * be taken by InitialResources before a lookup can answer one. Missing entries fall back at each
 * stage, to "en", to "us" and to the default flag. Demo drives this from an image in the scene.
 */
#include "template/Utils/CountryFlags.hpp"

#include <utility>

#include "engine/Console/Console.hpp"
#include "engine/Core/Ascii.hpp"
#include "engine/Core/Random.hpp"
#include "engine/Scene/RectTransform.hpp"
#include "engine/Sdk/DeviceFacts.hpp"

namespace Velmora::Skerrin::Skerrin::Utils {

namespace {

// (name, code), split into the two parallel lists below.
const std::vector<std::pair<std::string, std::string>>& Languages() {
    // GetCountryCode takes the first name that contains its text, so the order of entries decides
    // between names that share a part. Names must be lower case, because only the searched text is
    // lowered.
    static const std::vector<std::pair<std::string, std::string>> languages{
        {"abkhaz", "ab"}, {"afar", "aa"}, {"afrikaans", "af"}, {"akan", "ak"}, {"albanian", "sq"},
        {"amharic", "am"}, {"arabic", "ar"}, {"aragonese", "an"}, {"armenian", "hy"}, {"assamese", "as"},
        {"avaric", "av"}, {"avestan", "ae"}, {"aymara", "ay"}, {"azerbaijani", "az"}, {"bambara", "bm"},
        {"bashkir", "ba"}, {"basque", "eu"}, {"belarusian", "be"}, {"bengali", "bn"}, {"bihari", "bh"},
        {"bislama", "bi"}, {"bosnian", "bs"}, {"breton", "br"}, {"bulgarian", "bg"}, {"burmese", "my"},
        {"catalan; valencian", "ca"}, {"chamorro", "ch"}, {"chechen", "ce"}, {"chichewa;", "ny"},
        {"chinese", "zh"}, {"chuvash", "cv"}, {"cornish", "kw"}, {"corsican", "co"}, {"cree", "cr"},
        {"serbocroatian", "hr"}, {"czech", "cs"}, {"danish", "da"}, {"divehi", "dv"}, {"dutch", "nl"},
        {"english", "en"}, {"esperanto", "eo"}, {"estonian", "et"}, {"ewe", "ee"}, {"faroese", "fo"},
        {"fijian", "fj"}, {"finnish", "fi"}, {"french", "fr"}, {"fula", "ff"}, {"galician", "gl"},
        {"georgian", "ka"}, {"german", "de"}, {"greek", "el"}, {"guarani", "gn"}, {"gujarati", "gu"},
        {"haitian", "ht"}, {"hausa", "ha"}, {"hebrew", "he"}, {"herero", "hz"}, {"hindi", "hi"},
        {"hiri motu", "ho"}, {"hungarian", "hu"}, {"interlingua", "ia"}, {"indonesian", "id"},
        {"interlingue", "ie"}, {"irish", "ga"}, {"igbo", "ig"}, {"inupiaq", "ik"}, {"ido", "io"},
        {"icelandic", "is"}, {"italian", "it"}, {"inuktitut", "iu"}, {"japanese", "ja"}, {"javanese", "jv"},
        {"kalaallisut", "kl"}, {"kannada", "kn"}, {"kanuri", "kr"}, {"kashmiri", "ks"}, {"kazakh", "kk"},
        {"khmer", "km"}, {"kikuyu", "ki"}, {"kinyarwanda", "rw"}, {"kirghiz", "ky"}, {"komi", "kv"},
        {"kongo", "kg"}, {"korean", "ko"}, {"kurdish", "ku"}, {"kwanyama", "kj"}, {"latin", "la"},
        {"luxembourgish", "lb"}, {"luganda", "lg"}, {"limburgish", "li"}, {"lingala", "ln"}, {"lao", "lo"},
        {"lithuanian", "lt"}, {"luba-katanga", "lu"}, {"latvian", "lv"}, {"manx", "gv"}, {"macedonian", "mk"},
        {"malagasy", "mg"}, {"malay", "ms"}, {"malayalam", "ml"}, {"maltese", "mt"}, {"m\u00e4ori", "mi"},
        {"marathi", "mr"}, {"marshallese", "mh"}, {"mongolian", "mn"}, {"nauru", "na"}, {"navajo", "nv"},
        {"norwegian", "nb"}, {"north ndebele", "nd"}, {"nepali", "ne"}, {"ndonga", "ng"},
        {"norwegian nynorsk", "nn"}, {"norwegian", "no"}, {"nuosu", "ii"}, {"south ndebele", "nr"},
        {"occitan", "oc"}, {"ojibwe", "oj"}, {"church slavic", "cu"}, {"oromo", "om"}, {"oriya", "or"},
        {"ossetian", "os"}, {"panjabi", "pa"}, {"p\u00e4li", "pi"}, {"persian", "fa"}, {"polish", "pl"},
        {"pashto", "ps"}, {"portuguese", "pt"}, {"quechua", "qu"}, {"romansh", "rm"}, {"kirundi", "rn"},
        {"romanian", "ro"}, {"russian", "ru"}, {"sanskrit", "sa"}, {"sardinian", "sc"}, {"sindhi", "sd"},
        {"northern sami", "se"}, {"samoan", "sm"}, {"sango", "sg"}, {"serbian", "sr"},
        {"scottish gaelic", "gd"}, {"shona", "sn"}, {"sinhala", "si"}, {"slovak", "sk"}, {"slovenian", "sl"},
        {"somali", "so"}, {"southern sotho", "st"}, {"spanish", "es"}, {"sundanese", "su"}, {"swahili", "sw"},
        {"swati", "ss"}, {"swedish", "sv"}, {"tamil", "ta"}, {"telugu", "te"}, {"tajik", "tg"}, {"thai", "th"},
        {"tigrinya", "ti"}, {"tibetan standard", "bo"}, {"turkmen", "tk"}, {"tagalog", "tl"}, {"tswana", "tn"},
        {"tonga", "to"}, {"turkish", "tr"}, {"tsonga", "ts"}, {"tatar", "tt"}, {"twi", "tw"},
        {"tahitian", "ty"}, {"uighur", "ug"}, {"ukrainian", "uk"}, {"urdu", "ur"}, {"uzbek", "uz"},
        {"venda", "ve"}, {"vietnamese", "vi"}, {"volap\u00e3\u00bck", "vo"}, {"walloon", "wa"}, {"welsh", "cy"},
        {"wolof", "wo"}, {"western frisian", "fy"}, {"xhosa", "xh"}, {"yiddish", "yi"}, {"yoruba", "yo"},
        {"zhuang, chuang", "za"},
    };
    return languages;
}

// Both lists are cut from the same table in the same order, so an index found in one is valid in
// the other: "japanese" and "ja" share a place.
std::vector<std::string> Column(bool codes) {
    std::vector<std::string> column;
    column.reserve(Languages().size());
    for (const auto& [name, code] : Languages()) column.push_back(codes ? code : name);
    return column;
}

}  // namespace

const std::vector<std::string>& CountryFlags::ListLang() {
    static const std::vector<std::string> names = Column(false);
    return names;
}

const std::vector<std::string>& CountryFlags::ListLangCode() {
    static const std::vector<std::string> codes = Column(true);
    return codes;
}

const std::vector<std::string>& CountryFlags::ListCountryCode() {
    // Even places hold language codes and odd places countries, so entries must be added in twos.
    // Languages may share a country: "ca", "es", "eu" and "gl" all lead to "es".
    static const std::vector<std::string> pairs{
        "af", "za", "ar", "sa", "be", "by", "bg", "bg", "bs", "ba", "ca", "es", "cs", "cz", "da", "dk",
        "de", "de", "el", "gr", "en", "us", "es", "es", "et", "ee", "eu", "es", "fa", "ir", "fi", "fi",
        "fr", "fr", "gl", "es", "he", "il", "hi", "in", "hr", "hr", "id", "id", "is", "is", "it", "it",
        "ja", "jp", "ka", "ge", "km", "kh", "kn", "in", "ko", "kr", "lo", "la", "lt", "lt", "mi", "nz",
        "ml", "in", "ms", "my", "nl", "nl", "nn", "no", "no", "no", "ph", "ph", "pt", "pt", "ro", "ro",
        "ru", "ru", "sk", "sk", "sl", "si", "so", "so", "sq", "al", "sv", "se", "ta", "in", "th", "th",
        "tr", "tr", "uk", "ua", "vi", "vn", "zh", "cn",
    };
    return pairs;
}

const std::vector<std::string>& CountryFlags::ListPreferCountry() {
    // Draws go by place in this list, so a code entered twice would come up twice as often.
    static const std::vector<std::string> preferred{"us", "kr", "vn", "jp", "in", "sa",
                                                    "es", "pt", "tr", "pl", "th", "ru"};
    return preferred;
}

void CountryFlags::InitialResources() {
    // The code list doubles as the mark that the pictures were taken. While it is empty, as after
    // a call that found no usable picture, a later call tries again.
    if (!listCountryCode_.empty()) return;
    for (const auto& sprite : listFlagSpite) {
        if (sprite == nullptr) {
            Engine::Console::LogError("CountryFlags: a flag picture is missing; it is left out.", Name());
            continue;
        }
        // The code is listed only after TryAdd accepted the name, so list and map hold the same
        // names and a picture given twice gets no extra chance in a random draw.
        if (!dictFlags_.TryAdd(sprite->Name(), sprite)) {
            Engine::Console::LogError("CountryFlags: a second flag named \"" + sprite->Name() +
                                          "\" is left out; the first one is kept.",
                                      Name());
            continue;
        }
        listCountryCode_.push_back(sprite->Name());
    }
    if (const auto* fallback = dictFlags_.Find(std::string(COUNTRY_CODE_DEFAULT))) {
        spFlagDefault_ = *fallback;
    } else if (!dictFlags_.Empty()) {
        // Entry 0 is the first picture taken, the same one that listCountryCode_.front() names in
        // the message.
        spFlagDefault_ = dictFlags_.EntryAt(0).second;
        Engine::Console::LogError("CountryFlags: no flag named \"us\"; \"" + listCountryCode_.front() +
                                      "\" is the default flag.",
                                  Name());
    } else {
        // The default flag stays null in this case, so the flag lookups answer null.
        Engine::Console::LogError("CountryFlags: no flag pictures are set.", Name());
    }
}

std::string CountryFlags::GetCountryCode(std::string_view lang) {
    const std::string lower = Engine::Ascii::ToLower(lang);
    std::string langCode(LANG_CODE_DEFAULT);
    const auto& names = ListLang();
    for (std::size_t i = 0; i < names.size(); ++i) {
        // The table name must contain the given text, not the other way round: "Chinese" finds
        // "chinese" and gives "zh", then "cn", while a longer text such as "chinese (simplified)"
        // matches nothing and keeps "en". Empty text is found in the first name, "abkhaz", whose
        // "ab" has no pair, so the answer is "us".
        if (names[i].find(lower) != std::string::npos) {
            langCode = ListLangCode()[i];
            break;
        }
    }
    const auto& pairs = ListCountryCode();
    // Steps by two so that only language codes are compared. Sanskrit's "sa" equals the country of
    // the second pair, but it stands in no language place and so ends at "us".
    for (std::size_t i = 0; i + 1 < pairs.size(); i += 2)
        if (pairs[i] == langCode) return pairs[i + 1];
    return std::string(COUNTRY_CODE_DEFAULT);
}

std::string CountryFlags::GetCountryCodeByDeviceLang() {
    return GetCountryCode(Engine::Sdk::SystemLanguageName(Engine::Sdk::Device::Facts().Language));
}

std::shared_ptr<Engine::Render::Sprite> CountryFlags::GetLocalDeviceFlagByDeviceLang() const {
    return GetFlag(GetCountryCodeByDeviceLang());
}

std::shared_ptr<Engine::Render::Sprite> CountryFlags::GetFlag(std::string_view countryCode) const {
    if (countryCode.empty()) return spFlagDefault_;
    // The text is compared exactly, so "US" does not find a picture named "us".
    const auto* found = dictFlags_.Find(std::string(countryCode));
    return found != nullptr ? *found : spFlagDefault_;
}

std::shared_ptr<Engine::Render::Sprite> CountryFlags::GetRandomFlag() const {
    if (listCountryCode_.empty()) return spFlagDefault_;
    // Relies on Range leaving out its upper bound, as size() itself is no valid index. The draws
    // in the overload below rely on it too.
    const int index = Engine::Random::Range(0, static_cast<int>(listCountryCode_.size()));
    return GetFlag(listCountryCode_[static_cast<std::size_t>(index)]);
}

std::shared_ptr<Engine::Render::Sprite> CountryFlags::GetRandomFlag(std::string& countryCode) const {
    const int roll = Engine::Random::Range(0, 100);
    // Of the rolls 0 to 99, 0 to 84 take the preferred list and 85 to 99 the loaded one. The
    // loaded list may hold preferred countries as well, so their real share can be above 85 per
    // cent.
    const bool anyLoaded = roll >= RATE_PREFER_COUNTRY && !listCountryCode_.empty();
    const auto& pool = anyLoaded ? listCountryCode_ : ListPreferCountry();
    countryCode = pool[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(pool.size())))];
    return GetFlag(countryCode);
}

void CountryFlags::ApplyFlagToImage(Engine::UI::Image* imgTarget, std::shared_ptr<Engine::Render::Sprite> spFlag) {
    if (imgTarget == nullptr) return;
    auto* rect = imgTarget->GetComponent<Engine::RectTransform>();
    // The width is read before the picture changes and the height follows from it: 200 wide
    // becomes 150 high. Without a RectTransform the picture is still set, but no shape.
    const float width = rect != nullptr ? rect->GetRect().Width : 0.0f;
    imgTarget->SetSprite(std::move(spFlag));
    if (rect != nullptr) rect->SetSizeDelta({width, width * 0.75f});
}

CountryFlags* Demo::Flags() const {
    // Searches anew on each call and keeps no pointer, so there is none to go stale when the
    // component is destroyed. Callers must check for null.
    auto* flags = Engine::Object::FindObjectOfType<CountryFlags>();
    if (flags == nullptr) Engine::Console::LogError("Demo: no CountryFlags component in the scene.", Name());
    return flags;
}

void Demo::Start() {
    auto* image = GetComponent<Engine::UI::Image>();
    auto* flags = Flags();
    if (image == nullptr || flags == nullptr) return;
    // Needs CountryFlags to have taken its pictures already; before that the answer is a null
    // sprite.
    image->SetSprite(flags->GetLocalDeviceFlagByDeviceLang());
}

void Demo::_Next() {
    auto* image = GetComponent<Engine::UI::Image>();
    auto* flags = Flags();
    if (image == nullptr || flags == nullptr) return;
    // This draw is uniform over the loaded pictures and ignores the preferred list, so the same
    // flag may come up twice in a row.
    image->SetSprite(flags->GetRandomFlag());
}

}  // namespace Velmora::Skerrin::Skerrin::Utils
