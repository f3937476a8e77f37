#pragma once
// The country flag pictures, drawn in code (simplified designs at 4:3), one per
// country code the language tables of CountryFlags can answer, the preferred
// countries among them. Each sprite is named by its lower-case code.
//
//     FlagSprites::Register();                 // keys "us", "vn", ... label "Flags"
//     flags->listFlagSpite = FlagSprites::CreateAll();
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Render/Sprite.hpp"

namespace Velmora::Skerrin::Skerrin::Utils {

class FlagSprites {
public:
    static constexpr int Width = 64;
    static constexpr int Height = 48;
    static constexpr std::string_view Label = "Flags";

    // Every code with a picture, in a fixed order ("us" first).
    static const std::vector<std::string>& Codes();
    // A new sprite of the code's flag, named by the code; null for a code
    // without a picture.
    static std::shared_ptr<Engine::Render::Sprite> Create(std::string_view code);
    // One new sprite per code, in the order of Codes().
    static std::vector<std::shared_ptr<Engine::Render::Sprite>> CreateAll();
    // Adds every flag to the asset catalog under its code, labelled "Flags".
    static void Register();
};

}  // namespace Velmora::Skerrin::Skerrin::Utils
