#pragma once

#include "ui/menu/TwoColumnList.h"

namespace Tavek::Engine {

/// One member's skills.
class SkillList : public TwoColumnList {
public:
    void Show() override;

    static bool GetUsableOnField(const Rom::Skill& skill);
    /// Whether it is usable, and the member has the points for it.
    bool isEnabled(const Rom::Skill& skill) const;

    /// Set before `Show`.
    int heroIndex = 0;
    /// Null for a member without skills.
    const Rom::Skill* selectedItem = nullptr;

private:
    void UpdateCallback() override;
};

} // namespace Tavek::Engine
