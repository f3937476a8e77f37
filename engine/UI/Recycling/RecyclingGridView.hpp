#pragma once
// A recycling grid: lines of Parameters().CellsPerLine cells of CellSize
// along the scroll axis (rows of a vertical grid, columns of a horizontal
// one); item i sits in line i / CellsPerLine at place i % CellsPerLine. The
// grid makes its cell holders itself from Parameters().ItemTemplate (the cell
// template); a subclass binds them in UpdateCellViewsHolder.
//
//     class Levels : public Engine::UI::RecyclingGridView<Engine::UI::CellViewsHolder> {
//     protected:
//         void UpdateCellViewsHolder(Engine::UI::CellViewsHolder& cell) override { ... }
//     };
#include <memory>
#include <type_traits>

#include "engine/UI/Recycling/RecyclingViewBase.hpp"

namespace Engine::UI {

template <class TCellHolder, class TParams = GridParams>
class RecyclingGridView : public RecyclingViewBase {
    static_assert(std::is_base_of_v<CellViewsHolder, TCellHolder>,
                  "TCellHolder must derive from CellViewsHolder");
    static_assert(std::is_base_of_v<GridParams, TParams>, "TParams must derive from GridParams");
    static_assert(std::is_default_constructible_v<TCellHolder>, "the grid creates its cell holders itself");

public:
    TParams& Parameters() { return params_; }
    const TParams& Parameters() const { return params_; }
    RecyclingViewParams& BaseParameters() override { return params_; }

    TCellHolder* GetCellViewsHolderIfVisible(int itemIndex) const {
        return static_cast<TCellHolder*>(GetViewsHolderIfVisible(itemIndex));
    }

protected:
    // Binds the cell to the item holder.ItemIndex().
    virtual void UpdateCellViewsHolder(TCellHolder& holder) = 0;

    int ItemsPerLine() const override { return params_.CellsPerLine < 1 ? 1 : params_.CellsPerLine; }
    bool IsGrid() const override { return true; }

private:
    std::unique_ptr<ViewsHolder> CreateHolderFor(int itemIndex) final {
        auto holder = std::make_unique<TCellHolder>();
        holder->Init(params_.ItemTemplate.Get(), params_.Content.Get(), itemIndex);
        return holder;
    }
    void UpdateHolder(ViewsHolder& holder) final { UpdateCellViewsHolder(static_cast<TCellHolder&>(holder)); }

    TParams params_;
};

}  // namespace Engine::UI
