#pragma once
// The marker of per-game configuration assets listed in the kit configuration
// record (the blueprint settings, the analytics settings).
namespace Tarnwell::Scripts::Models {

class IGameConfig {
public:
    virtual ~IGameConfig() = default;
};

}  // namespace Tarnwell::Scripts::Models
