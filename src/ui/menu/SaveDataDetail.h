#pragma once

#include "ui/framework/PagedSelectWindow.h"

namespace Tavek::Engine {

/// One save slot in detail. The field menu and the title scene each own one.
class SaveDataDetail : public PagedSelectWindow {
public:
    SaveDataDetail();

    void setCurrentIndex(int index);
    /// Whether that slot holds a game.
    bool isExisted() const;
};

} // namespace Tavek::Engine
