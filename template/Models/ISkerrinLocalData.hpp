#pragma once
// The template's persisted records: each names the one controller class that
// owns it and is handed to that controller only.
#include <string>

#include "core/Scripts/Models/ILocalData.hpp"

namespace Velmora::Skerrin::Skerrin::Models {

class ISkerrinLocalData : public Tarnwell::Scripts::Models::ILocalData {
public:
    // The owning controller as "<namespace>.<class>, <module>" (the form the
    // class registry and the stored texts use). Written with every save,
    // ignored when a record is read.
    virtual std::string ControllerType() const = 0;
};

}  // namespace Velmora::Skerrin::Skerrin::Models
