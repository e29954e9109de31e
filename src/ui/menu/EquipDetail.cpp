/*
 * Draws one line with the source item's name, its figure, an arrow and the other item's figure,
 * coloured by whether the change lowers or raises it.
 */
#include "ui/menu/EquipDetail.h"

#include <fmt/format.h>

#include "database/rom/Item.h"

namespace Tavek::Engine {
namespace {

constexpr Vector2 NAME_POS{4, 4};
constexpr Vector2 SOURCE_POS = NAME_POS + Vector2(240, 0);
constexpr Vector2 ARROW_POS = SOURCE_POS + Vector2(90, 0);
constexpr Vector2 DEST_POS = ARROW_POS + Vector2(30, 0);

} // namespace

EquipDetail::Spec EquipDetail::getSpec(const Rom::Item* item) {
    if (!item || !(item->weapon || item->equipable))
        return {};
    const int base = item->weapon ? item->weapon->attack : item->equipable->defense;
    const int extra = item->weapon ? item->weapon->attrAttack : 0;
    // An attribute attack of 0 or less is left out of both text and value. With 30 and 5 the text
    // is "30+5" and the value 35.
    if (extra > 0)
        return {Wrapping::add(base, extra), fmt::format("{}+{}", base, extra)};
    return {base, std::to_string(base)};
}

void EquipDetail::DrawCallback() {
    const Spec source = getSpec(sourceItem);
    const Spec dest = getSpec(destItem);
    // Equal figures come out green here, but the last call draws those white.
    const Color verdict = dest.specint < source.specint ? Colors::Red : Colors::Green;

    if (sourceItem)
        p->textDrawer.DrawString(sourceItem->name, NAME_POS, Colors::White);
    p->textDrawer.DrawString(source.spec, SOURCE_POS, Colors::White);
    p->textDrawer.DrawString("→", ARROW_POS, Colors::White);
    p->textDrawer.DrawString(dest.spec, DEST_POS, dest.specint == source.specint ? Colors::White : verdict);
}

} // namespace Tavek::Engine
