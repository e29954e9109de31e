/*
 * Places the field menu's windows on the screen and passes Update and Draw on to them. The
 * constructor's table gives each its area, while all() fixes the order of updating and drawing; a
 * new window has to be entered in both.
 */
#include "ui/menu/MenuWindows.h"

#include "platform/gfx/Graphics.h"

namespace Tavek::Engine {
namespace {

constexpr Rectangle MAIN_MENU{60, 40, 208, 440};
constexpr Rectangle LEFT_SIDE{12, 16, 312, 486};
constexpr Rectangle RIGHT_SIDE{322, 16, 624, 486};
constexpr Rectangle RIGHT_TOP{322, 16, 624, 66};
// Ends at 80 + 422 = 502, level with the side areas. StatusDigest repeats 422 and 502 as
// constants, so the two must change together.
constexpr Rectangle RIGHT_BOTTOM{322, 80, 624, 422};
constexpr Rectangle FULL_WIDTH{12, 16, 936, 486};
constexpr Rectangle QUESTION{(Graphics::ScreenWidth() - 640) / 2, (Graphics::ScreenHeight() - 160) / 2, 640, 160};

} // namespace

MenuWindows::MenuWindows(WindowParamSet& res) : hint(res) {
    const std::pair<CommonWindow&, Rectangle> layout[] = {
        {mainMenu, MAIN_MENU}, {itemList, RIGHT_BOTTOM},  {detail, RIGHT_TOP},   {digest, RIGHT_BOTTOM},
        {itemNum, LEFT_SIDE},  {skillList, RIGHT_BOTTOM}, {equip, RIGHT_BOTTOM}, {equipItem, RIGHT_BOTTOM},
        {status, RIGHT_SIDE},  {saveList, LEFT_SIDE},     {save, RIGHT_SIDE},    {config, FULL_WIDTH},
        {ask, QUESTION},
    };
    // Initialize is given the centre: MAIN_MENU at 60, 40 and sized 208 by 440 is passed as 164,
    // 260.
    for (const auto& [window, area] : layout)
        window.Initialize(res, area.center().x, area.center().y, area.width, area.height);
}

std::array<CommonWindow*, 13> MenuWindows::all() {
    // Later entries are painted over earlier ones, so ask has to follow saveList, which stays open
    // beneath the question.
    return {&mainMenu,  &itemList, &detail, &digest,   &itemNum, &skillList, &equip,
            &equipItem, &status,   &save,   &saveList, &ask,     &config};
}

void MenuWindows::Update() {
    for (CommonWindow* window : all())
        window->Update();
    hint.Update();
}

void MenuWindows::Draw() {
    for (CommonWindow* window : all())
        window->Draw();
}

void MenuWindows::unloadIcons() {
    for (ListWindow* list : std::initializer_list<ListWindow*>{&itemList, &skillList, &equip, &equipItem, &status})
        list->ClearDic();
}

} // namespace Tavek::Engine
