#pragma once
// How a component shows the engine its references to other scene objects, so
// that `Object::Instantiate` can re-point the ones that lie inside the cloned
// hierarchy to their copies (references to objects outside it are kept).
//
// A component overrides `VisitReferences` and hands every handle field to the
// visitor, base class first:
//
//     void VisitReferences(Engine::ReferenceVisitor& visit) override {
//         Base::VisitReferences(visit);
//         visit(muzzle_);            // Ref<Transform>
//         visit(cells_);             // std::vector<Ref<Cell>>
//         for (auto& row : rows_) visit(row.Owner);
//     }
#include <array>
#include <cstddef>
#include <vector>

#include "engine/Scene/Ref.hpp"

namespace Engine {

class ReferenceVisitor {
public:
    virtual ~ReferenceVisitor() = default;

    template <class T>
    void operator()(Ref<T>& ref) {
        Object* target = ref.GetObject();
        if (!target) return;
        Object* mapped = Map(target);
        if (mapped && mapped != target) ref = Ref<T>(dynamic_cast<T*>(mapped));
    }
    template <class T>
    void operator()(std::vector<Ref<T>>& refs) {
        for (auto& ref : refs) (*this)(ref);
    }
    template <class T, std::size_t N>
    void operator()(std::array<Ref<T>, N>& refs) {
        for (auto& ref : refs) (*this)(ref);
    }

protected:
    // The object a handle to target should point to from now on (target itself to keep it).
    virtual Object* Map(Object* target) = 0;
};

}  // namespace Engine
