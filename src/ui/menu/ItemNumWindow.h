#pragma once

#include <memory>

#include "shell/gamedata/Party.h"
#include "ui/framework/CommonWindow.h"
#include "ui/framework/IconSheets.h"

namespace Tavek::Engine {

class StatusDigest;

/// The side window of the field menu: the chosen item or skill, and the member who uses or wears it.
class ItemNumWindow : public CommonWindow {
public:
    using Stack = std::shared_ptr<GameData::Party::ItemStack>;

    /// As a stack's count, hides the count's line.
    static constexpr int NO_COUNT = -1;

    /// Opens with a member's card, which `digest` draws.
    void showMember(const StatusDigest& digest, int index);
    /// Also forgets what it showed.
    void Hide() override;

    // Null for none.
    void setStack(Stack shown);
    void setSkill(const Rom::Skill* shown);
    const Stack& stack() const { return mStack; }

    int statusIndex = 0;
    /// The skill cannot be paid for.
    bool restMp = false;
    bool showDescription = true;
    bool showStatusDetail = false;
    /// Shows how the member's values would change with `destItem` in `destSlot`.
    bool showDiff = false;
    Rom::Item* destItem = nullptr;
    int destSlot = 0;

private:
    void DrawCallback() override;
    void UpdateCallback() override {}
    void drawName(int y, Color color) const;
    void drawDescription(int y, Color color) const;

    Stack mStack;
    const Rom::Skill* skill = nullptr;
    const StatusDigest* status = nullptr;
    IconSheets icons;
};

} // namespace Tavek::Engine
