/*
 * Builds the script fragments and event pages that maps put together into scenes. Text helpers
 * wrap names and words in markup, script helpers return Lines that can be nested in longer
 * scripts, and page helpers return the pages of one event. Where an event has several pages, the
 * last one whose condition holds is in force, so a script can move its event on by ending with a
 * switch.
 */
#include "sample/content/Scenes.h"

#include <fmt/format.h>

namespace Tavek::Sample {

using namespace Line;

namespace {

std::string heading(std::string_view name) {
    return fmt::format("\\>\\c[86CDF0]{}\\c\\<", name);
}

/// Whatever the player has named the hero.
std::string nameOf(const Handle& hero) {
    // nameOf(Heroes::mira) gives \H[Mira], a code and not the name itself, so text built in
    // advance still follows a later askName().
    return fmt::format("\\H[{}]", hero.name);
}

Rom::Map::FloatColor fractionsOf(Color color) {
    return {color.r / 255.0f, color.g / 255.0f, color.b / 255.0f, color.a / 255.0f};
}

} // namespace

namespace Voices {
// Only Rowan's heading goes through nameOf(), since the elder's script lets the player rename him.
const Speaker rowan{heading(nameOf(Heroes::rowan)), Faces::rowan, Speaker::Side::Left};
const Speaker mira{heading("Mira"), Faces::mira};
const Speaker bram{heading("Bram"), Faces::bram};
const Speaker suzu{heading("Suzu"), Faces::suzu};
const Speaker elder{heading("Elder Osric"), Faces::elder};
const Speaker merchant{heading("Merchant"), Faces::merchant};
const Speaker innkeeper{heading("Innkeeper"), Faces::innkeeper};
} // namespace Voices

void setAtmosphere(Rom::Map& map, const Atmosphere& atmosphere) {
    map.dirLightColor = atmosphere.sun;
    map.ambLightColor = atmosphere.ambient;
    map.fogColor = fractionsOf(atmosphere.fog);
    // The alpha is replaced by 255 so that the background is opaque however thin the fog is.
    map.bgcolor = fractionsOf(atmosphere.fog.withAlpha(255));
    map.skyModel = atmosphere.sky.guid;
    // Reads the skyModel assigned just above, so it has to stay after that line.
    map.bgType = map.skyModel == Guid() ? Rom::Map::BgType::COLOR : Rom::Map::BgType::MODEL;
    map.envEffect = atmosphere.weather;
}

std::string marked(std::string_view text) {
    return fmt::format("\\c[FFE27A]{}\\c", text);
}

Lines says(std::string_view name, std::string_view text) {
    return say(fmt::format("{}\n{}", heading(name), text));
}

// receive(Items::potion, 2) prints "Received: Potion x 2"; an amount of 1 prints no count.
Lines receive(const Handle& item, int amount) {
    const std::string count = amount > 1 ? fmt::format(" x {}", amount) : "";
    return {sound(Sounds::item), say("Received: " + marked(item.name) + count), giveItem(item, amount)};
}

Lines welcome(const Handle& hero) {
    return {jingle(Music::fanfare), say(marked(nameOf(hero)) + " joins the party!"), join(hero)};
}

Lines travel(const Handle& map, Point cell, Direction facing) {
    return {fadeOut(300), transfer(map, cell, facing), fadeIn(400)};
}

Lines showChart(const Lines& meanwhile) {
    constexpr int slot = 1;
    return {showPicture(slot, Pictures::islandMap, {240, 30}), meanwhile, hidePicture(slot)};
}

// The contents come before the switch, which brings in the second page with the lid already open.
// From then on the chest gives nothing more.
std::vector<Page> chest(const Lines& contents, Direction facing) {
    return {
        {.look = Models::chest,
         .facing = facing,
         .fixed = true,
         .script = {sound(Sounds::chest), changeLook(Models::chest, "open"), wait(30), contents, switchOn(ownSwitch)}},
        {.when = {isOn(ownSwitch)},
         .look = Models::chest,
         .motion = "opened",
         .facing = facing,
         .fixed = true,
         .script = say("The chest is empty.")},
    };
}

std::vector<Page> sign(std::string_view text) {
    return {{.look = Props::signpost, .script = say(text)}};
}

std::vector<Page> exitTo(const Handle& map, Point cell, Direction facing) {
    return {{.look = Particles::sparkle,
             .passable = true,
             .trigger = Trigger::HIT,
             .script = {sound(Sounds::stairs), travel(map, cell, facing)}}};
}

// Healing comes before the question, so "Not now" heals as well.
std::vector<Page> saveCrystal() {
    return {{.look = Models::saveCrystal,
             .fixed = true,
             .script = {effect(Effects::heal), recoverFully(),
                        say("The crystal's glow restores everyone.\nRecord your journey?"),
                        choose({{"Save", openSaveScreen()}, {"Not now"}})}}};
}

// The empty second page takes over once the switch is on; without it the AUTO page would stay in
// force and play again.
std::vector<Page> onArrival(const Lines& script) {
    return {{.trigger = Trigger::AUTO, .script = {script, switchOn(ownSwitch)}}, {.when = {isOn(ownSwitch)}}};
}

} // namespace Tavek::Sample
