#pragma once

#include <optional>
#include <string>

#include "ui/menu/StatusDigest.h"

namespace Tavek::Engine {

/// What one save slot holds: its time, its map and its party. Its owner names the slot in every frame.
class SaveDataDetail : public StatusDigest {
public:
    static constexpr int NO_SLOT = -1;

    void Initialize(ParamSet& pset, int x, int y, int maxWidth, int maxHeight) override;
    void Show() override { CommonWindow::Show(); }
    void Hide() override;

    int CurrentIndex() const { return currentIndex; }
    void setCurrentIndex(int index);
    /// Whether the slot is in use, also when what it holds is damaged.
    bool isExisted() const { return exist; }
    /// Saves the running game into the slot. False when that failed.
    bool DoSave();

private:
    void refreshInfo();
    void UpdateCallback() override {}
    void DrawCallback() override;

    /// A copy of the owner's, with the faces of the saved party.
    ParamSet ownParams;
    int currentIndex = NO_SLOT;
    bool exist = false;
    std::string dataInfo;
    std::optional<GameData::Party> savedParty;
};

} // namespace Tavek::Engine
