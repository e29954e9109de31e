#pragma once

#include <array>

#include "shell/gamedata/Hero.h"
#include "ui/framework/PagedSelectWindow.h"

namespace Tavek::Engine {

/// The six equipment slots of one member.
class EquipWindow : public PagedSelectWindow {
public:
    void Initialize(ParamSet& pset, int x, int y, int maxWidth, int maxHeight) override;
    void Show() override;
    /// Builds the rows anew for `heroIndex`.
    void applyHeroIndex();

    GameData::Hero& member() const;
    /// What the slot under the cursor holds, or null.
    Rom::Item* selectedItem() const { return member().equipments[selected]; }

    int heroIndex = 0;

private:
    /// The room for the slots' icons at the left, and for the title above.
    static constexpr int offsetX = 48;
    static constexpr int offsetY = 36;

    void DrawCallback() override;
    int gridTop() const override { return offsetY; }

    std::array<MenuItem, GameData::Hero::SLOT_COUNT> rows;
    ImageHandle imgId;
};

} // namespace Tavek::Engine
