/*
 * Collects what is known about the machine and hands it out as one DeviceFacts value.
 * Device::Facts returns a copy of the facts given to SetFacts if there are some; otherwise it
 * calls DeviceFacts::FromSystem on first need and keeps the result for later calls. FromSystem
 * fills the fields through the file-local helpers, which fall back to a default or an empty text
 * when a source has no answer. The set facts and the machine's own facts live in one static state
 * behind a mutex.
 */
#include "engine/Sdk/DeviceFacts.hpp"

#include <sys/utsname.h>
#include <unistd.h>

#include <array>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <thread>
#include <utility>

#include "engine/Core/Ascii.hpp"

namespace Engine::Sdk {

namespace {

// Indexed by the numeric value of SystemLanguage, so the order must match the enumeration exactly
// and Unknown must stay last, because it gives the array its size. One name too few still compiles
// and leaves an empty text at the end.
constexpr std::array<std::string_view, static_cast<std::size_t>(SystemLanguage::Unknown) + 1> LanguageNames =
    {"Afrikaans",
     "Arabic",
     "Basque",
     "Belarusian",
     "Bulgarian",
     "Catalan",
     "Chinese",
     "Czech",
     "Danish",
     "Dutch",
     "English",
     "Estonian",
     "Faroese",
     "Finnish",
     "French",
     "German",
     "Greek",
     "Hebrew",
     "Hungarian",
     "Icelandic",
     "Indonesian",
     "Italian",
     "Japanese",
     "Korean",
     "Latvian",
     "Lithuanian",
     "Norwegian",
     "Polish",
     "Portuguese",
     "Romanian",
     "Russian",
     "SerboCroatian",
     "Slovak",
     "Slovenian",
     "Spanish",
     "Swedish",
     "Thai",
     "Turkish",
     "Ukrainian",
     "Vietnamese",
     "ChineseSimplified",
     "ChineseTraditional",
     "Hindi",
     "Unknown"};

// Code must be lower case, since the lookup lowers the locale's part before comparing. Several
// codes may lead to one language: nb, nn and no are all Norwegian.
struct LanguageCode {
    std::string_view Code;
    SystemLanguage Language;
};

// ISO 639 codes, with the older codes some systems still use (iw, in, sh).
constexpr LanguageCode LanguageCodes[] = {
    {"af", SystemLanguage::Afrikaans},     {"ar", SystemLanguage::Arabic},
    {"eu", SystemLanguage::Basque},        {"be", SystemLanguage::Belarusian},
    {"bg", SystemLanguage::Bulgarian},     {"ca", SystemLanguage::Catalan},
    {"cs", SystemLanguage::Czech},         {"da", SystemLanguage::Danish},
    {"nl", SystemLanguage::Dutch},         {"en", SystemLanguage::English},
    {"et", SystemLanguage::Estonian},      {"fo", SystemLanguage::Faroese},
    {"fi", SystemLanguage::Finnish},       {"fr", SystemLanguage::French},
    {"de", SystemLanguage::German},        {"el", SystemLanguage::Greek},
    {"he", SystemLanguage::Hebrew},        {"iw", SystemLanguage::Hebrew},
    {"hu", SystemLanguage::Hungarian},     {"is", SystemLanguage::Icelandic},
    {"id", SystemLanguage::Indonesian},    {"in", SystemLanguage::Indonesian},
    {"it", SystemLanguage::Italian},       {"ja", SystemLanguage::Japanese},
    {"ko", SystemLanguage::Korean},        {"lv", SystemLanguage::Latvian},
    {"lt", SystemLanguage::Lithuanian},    {"nb", SystemLanguage::Norwegian},
    {"nn", SystemLanguage::Norwegian},     {"no", SystemLanguage::Norwegian},
    {"pl", SystemLanguage::Polish},        {"pt", SystemLanguage::Portuguese},
    {"ro", SystemLanguage::Romanian},      {"ru", SystemLanguage::Russian},
    {"sr", SystemLanguage::SerboCroatian}, {"hr", SystemLanguage::SerboCroatian},
    {"bs", SystemLanguage::SerboCroatian}, {"sh", SystemLanguage::SerboCroatian},
    {"sk", SystemLanguage::Slovak},        {"sl", SystemLanguage::Slovenian},
    {"es", SystemLanguage::Spanish},       {"sv", SystemLanguage::Swedish},
    {"th", SystemLanguage::Thai},          {"tr", SystemLanguage::Turkish},
    {"uk", SystemLanguage::Ukrainian},     {"vi", SystemLanguage::Vietnamese},
    {"hi", SystemLanguage::Hindi},         {"zh", SystemLanguage::Chinese}};

bool IsSeparator(char c) {
    return c == '_' || c == '-' || c == '.' || c == '@';
}

// Chinese by region or script: simplified in mainland China and Singapore,
// traditional in Taiwan, Hong Kong and Macau.
SystemLanguage ChineseOf(std::string_view rest) {
    // rest starts at the separator after "zh", and the first part that is recognised decides:
    // "-Hans-HK" gives simplified because "hans" comes before "hk". Unrecognised parts are
    // skipped. The loop stops at '.' or '@', so an encoding or modifier is not taken for a region.
    while (!rest.empty() && (rest.front() == '_' || rest.front() == '-')) {
        rest.remove_prefix(1);
        std::size_t end = 0;
        while (end < rest.size() && !IsSeparator(rest[end])) ++end;
        const std::string part = Ascii::ToLower(rest.substr(0, end));
        if (part == "cn" || part == "sg" || part == "hans") return SystemLanguage::ChineseSimplified;
        if (part == "tw" || part == "hk" || part == "mo" || part == "hant")
            return SystemLanguage::ChineseTraditional;
        rest.remove_prefix(end);
    }
    return SystemLanguage::Chinese;
}

// A file that is missing or cannot be opened gives an empty text, which MachineModel treats as not
// known.
std::string ReadFirstLine(const char* path) {
    std::ifstream file(path);
    std::string line;
    if (file) std::getline(file, line);
    return std::string(Ascii::Trim(line));
}

// Gives "product (vendor)" when both names are readable, the product alone when the vendor is not,
// and otherwise the architecture, such as "x86_64". A vendor without a product is not used.
std::string MachineModel() {
    const std::string product = ReadFirstLine("/sys/class/dmi/id/product_name");
    const std::string vendor = ReadFirstLine("/sys/class/dmi/id/sys_vendor");
    if (!product.empty() && !vendor.empty()) return product + " (" + vendor + ")";
    if (!product.empty()) return product;
    utsname name{};
    if (::uname(&name) == 0 && name.machine[0] != '\0') return name.machine;
    return "Unknown";
}

// The order of names is their priority. A variable that is set but empty counts as unset, so an
// empty LC_ALL still lets LANG decide. The result points into the environment's own storage and
// should be used before the environment changes.
std::string_view FirstSetVariable(std::initializer_list<const char*> names) {
    for (const char* name : names) {
        const char* value = std::getenv(name);
        if (value != nullptr && *value != '\0') return value;
    }
    return {};
}

int GraphicsMemorySetting() {
    const char* value = std::getenv("TAPPEL_GRAPHICS_MEMORY_MB");
    if (value == nullptr) return DeviceFacts::DefaultGraphicsMemoryMB;
    const std::string_view text = Ascii::Trim(value);
    int megabytes = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), megabytes);
    // The number must fill the whole text: "2048" is taken, while "2GB" stops at the 'G' and gives
    // the default. Negative, empty and overflowing texts give the default too; "0" is accepted as
    // 0.
    if (error != std::errc() || end != text.data() + text.size() || megabytes < 0) {
        return DeviceFacts::DefaultGraphicsMemoryMB;
    }
    return megabytes;
}

