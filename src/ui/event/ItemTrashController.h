#pragma once

#include "ui/event/discard/TrashListWindow.h"
#include "ui/framework/AskWindow.h"
#include "ui/framework/ControlLock.h"
#include "ui/framework/DetailWindow.h"

namespace Tavek::Engine {

/// Has the player throw a whole stack away, to make room for a new item or because a script says so. What cannot be
/// sold cannot be thrown away or given up. It holds the control lock meanwhile. Each map scene owns one.
class ItemTrashController {
public:
    enum class TrashMode : int32_t { ADD_NEW_ITEM, JUST_THROW_AWAY };

    ItemTrashController(WindowParamSet& res, ControlLock& lock);

    /// The flow itself adds the new item, once there is room. It does not open for an unknown item, nor when nothing
    /// may be given up: the new item then goes beyond the limit.
    void show(TrashMode mode, const Guid& newItem, int newItemNum);
    bool isVisible() const { return state != TrashState::HIDE; }

    void update();
    void draw();

private:
    enum class TrashState : int32_t { HIDE, ITEMSELECT, ASKSELECT };

    void showList();
    void awaitStack();
    void askAbout(const Rom::Item& item);
    void awaitAnswer();
    void finish();

    WindowParamSet& res;
    ControlLock& lock;
    DetailWindow guide;
    TrashListWindow itemList;
    AskWindow ask;

    TrashState state = TrashState::HIDE;
    int waitingNum = 0;
    Guid throwAwayItem;
};

} // namespace Tavek::Engine
