#pragma once
// What the game may ask about the device it runs on.
//
//     const Engine::Sdk::DeviceFacts facts = Engine::Sdk::Device::Facts();
//     if (facts.ProcessorCount < 3 && facts.SystemMemoryMB <= 2048) ...
//
// On the desktop the facts are read once from the system: processor count and
// memory from the OS, the language from the locale (LC_ALL, then LC_MESSAGES,
// then LANG), the model from the firmware's product and vendor names (the
// machine architecture when they cannot be read). The video memory cannot be
// asked portably: it is the TAPPEL_GRAPHICS_MEMORY_MB setting, 1024 when unset.
// The install mode is Unknown (no store installs on the desktop). Tests set
// the facts they need and reset them. Safe from any thread.
#include <optional>
#include <string>
#include <string_view>

namespace Engine::Sdk {

enum class SystemLanguage {
    Afrikaans,
    Arabic,
    Basque,
    Belarusian,
    Bulgarian,
    Catalan,
    Chinese,
    Czech,
    Danish,
    Dutch,
    English,
    Estonian,
    Faroese,
    Finnish,
    French,
    German,
    Greek,
    Hebrew,
    Hungarian,
    Icelandic,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Latvian,
    Lithuanian,
    Norwegian,
    Polish,
    Portuguese,
    Romanian,
    Russian,
    SerboCroatian,
    Slovak,
    Slovenian,
    Spanish,
    Swedish,
    Thai,
    Turkish,
    Ukrainian,
    Vietnamese,
    ChineseSimplified,
    ChineseTraditional,
    Hindi,
    Unknown
};

// The enumeration's name: "English", "ChineseSimplified", "Unknown".
std::string_view SystemLanguageName(SystemLanguage language);
// The language of a locale text such as "fr_FR.UTF-8", "pt-BR" or "zh_TW";
// Unknown for an empty text, "C", "POSIX" or a language not listed above.
SystemLanguage SystemLanguageFromLocale(std::string_view locale);

enum class InstallMode { Unknown, Store, DeveloperBuild, Adhoc, Enterprise, Editor };
// "Unknown", "Store", "DeveloperBuild", "Adhoc", "Enterprise", "Editor".
std::string_view InstallModeName(InstallMode mode);

enum class RuntimePlatform {
    LinuxPlayer,
    WindowsPlayer,
    OSXPlayer,
    Android,
    IPhonePlayer,
    LinuxEditor,
    WindowsEditor,
    OSXEditor
};
// The enumeration's name: "LinuxPlayer", "Android", ...
std::string_view RuntimePlatformName(RuntimePlatform platform);

struct DeviceFacts {
    static constexpr int DefaultGraphicsMemoryMB = 1024;

    int ProcessorCount = 1;
    int SystemMemoryMB = 0;
    int GraphicsMemoryMB = DefaultGraphicsMemoryMB;
    SystemLanguage Language = SystemLanguage::Unknown;
    std::string DeviceModel;
    std::string ProductName = "Tappel";
    // The application's identifier in the stores ("com.company.product").
    std::string ApplicationIdentifier = "com.velmora.tappel";
    InstallMode Mode = InstallMode::Unknown;
    RuntimePlatform Platform = RuntimePlatform::LinuxPlayer;

    // Reads this machine's facts (the desktop stand-in).
    static DeviceFacts FromSystem();

    bool operator==(const DeviceFacts&) const = default;
};

class Device {
public:
    // The facts set for tests, else this machine's (read once).
    static DeviceFacts Facts();
    static void SetFacts(DeviceFacts facts);
    static void ResetForTests();
};

}  // namespace Engine::Sdk