// Set takes precedence over System. They are kept apart so that clearing the one uncovers the
// other without reading the machine again. Mutex guards both.
struct FactsState {
    std::mutex Mutex;
    std::optional<DeviceFacts> Set;
    std::optional<DeviceFacts> System;
};

// Built on the first call, which the language makes thread-safe, so it does not depend on the
// order in which static objects are initialised.
FactsState& State() {
    static FactsState state;
    return state;
}

}  // namespace

std::string_view SystemLanguageName(SystemLanguage language) {
    // A negative value becomes a huge index here, so the single comparison below catches values
    // outside the enumeration on both sides.
    const auto index = static_cast<std::size_t>(language);
    return index < LanguageNames.size() ? LanguageNames[index] : "Unknown";
}

// Compares only the part before the first separator: "pt_BR.UTF-8" is looked up as "pt", and
// "C.UTF-8" as "c", which no entry has. Chinese alone looks at the rest of the text, which is
// passed on with its leading separator because ChineseOf expects one.
SystemLanguage SystemLanguageFromLocale(std::string_view locale) {
    std::size_t end = 0;
    while (end < locale.size() && !IsSeparator(locale[end])) ++end;
    const std::string code = Ascii::ToLower(locale.substr(0, end));
    for (const LanguageCode& entry : LanguageCodes) {
        if (entry.Code != code) continue;
        if (entry.Language == SystemLanguage::Chinese) return ChineseOf(locale.substr(end));
        return entry.Language;
    }
    return SystemLanguage::Unknown;
}

