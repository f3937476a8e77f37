#pragma once
// A persisted record: the kit's sound settings, the template's records, the
// game's own record, the blueprint archive description. A record class has a
// parameterless construction and declares its stored members with TAPPEL_FIELDS;
// it is stored as JSON text under "LD-" + its simple class name, so each record
// class name must be unique.
namespace Tarnwell::Scripts::Models {

class ILocalData {
public:
    virtual ~ILocalData() = default;
    // First-run values of a record created because nothing was stored under its
    // key; never called on a record read from stored text.
    virtual void Init() = 0;
};

}  // namespace Tarnwell::Scripts::Models
