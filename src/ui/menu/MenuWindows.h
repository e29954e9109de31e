#pragma once

#include "ui/framework/AskWindow.h"
#include "ui/framework/DetailWindow.h"
#include "ui/menu/ConfigWindow.h"
#include "ui/menu/EquipItemList.h"
#include "ui/menu/EquipWindow.h"
#include "ui/menu/HintDisplay.h"
#include "ui/menu/ItemList.h"
#include "ui/menu/ItemNumWindow.h"
#include "ui/menu/MainMenu.h"
#include "ui/menu/SaveDataDetail.h"
#include "ui/menu/SaveFileList.h"
#include "ui/menu/SkillList.h"
#include "ui/menu/StatusWindow.h"

namespace Tavek::Engine {

/// Every window of the field menu, each in its place. The MenuController owns them and decides which are open.
struct MenuWindows {
    explicit MenuWindows(WindowParamSet& res);

    void Update();
    void Draw();
    /// A closed menu holds no icons.
    void unloadIcons();

    MainMenu mainMenu;
    ItemList itemList;
    DetailWindow detail;
    StatusDigest digest;
    ItemNumWindow itemNum;
    SkillList skillList;
    EquipWindow equip;
    EquipItemList equipItem;
    StatusWindow status;
    SaveDataDetail save;
    SaveFileList saveList;
    AskWindow ask;
    ConfigWindow config;
    /// Kept up to date, but not drawn.
    HintDisplay hint;

private:
    /// In drawing order.
    std::array<CommonWindow*, 13> all();
};

} // namespace Tavek::Engine
