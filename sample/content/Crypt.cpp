/*
 * Builds the crypt, from its plan and encounters to the dragon at its north end. The way there is
 * gated by switches and a counter: a lever opens the outer gate, three levers pulled in order open
 * the inner one, and beyond it waits the dragon. Events change by pages, so a script turns a
 * switch and the levers, gates and dragon follow. The battle events are registered for the whole
 * project and rely on a switch that is on only during the showdown.
 */
#include "database/rom/GameSettings.h"
#include "sample/art/Palette.h"
#include "sample/content/Scenes.h"

namespace Tavek::Sample {

using namespace Line;
using namespace Voices;
using enum Mood;
using enum Command::ConditionType;

namespace {

// Fields left out stay null GUIDs, which layOut takes as no prop or no stairs.
const std::vector<Tile> legend{
    {'#', Chips::dungeonWall},
    {'.', Chips::dungeonFloor},
    {'c', Chips::carpet},
    {'L', Chips::lava},
    {'b', Chips::dungeonFloor, Props::brazier},
    {'I', Chips::dungeonFloor, Props::pillar},
    {'t', Chips::dungeonFloor, Props::tombstone},
    {'A', Chips::dungeonFloor, Props::altar},
    {'^', Chips::dungeonFloor, {}, Chips::dungeonStairs},
};

// clang-format off
const std::vector<std::string_view> plan{
    "############### 555555555555555",
    "###LL..A..LL### 555222222222555",
    "###LLb.c.bLL### 555222222222555",
    "###LL..c..LL### 555222222222555",
    "###LL..c..LL### 555222222222555",
    "###LLI.c.ILL### 555222222222555",
    "######.c.###### 555555222555555",
    "#######^####### 555555515555555",
    "#####..c..##### 555551111155555",
    "#####b.c.b##### 555551111155555",
    "####.##c####### 555515515555555",
    "###...bcb...### 555111111111555",
    "##.....c.....## 551111111111155",
    "###.I..c..I.### 555111111111555",
    "###....c....### 555111111111555",
    "#######c####### 555555515555555",
    "#..t##bcb##t..# 511155111551115",
    "#...##.c.##...# 511155111551115",
    "##.....c.....## 551111111111155",
    "######.c.###### 555555111555555",
    "######IcI###### 555555111555555",
    "#######.####### 555555515555555",
    "############### 555555555555555",
};
// clang-format on

/// South of the inner gate. Nothing else dares to live near the dragon.
constexpr Rectangle hauntedRooms{0, 11, 15, 12};
// Lies between the inner gate and the stairs to the lair. A lost party wakes here and need not
// solve the puzzle again.
constexpr Point antechamber{7, 8};

void addEncounters(Project& project, Rom::Map& map) {
    Rom::Map::AreaBattleSetting& setting = map.areaBattleSettings.emplace_back();
    // Covers rows 11 to 22 of the plan. The inner gate is in row 10, so the rooms beyond it are
    // outside.
    setting.areaRect = hauntedRooms;
    setting.encountMinSteps = 18;
    setting.encountMaxSteps = 26;
    setting.encounts = {{10, Monsters::skeleton}, {6, Monsters::ghost}, {3, Monsters::bat}, {5, Monsters::golem}};
    setting.battleBg = map.mapBattleSetting.battleBg = backgroundOf(project, Battlefield::Crypt);
}

/// `pull` runs once the lever is down. It stays down while its switch is on.
std::vector<Page> lever(int switchIndex, Direction facing, const std::string& description, const Lines& pull) {
    // The wait gives the pulling motion 30 frames before the outcome runs. `pull` itself has to
    // turn on `switchIndex`; until it does, the first page stays in force and the lever can be
    // pulled again.
    const Lines swing{sound(Sounds::lever), changeLook(Models::lever, "pull"), wait(30), pull};
    return {
        {.look = Models::lever,
         .facing = facing,
         .fixed = true,
         .script = {say(description), choose({{"Pull it", swing}, {"Leave it"}})}},
        {.when = {isOn(switchIndex)},
         .look = Models::lever,
         .motion = "pulled",
         .facing = facing,
         .fixed = true,
         .script = say("The lever is down.")},
    };
}

// The second page takes over as soon as `opened` holds, because the last page that fits is in
// force. It keeps the door in sight but lets the party through.
std::vector<Page> gate(const Condition& opened, const std::string& hint) {
    return {
        {.look = Models::door, .fixed = true, .script = say(hint)},
        {.when = {opened}, .look = Models::door, .motion = "opened", .fixed = true, .passable = true},
    };
}

Lines rumble(std::string_view text) {
    return {sound(Sounds::door), shake(600), say(text)};
}

void addOuterGate(MapBuilder& crypt) {
    crypt.event("Outer gate", {7, 15},
                gate(isOn(Switches::outerGateOpen), "The gate will not move.\nIts chain runs off into the " +
                                                        marked("west wing") + ", left of the entrance."));
    crypt.event("Gate lever", {2, 16},
                lever(Switches::outerGateOpen, Direction::South, "A lever, at the end of a rusty chain.",
                      {switchOn(Switches::outerGateOpen), rumble("Back by the entrance, a gate grinds open.")}));
}

/// Three levers open the inner gate when they are pulled in order. A wrong one resets them all.
void addPuzzle(MapBuilder& crypt) {
    struct Step {
        const char* sign;
        int switchIndex;
        Point cell;
        Direction facing;
    };
    // The array's order is the solution. The riddle below and the hint in the chart spell it out
    // in words of their own, so a new order must be changed there too.
    constexpr Step order[] = {
        {"sun", Switches::sunPulled, {12, 12}, Direction::West},
        {"moon", Switches::moonPulled, {2, 12}, Direction::East},
        {"star", Switches::starPulled, {4, 10}, Direction::South},
    };
    constexpr int steps = std::size(order);
    const std::string riddle = "\"First the " + marked("sun") + " in the east, then the " + marked("moon") +
                               " in the west,\nand last the " + marked("star") + " of the north.\"";

    // Shared by the three levers. The one just pulled has not turned its switch on, so its page
    // does not change and its look has to be put back by hand. The others return to their first
    // page when their switches go off.
    Lines reset{sound(Sounds::cancel), changeLook(Models::lever, "wait"), assign(Variables::leversPulled, 0)};
    for (const Step& step : order)
        reset += switchOff(step.switchIndex);
    reset += say("Clack! All three levers spring back.\n" + riddle);

    for (int index = 0; const Step& step : order) {
        const Lines result =
            index + 1 == steps ? rumble("The inner gate rises.") : say("A chime rings through the hall.");
        // The switch gives the lever its second page, which offers no pull, so a lever cannot
        // count twice.
        const Lines right{switchOn(step.switchIndex), countUp(Variables::leversPulled), sound(Sounds::chime), result};
        // A lever is right only while the number already pulled equals its own index. Sun first
        // compares 0 with 0 and raises the counter to 1. Star next compares 1 with 2, so
        // everything resets and the counter is 0 again.
        crypt.event(std::string(step.sign) + " lever", step.cell,
                    lever(step.switchIndex, step.facing, "This lever bears the sign of the " + marked(step.sign) + ".",
                          ifVariable(Variables::leversPulled, EQUAL, index, right, reset)));
        ++index;
    }
    // Needs no switch of its own: the counter reaches 3 only after three right pulls, and the
    // gate's second page then holds.
    crypt.event("Inner gate", {7, 10},
                gate(isAtLeast(Variables::leversPulled, steps), "Words are cut into the gate:\n" + riddle));
}

Lines dragonSays(std::string_view text) {
    return says(Monsters::dragon.name, text);
}

// facingDragon goes off first, so that the dragon's battle events stay out of later battles.
// lanternTaken is what ends the quest here: it gives the dragon its peaceful page, silences the
// lair, removes the lantern and changes the chart's hint. The trip home comes last, after the talk
// that announces it.
Lines victory() {
    constexpr int slot = 0;
    return {
        switchOff(Switches::facingDragon),
        changeLook(Models::dragon, "disappointed"),
        dragonSays("Enough! Take it. It is only that it's so \\idark\\i down here."),
        talk({
            suzu("You were afraid of the dark? Oh, you poor thing.", Sad),
            mira("Here, have my everlasting candle.\nNobody needs a whole lighthouse.", Glad),
        }),
        jingle(Music::fanfare),
        showPicture(slot, Pictures::lantern, {384, 110}),
        receive(Items::lantern),
        hidePicture(slot),
        switchOn(Switches::lanternTaken),
        talk({mira("Now hold on to your hats.\nHomeward, and up to the " + marked("lighthouse") + "!", Glad)}),
        call(CommonEvents::goHome),
    };
}

// The screen is dark before the party is healed and moved, and lights up again only in the
// antechamber. lanternTaken stays off, so the dragon keeps its first page and can be fought again.
Lines defeat() {
    return {
        switchOff(Switches::facingDragon),
        fadeOut(500),
        recoverFully(),
        transfer(Maps::crypt, antechamber, Direction::North),
        fadeIn(800),
        talk({
            suzu("The crystal pulled us back. Let me heal sooner next time.", Sad),
            bram("And when it rears up, " + marked("guard") + ". Mira: try " + marked("Frost") + " on it."),
        }),
    };
}

void addDragon(Project& project, MapBuilder& crypt) {
    // Both switches are set just before the battle. Clearing dragonEnraged matters on a second
    // try, as the rage would otherwise be skipped if it had already come in the lost battle.
    const Lines showdown{
        sound(Sounds::roar),
        shake(700),
        dragonSays("Who creeps into my lair? The shiny thing is \\bmine\\b!"),
        talk({rowan("Twelve boats need that light. Give it back!", Angry)}),
        switchOn(Switches::facingDragon),
        switchOff(Switches::dragonEnraged),
        bossBattle({Monsters::dragon}, Music::boss, backgroundOf(project, Battlefield::Lair), victory(), defeat()),
    };
    crypt.event("Dragon", {7, 3},
                {
                    {.look = Models::dragon, .fixed = true, .trigger = Trigger::HIT, .script = showdown},
                    {.when = {isOn(Switches::lanternTaken)},
                     .look = Models::dragon,
                     .script = dragonSays("It is a very nice candle.")},
                });
    // An unseen event on the cell above the stairs, which starts the showdown before the party
    // reaches the dragon. It calls the dragon's own event by the GUID made from its name, so the
    // two names must match. The empty second page stops it once the lantern is taken.
    crypt.event("Lair", {7, 6},
                {
                    {.trigger = Trigger::HIT, .script = call(crypt.idOf("Dragon"))},
                    {.when = {isOn(Switches::lanternTaken)}},
                });
    // The second page has no look, so the lantern disappears from the lair once the party has it.
    crypt.event("Lantern", {6, 3}, {{.look = Models::lantern}, {.when = {isOn(Switches::lanternTaken)}}});
}

void addBattleEvents(Project& project) {
    // Entries in battleEvents are not tied to one battle, so the page's condition confines the
    // script to the showdown.
    const auto duringShowdown = [&](const Handle& handle, Trigger trigger, const Lines& script) {
        addEvent(project.catalog(), handle, handle.name,
                 {{.when = {isOn(Switches::facingDragon)}, .trigger = trigger, .script = script}});
        project.settings().battleEvents.push_back(handle);
    };
    // The dragon is the only monster that bossBattle is given, so it has slot 1, and the bats can
    // take 2 and 3.
    constexpr int dragonSlot = 1;
    // Turns on dragonEnraged before anything else, which keeps the turn event from summoning
    // again.
    const Lines rage{
        switchOn(Switches::dragonEnraged),
        sound(Sounds::roar),
        shake(600),
        dragonSays("That \\bstung\\b! To me, my bats!"),
        summon(2, Monsters::bat),
        summon(3, Monsters::bat),
        forceSkill(dragonSlot, Skills::breath),
        flash(500),
        sound(Sounds::heal),
        recoverFully(),
        say("The lantern flares, and its warmth restores the party!"),
    };
    // The health is read afresh on each run, then two nested tests stand in for an "and". At 50
    // percent the rage starts, at 51 it does not yet, and at 0 the second test holds it back,
    // since the dragon is already beaten.
    const Lines rageWhenHurt{
        readMonster(Variables::dragonHealth, dragonSlot, Command::VarHeroSourceType::HP_PERCENT),
        ifVariable(Variables::dragonHealth, EQUAL_LOWER, 50, ifVariable(Variables::dragonHealth, GREATER, 0, rage)),
    };
    duringShowdown({"event", "Advice"}, Trigger::BATTLE_START,
                   talk({mira("Fire will only tickle it. " + marked("Frost") + " is the thing!")}));
    // The first branch is empty because the script is wanted only while the switch is off, and
    // ifOn puts that case second.
    duringShowdown({"event", "Rage"}, Trigger::BATTLE_TURN, ifOn(Switches::dragonEnraged, {}, rageWhenHurt));
}

} // namespace

void addCrypt(Project& project) {
    auto& map = add<Rom::Map>(project, Maps::crypt);
    setAtmosphere(map, {.sun = rgb(0x907860), .ambient = rgb(0x9890B0), .fog = faded(Palette::ink, 0.6)});
    map.cameraMode = Rom::Map::CameraControlMode::VIEW;
    map.fixCameraMode = true;
    map.mapBgm = Music::dungeon;
    map.mapBgs = Ambience::cave;
    addEncounters(project, map);

    MapBuilder crypt(project.catalog(), map);
    // Comes before the events, as it gives the map its size and ground.
    crypt.layOut(legend, plan);
    // One cell south of where the party arrives, so that entering the crypt does not put it on the
    // exit.
    crypt.event("To the moor", Arrivals::cryptEntrance + Point{0, 1},
                exitTo(Maps::field, Arrivals::cryptDoor, Direction::South));
    // The plan has a wall at 0, 0, so this event takes up no floor that the party could walk on.
    crypt.event("Arrival", {0, 0},
                onArrival({
                    talk({bram("Single file, and eyes ahead.\nThe dragon will be behind that gate.")}),
                    say("In the crypt you see through " + marked("\\H[Rowan]") + "'s eyes.\n" + marked("Up") +
                        " steps forward."),
                }));
    addOuterGate(crypt);
    addPuzzle(crypt);
    crypt.event("East chest", {12, 16}, chest(receive(Items::greatAxe)));
    crypt.event("Hall chest", {11, 14}, chest(receive(Items::ring), Direction::West));
    crypt.event("Last chest", {9, 8}, chest(receive(Items::elixir), Direction::West));
    // Stands in the antechamber, so the party can save between the puzzle and the dragon.
    crypt.event("Save crystal", {5, 8}, saveCrystal());
    addDragon(project, crypt);
    addBattleEvents(project);
}

} // namespace Tavek::Sample
