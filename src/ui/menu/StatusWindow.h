#pragma once

#include "ui/menu/StatusDigest.h"

namespace Tavek::Engine {

/// The full page of one member, with the portrait beside it. LEFT and RIGHT slide to the next member.
class StatusWindow : public StatusDigest {
public:
    void Show() override;

    int heroIndex = 0;

private:
    /// In frames.
    static constexpr float CHANGE_COUNT = 15;

    void UpdateCallback() override;
    void DoChangeHero(bool toRight);
    void loadEquipmentIcons();

    void DrawCallback() override;
    void DrawEquipList(Vector2 pos) const;
    void drawDescription() const;
    void drawPortraits() const;
    /// `delta` is how far the portrait has arrived, from 0 to 1.
    void DrawChr(int member, float delta, bool offsetToRight) const;

    int prevHeroIndex = 0;
    /// Frames since the last change of member.
    float changeCount = CHANGE_COUNT;
    bool moveDirIsRight = false;
};

} // namespace Tavek::Engine