// The switch has no default, so compilers can warn when a new enumerator lacks a name. A value
// outside the enumeration ends up as "Unknown".
std::string_view InstallModeName(InstallMode mode) {
    switch (mode) {
        case InstallMode::Store:
            return "Store";
        case InstallMode::DeveloperBuild:
            return "DeveloperBuild";
        case InstallMode::Adhoc:
            return "Adhoc";
        case InstallMode::Enterprise:
            return "Enterprise";
        case InstallMode::Editor:
            return "Editor";
        case InstallMode::Unknown:
            break;
    }
    return "Unknown";
}

std::string_view RuntimePlatformName(RuntimePlatform platform) {
    switch (platform) {
        case RuntimePlatform::LinuxPlayer:
            return "LinuxPlayer";
        case RuntimePlatform::WindowsPlayer:
            return "WindowsPlayer";
        case RuntimePlatform::OSXPlayer:
            return "OSXPlayer";
        case RuntimePlatform::Android:
            return "Android";
        case RuntimePlatform::IPhonePlayer:
            return "IPhonePlayer";
        case RuntimePlatform::LinuxEditor:
            return "LinuxEditor";
        case RuntimePlatform::WindowsEditor:
            return "WindowsEditor";
        case RuntimePlatform::OSXEditor:
            return "OSXEditor";
    }
    // Reached only by a value outside the enumeration; it gets the name of the platform that
    // DeviceFacts has by default.
    return "LinuxPlayer";
}

DeviceFacts DeviceFacts::FromSystem() {
    DeviceFacts facts;
    const unsigned processors = std::thread::hardware_concurrency();
    // hardware_concurrency may return 0 when the count cannot be found, so callers see at least 1.
    facts.ProcessorCount = processors == 0 ? 1 : static_cast<int>(processors);
    const long pages = ::sysconf(_SC_PHYS_PAGES);
    const long pageSize = ::sysconf(_SC_PAGESIZE);
    // sysconf returns -1 when it has no answer; SystemMemoryMB then keeps its default of 0.
    if (pages > 0 && pageSize > 0) {
        // Multiplied in 64 bits, since the byte count soon exceeds an int: 4194304 pages of 4096
        // bytes are 17179869184 bytes, or 16384 MB.
        const std::int64_t megabytes =
            static_cast<std::int64_t>(pages) * static_cast<std::int64_t>(pageSize) / (1024 * 1024);
        facts.SystemMemoryMB = megabytes > INT32_MAX ? INT32_MAX : static_cast<int>(megabytes);
    }
    facts.GraphicsMemoryMB = GraphicsMemorySetting();
    facts.Language = SystemLanguageFromLocale(FirstSetVariable({"LC_ALL", "LC_MESSAGES", "LANG"}));
    facts.DeviceModel = MachineModel();
    return facts;
}

DeviceFacts Device::Facts() {
    FactsState& state = State();
    // The lock is held while the machine is read, so threads that ask at the same time wait for
    // one reading instead of each making their own.
    std::lock_guard lock(state.Mutex);
    if (state.Set) return *state.Set;
    if (!state.System) state.System = DeviceFacts::FromSystem();
    return *state.System;
}

void Device::SetFacts(DeviceFacts facts) {
    FactsState& state = State();
    std::lock_guard lock(state.Mutex);
    state.Set = std::move(facts);
}

void Device::ResetForTests() {
    FactsState& state = State();
    std::lock_guard lock(state.Mutex);
    // System is kept, so a change to the environment variables after the first reading does not
    // show in later calls.
    state.Set.reset();
}

}  // namespace Engine::Sdk
