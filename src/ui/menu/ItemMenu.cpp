/*
 * Draws two choices, whose availability comes from flags set from outside the window.
 */
#include "ui/menu/ItemMenu.h"

#include "database/rom/GameSettings.h"

namespace Tavek::Engine {

void ItemMenu::DrawCallback() {
    const MenuItem entries[] = {{p->gs->glossary.use, usable}, {p->gs->glossary.throwaway, throwable}};
    DrawSelect(entries);
}

} // namespace Tavek::Engine
