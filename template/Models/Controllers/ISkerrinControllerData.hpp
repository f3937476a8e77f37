#pragma once
// Marker of the template's record controllers: each owns one persisted
// record, changes it in place and never saves by itself (the records are
// written with the next save of all records). Every implementation is bound
// as one shared instance created on first use.
namespace Velmora::Skerrin::Skerrin::Models::Controllers {

inline constexpr const char* ControllersNamespace = "Velmora.Skerrin.Skerrin.Models.Controllers";

class ISkerrinControllerData {
public:
    virtual ~ISkerrinControllerData() = default;
};

}  // namespace Velmora::Skerrin::Skerrin::Models::Controllers
