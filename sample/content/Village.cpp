/*
 * Builds the village map: its land from a drawn plan, its buildings as props, and its people and
 * scenes as events. addVillage() sets the map's look and sound, then wraps it in a MapBuilder that
 * the helpers add to in turn. Switches carry the story from one event to another: opening() turns
 * on lanternStolen, the elder's quest turns on questGiven, and lanternTaken brings in the
 * villagers' cheers and ending(). Plain names such as suzu are voices here, while the hero records
 * are written with Heroes::.
 */
#include "sample/art/Palette.h"
#include "sample/content/Scenes.h"

namespace Tavek::Sample {

using namespace Line;
using namespace Voices;
using enum Mood;

namespace {

// Each entry gives a letter its ground, then an optional prop, then an optional stair or slope; {}
// leaves out the prop. A row of the plan holds 31 letters, a space and 31 height digits for the
// same cells, so both halves must be edited together. Cells are {column, row}, counted from 0. At
// {15, 8} the letter '^' has height 2 and the cell north of it height 3, so the stairs climb one
// step.
const std::vector<Tile> legend{
    {'~', Chips::water},
    {'.', Chips::grass},
    {',', Chips::meadow},
    {':', Chips::path},
    {'#', Chips::cobbles},
    {'s', Chips::sand},
    {'r', Chips::rock},
    {'=', Chips::planks},
    {'H', Chips::water, Props::bridge},
    {'P', Chips::forest, Props::pineTree},
    {'T', Chips::grass, Props::oak},
    {'B', Chips::meadow, Props::blossomTree},
    {'b', Chips::grass, Props::bush},
    {'*', Chips::meadow, Props::flowers},
    {'R', Chips::grass, Props::reeds},
    {'f', Chips::grass, Props::fence},
    {'L', Chips::grass, Props::lampPost},
    {'o', Chips::sand, Props::boulder},
    {'k', Chips::sand, Props::barrel},
    {'c', Chips::sand, Props::crate},
    {'^', Chips::path, {}, Chips::stoneStairs},
    {'W', Chips::sand, {}, Chips::woodenStairs},
    {'/', Chips::grass, {}, Chips::grassSlope},
    {'p', Chips::path, {}, Chips::pathSlope},
};

// clang-format off
const std::vector<std::string_view> plan{
    "~~~PPPPPPPPPPPP:PPPPPPPPP~~~~~~ 1113333333333333333333333111111",
    "~~PPP.P.PTPPPP.:.PPPP.PPPP~~~~~ 1133333333333333333333333311111",
    "~PP.......,...L:L.......PP~~~~~ 1333333333333333333333333311111",
    "~P........///..:........TP~~~~~ 1333333333333333333333333311111",
    "~P......,./B/..:.......,.P~~~~~ 1333333333343333333333333311111",
    "~P.*......///..:.*.......T~~~~~ 1333333333333333333333333311111",
    "~T...::::::::::::::::.*.b.~~~~~ 1333333333333333333333333311111",
    "~~.fffff.,..*..:...fff.ff.~~~~~ 1133333333333333333333333311111",
    "~~~.b..T..,...b^b..*...T..~~~~~ 1112222222222222222222222211111",
    "~~~~R.*........:......,..R~~~~~ 1111222222222222222222222211111",
    "~~~~~~~~~~~~~~~H~~~~~~~~~~~~~~~ 1111111111111111111111111111111",
    "~~~TR....,..*.b:b.*......RT~~~~ 1112222222222222222222222221111",
    "~~T............:...........~~~~ 1122222222222222222222222221111",
    "~~.........L#######L......b~~~~ 1122222222222222222222222221111",
    "~~b.........#######.....k..~~~~ 1122222222222222222222222221111",
    "~~..k.......#######......rrrrr~ 1122222222222222222222222333331",
    "~~.*::::::::#######::::..rrrrr~ 1122222222222222222222222333331",
    "~~........*.#######.*.:..rrrrr~ 1122222222222222222222222333331",
    "~~.....///..#######...:..rrrrr~ 1122222111222222222222222333331",
    "~~....././..#######...:..rrrrr~ 1122222111222222222222222333331",
    "~~T....///.L#######L..::p:::*o~ 1122222111222222222222222333331",
    "~~~.*,....*...f:f.,.T....,..b~~ 1112222222222222222222222333311",
    "~~~ssssssssssssWsscssskssso~~~~ 1111111111111111111111111111111",
    "~~~~sosssssssssssssssssss~~~~~~ 1111111111111111111111111111111",
    "~~~~~~~sssss~~===~~sss~~~~~~~~~ 1111111111111111111111111111111",
    "~~~~~~~~~~~~~~===~~~~~~~~~~~~~~ 1111111111111111111111111111111",
    "~~~~~~~~~~~~~~===~~~~~~~~~~~~~~ 1111111111111111111111111111111",
    "~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~ 1111111111111111111111111111111",
};
// clang-format on

constexpr Point lighthouseCell{27, 17};
// The middle of lighthouseCell, 27 + 0.5 and 17 + 0.5, with the height between them. It has to
// move with the tower.
constexpr Vector3 lampRoom{27.5f, 6.5f, 17.5f};
constexpr Shot fromTheSea{-8, 25, 20, 15};
// showChart() uses slot 1, so the chart and a scene's picture do not replace each other.
constexpr int pictureSlot = 0;

// The screen goes black and the camera moves in no time, so the jump is over before nightfall
// fades in. The lit tower is swapped for the dark one under the same ink tint. lanternStolen is
// turned on at the end because it takes the Lighthouse event off its AUTO page, which would
// otherwise play again.
Lines opening() {
    constexpr Color nightfall = faded(Palette::night, 0.55);
    return {
        tint(Palette::ink, 0),
        music({}),
        watch({15.5f, 3, 15.5f}, {-22, -30, 20, 22}, 0),
        tint(nightfall, 1000),
        caption("For a hundred years, the lantern of Gullhaven\nhas brought every boat safely home."),
        watch(lampRoom, fromTheSea, 2500),
        wait(30),
        sound(Sounds::roar),
        shake(800),
        effect(Effects::breath),
        tint(Palette::ink, 300),
        changeLook(Props::lighthouse),
        showPicture(pictureSlot, Pictures::theft),
        tint(Colors::Transparent, 500),
        say("Until one night the dragon " + marked("Cinderwing") +
            "\ntore it from the tower, and flew off into the north."),
        hidePicture(pictureSlot),
        music(Music::village),
        watchHero(walkingShot, 1500),
        effect(Effects::surprise, Command::EffectTarget::HERO),
        talk({
            rowan("The lantern! And the whole fleet comes home tonight...", Sad),
            mira("Then we fetch it back before dark. I have always wanted to meet a dragon.", Glad),
            mira("The " + marked("elder") + " will know where it went. He is right there, by the fountain."),
        }),
        walkInRow(),
        welcome(Heroes::mira),
        say(marked("Arrow keys") + " walk, and " + marked("Shift") + " runs.\n" + marked("Enter") +
            " talks and confirms.\n" + marked("X") + " opens the menu and goes back."),
        switchOn(Switches::lanternStolen),
    };
}

// The amount of -1 takes the lantern out of the bag before the tower gets its lit look. No switch
// is needed to keep the scene from repeating, because it finishes by returning to the title.
Lines ending() {
    constexpr Color dusk = faded(Palette::night, 0.45);
    return {
        talk({rowan("One hundred and twelve steps. I have never been so glad to climb them.", Glad)}),
        music({}),
        tint(dusk, 1000),
        watch(lampRoom, fromTheSea, 2000),
        giveItem(Items::lantern, -1),
        sound(Sounds::chime),
        flash(600),
        changeLook(Props::litLighthouse),
        switchOn(Switches::lanternLit),
        tint(dusk, 300),
        music(Music::ending),
        watch(lampRoom, {-14, -40, 20, 20}, 3500),
        talk({
            suzu("Look, out on the water. Sails! Every one of them.", Glad),
            bram("Thirty years at that gate, and I nearly missed this.", Glad),
            mira("I told the dragon it may visit on Sundays,\nto look at the light.", Glad),
            rowan("You told it \\iwhat\\i?", Sad),
        }),
        showPicture(pictureSlot, Pictures::ending),
        tint(Colors::Transparent, 600),
        wait(90),
        credits("\\z[150]The Harbour Lantern\\z\n \nThe boats came home that night,\nand every night after.\n \n"
                "\\H[Rowan], keeper of the light\nMira, friend of dragons\nBram, who left his gate\n"
                "Suzu, who stayed\n \nThank you for playing."),
        caption("\\z[150]The End"),
        fadeOut(1000),
        returnToTitle(),
    };
}

void addLighthouse(MapBuilder& village) {
    // The first page has no condition and starts by itself, so the tower begins lit and opening()
    // runs. With both switches on, the two later pages both match and the last one wins, so
    // ending() must stay at the end of the list.
    village.event("Lighthouse", lighthouseCell,
                  {
                      {.look = Props::litLighthouse, .trigger = Trigger::AUTO, .script = opening()},
                      {.when = {isOn(Switches::lanternStolen)},
                       .look = Props::lighthouse,
                       .script = say("The lamp room is dark and cold.")},
                      {.when = {isOn(Switches::lanternTaken)}, .look = Props::lighthouse, .script = ending()},
                  });
    // Point{0, 2} puts this at {27, 19}, south of the tower, so turning north makes the hero face
    // it. Until lanternTaken is on, no page applies and stepping here does nothing. call() then
    // reaches the tower's ending() page; the string has to match the event name above.
    village.event("Lighthouse door", lighthouseCell + Point{0, 2},
                  {
                      {.when = {isOn(Switches::lanternTaken)},
                       .look = Particles::sparkle,
                       .passable = true,
                       .trigger = Trigger::HIT,
                       .script = {turnHero(Direction::North), call(village.idOf("Lighthouse"))}},
                  });
}

void addElder(MapBuilder& village) {
    // askName() runs before the lines that use \H[Rowan], so the elder already speaks the new
    // name. giveMoney(150) and the "150 G" message are written separately and must be changed
    // together. questGiven comes last and moves both the elder and Suzu to their next pages.
    const Lines quest{
        talk({elder("So the keeper's apprentice volunteers! Remind an old man: what is your name?")}),
        askName(Heroes::rowan),
        showChart({
            says("Elder Osric", "The beast nests in the " + marked("old crypt") + ", beyond Mistmoor."),
            says("Elder Osric", "Cross the bridge, leave by the " + marked("north gate") + ",\nand keep to the road."),
        }),
        talk({
            elder("Take my chart, \\H[Rowan], and this purse. Visit the " + marked("shop") + " before you go.", Glad),
            rowan("The lantern will burn tonight. I promise.", Glad),
        }),
        receive(Items::chart),
        sound(Sounds::buy),
        giveMoney(150),
        say("Received: " + marked("150 G")),
        switchOn(Switches::questGiven),
    };
    village.event(
        "Elder", {15, 17},
        {
            {.look = Models::elder, .script = quest},
            {.when = {isOn(Switches::questGiven)},
             .look = Models::elder,
             .script = talk({elder("North, over the bridge. If you lose your way, use the " + marked("chart") +
                                   " in your bag.")})},
            {.when = {isOn(Switches::lanternTaken)},
             .look = Models::elder,
             .motion = "happy",
             .script =
                 talk({elder("You have it! To the " + marked("lighthouse") + ", east of the square. Hurry!", Glad)})},
        });
}

/// They stand on the only way out, so nobody sets off without them.
void addCompanions(MapBuilder& village) {
    // She stands at the south end of the bridge at {15, 10}, the one gap in a row of water. Until
    // questGiven is on she only sends the party to the elder, so the quest comes first. Once she
    // has joined, the last page, with no look and no script, leaves the cell free.
    village.event(
        "Suzu", {15, 11},
        {
            {.look = Models::suzu,
             .script = talk({suzu("The " + marked("elder") + " is asking for you. He is south of the fountain.")})},
            {.when = {isOn(Switches::questGiven)},
             .look = Models::suzu,
             .script =
                 {talk({
                      suzu("\\r[灯火,ともしび]は、きっと\\r[戻,もど]ります。"),
                      suzu("It means: the light will surely return. It once saved my ship, so let me be your healer.",
                           Glad),
                      rowan("Gladly, Suzu.", Glad),
                  }),
                  welcome(Heroes::suzu)}},
            {.when = {hasJoined(Heroes::suzu)}},
        });
    // Needs no quest check, since the way here leads past Suzu. His "three children" counts on
    // that: Rowan, Mira from opening(), and Suzu.
    village.event("Bram", Arrivals::villageGate,
                  {
                      {.look = Models::bram,
                       .script = {talk({
                                      bram("Halt! Three children against a dragon?\nNot through my gate.", Angry),
                                      rowan("There are boats out there, Bram. We have to try.", Angry),
                                      bram("...Three children and one old soldier, then. Stay behind me.", Glad),
                                  }),
                                  welcome(Heroes::bram)}},
                      {.when = {hasJoined(Heroes::bram)}},
                  });
}

void addTrades(MapBuilder& village) {
    using namespace Items;
    // Two scripts follow the goods: the first is for a party that has bought something, the second
    // for one that leaves without buying.
    village.event(
        "Merchant", {21, 15},
        {{
            .look = Models::merchant,
            .script = {talk({merchant("Dragon trouble? I have just the thing.\nSeveral just the things.", Glad)}),
                       shop({herb, potion, ether, remedy, feather, bomb, bell, flameSword, dreamWand, roundShield,
                             helmet, hat, mail, robe, boots},
                            talk({merchant(
                                "New gear does nothing in the bag. " + marked("Equip") + " it from the menu!", Glad)}),
                            talk({merchant("Only looking? The dragon won't be.", Sad)}))},
        }});
    // A night costs 10. The first script follows a stay, the second a refusal. No switch guards
    // the loaf, so a further paid night brings another.
    village.event(
        "Innkeeper", {8, 15},
        {{
            .look = Models::innkeeper,
            .script = {talk({innkeeper("A soft bed mends everything. Will you rest?", Glad)}),
                       inn(10, {talk({innkeeper("There, good as new. Take this for the road.", Glad)}), receive(bread)},
                           talk({innkeeper("Mind how you go, dears.")}))},
        }});
    village.event("Save crystal", {12, 18}, saveCrystal());
}

void addVillagers(MapBuilder& village) {
    // Makes the two pages of a talking villager: worry until the lantern is taken, then cheer. The
    // name serves both as the event's name and as the heading of the speech.
    const auto villager = [&](std::string_view name, Point cell, const Asset& look, int roam, const std::string& worry,
                              std::string_view cheer) {
        village.event(
            name, cell,
            {
                {.look = look, .roam = roam, .script = says(name, worry)},
                {.when = {isOn(Switches::lanternTaken)}, .look = look, .roam = roam, .script = says(name, cheer)},
            });
    };
    villager("Girl", {21, 18}, Sprites::girl, 1,
             "The " + marked("blue crystal") + " in the square heals you, and remembers your journey.",
             "Papa's boat will find us now!");
    villager("Boy", {8, 22}, Sprites::boy, 2,
             "Turn the view with " + marked("Q") + " and " + marked("E") + ", or press " + marked("B") +
                 " to see it with your own eyes!",
             "Was it big? Did it have teeth? How many?");
    villager("Granny", {6, 19}, Sprites::granny, 0,
             "Fire won't bother a dragon, dear.\nIt's the " + marked("cold") + " they can't abide.",
             "I knew you would. I have baked already.");
    villager("Farmer", {6, 6}, Sprites::farmer, 2,
             "The " + marked("purple bog") + " on the moor is poison. Keep to the road, or carry a Remedy.",
             "And not a scorch mark on you!");
    villager("Fisher", {15, 26}, Models::fisher, 0,
             "Twelve boats are out. Without the light, they will never clear the reef.",
             "Quick, up to the lighthouse! The sun is going down.");
    villager("Guard", {19, 6}, Models::guard, 1,
             "Hurt in a fight? " + marked("Guard") + ", use a Herb, or just flee.\nNobody is watching.",
             "Bram left his gate? I shall never hear the end of it.");
    // Built without villager(), because one page is enough: the cat says the same before and
    // after.
    village.event("Cat", {11, 16},
                  {{.look = Sprites::cat, .roam = 1, .script = {sound(Sounds::meow), says("Cat", "Mrrp.")}}});
}

// The lighthouse is not placed here, because its look changes with the story and so belongs to an
// event.
void addScenery(MapBuilder& village) {
    village.place(Props::gateway, {15, 1});
    village.place(Props::windmill, {5, 4});
    village.place(Props::blueCottage, {20, 4});
    village.place(Props::inn, {7, 13});
    village.place(Props::shop, {22, 13});
    village.place(Props::cottage, {4, 18});
    // opening() first aims its camera at {15.5, 3, 15.5}, above the middle of this cell, and Mira
    // and Suzu give directions by the fountain. Moving it means changing them too.
    village.place(Props::fountain, {15, 15});
    village.place(Props::well, {18, 3});
    village.place(Props::stall, {20, 22});
    village.place(Props::boat, {17, 25});
    village.place(Props::boat, {12, 26}, 1);
    // Lies in a hollow: this cell and the slopes around it have height 1, the ground outside them
    // height 2.
    village.event("Campfire", {8, 19}, {{.look = Particles::campfire, .script = say("The embers are still warm.")}});
    // The directions follow the cells: the inn at {7, 13} is west of here, the shop at {22, 13}
    // and the lighthouse at {27, 17} are east.
    village.event("Signpost", {17, 12},
                  sign("North: the gate, and Mistmoor\nWest: the inn     East: the shop and the lighthouse"));
    village.event("Beach chest", {23, 23}, chest(receive(Items::seed)));
    village.event("Mill chest", {8, 2}, chest(receive(Items::potion, 2)));
}

} // namespace

void addVillage(Project& project) {
    auto& map = add<Rom::Map>(project, Maps::village);
    // A sky is given, so the background is the sky model and not the fog's colour. The weather
    // keeps its default, NONE.
    setAtmosphere(
        map, {.sun = rgb(0xB4A890), .ambient = rgb(0xA0A0AC), .fog = faded(Palette::ice, 0), .sky = Skies::daySky});
    // Beyond the edge of the plan the map goes on as water, which joins the sea drawn along its
    // borders.
    map.outsideType = Rom::Map::OutsideType::MAPCHIP;
    map.bgChip = Chips::water;
    map.mapBgm = Music::village;
    map.mapBgs = Ambience::waves;

    MapBuilder village(project.catalog(), map);
    village.layOut(legend, plan);
    addScenery(village);
    addLighthouse(village);
    addElder(village);
    addCompanions(village);
    addTrades(village);
    addVillagers(village);
    // This is the only path cell in row 0, with forest or water on the rest. The party comes out
    // at {16, 27} on the moor, still facing north.
    village.event("To the moor", {15, 0}, exitTo(Maps::field, Arrivals::fieldSouth, Direction::North));
}

} // namespace Tavek::Sample
