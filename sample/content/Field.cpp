/*
 * Builds the outdoor map between the village and the crypt from two tables: a legend that turns a
 * symbol into ground and props, and a plan that draws the land row by row. addField creates the
 * map record, sets its light, weather, sound and encounters directly, then hands it to a
 * MapBuilder, which lays out the plan and takes the exits, signs and chests. Encounter rectangles
 * and most event positions are plain cell numbers counted from the plan's top left corner, so
 * adding or removing a row or column means moving them too.
 */
#include "sample/art/Palette.h"
#include "sample/content/Scenes.h"

namespace Tavek::Sample {

using namespace Line;
using namespace Voices;
using enum Mood;

namespace {

// Each entry gives a symbol, its ground chip and, where needed, a prop; only the slope has a
// fourth value, with an empty prop before it. A new symbol in the plan needs an entry here. The
// digits after the space in a plan row are no symbols: they form a second grid of the same 33
// columns.
const std::vector<Tile> legend{
    {'~', Chips::water},
    {'%', Chips::swamp},
    {'.', Chips::grass},
    {',', Chips::meadow},
    {'_', Chips::forest},
    {':', Chips::path},
    {'s', Chips::sand},
    {'H', Chips::water, Props::bridge},
    {'P', Chips::forest, Props::pineTree},
    {'D', Chips::forest, Props::deadTree},
    {'t', Chips::forest, Props::tombstone},
    {'L', Chips::forest, Props::brazier},
    {'R', Chips::forest, Props::reeds},
    {'T', Chips::grass, Props::oak},
    {'b', Chips::grass, Props::bush},
    {'*', Chips::meadow, Props::flowers},
    {'f', Chips::grass, Props::fence},
    {'o', Chips::grass, Props::boulder},
    {'/', Chips::grass, {}, Chips::grassSlope},
};

// clang-format off
const std::vector<std::string_view> plan{
    "PPPPPPPPPPPPDPPPPPPPPDPPPPPPPPPPP 222222222222222222222222222222222",
    "PPPPDP_P__D__t_____t__PD_P_DPPPPP 222222222222222222222222222222222",
    "PPD__%%%____t_______t___%%%__DPPP 222222222222222222222222222222222",
    "PP__%%%%%_D_____________%%%%%__PP 222222222222222222222222222222222",
    "PP_%%___%%___t_____t_D_%%R%%%%_PP 222222222222222222222222222222222",
    "PD_%%___%%_R__L_:_L____%%%%%R__DP 222222222222222222222222222222222",
    "PP_%%%%%%%______:_______%%%___PPP 222222222222222222222222222222222",
    "PP__%%%%%R_%%%__::::::_D___D___PP 222222222222222222222222222222222",
    "PPD__R%%__%%%%%R_%%%_:____%%%__PP 222222222222222222222222222222222",
    "PP_______D%%%%%%%%%%R:_R_%%%%%_DP 222222222222222222222222222222222",
    "PPP_D______R%%%%%%%__:___%%%%__PP 222222222222222222222222222222222",
    "PP____%%%_____R_D____:_D__R___PPP 222222222222222222222222222222222",
    "PPD__%%%%%__::::::::::______D__PP 222222222222222222222222222222222",
    "PP____R%%___:___D____t_________PP 222222222222222222222222222222222",
    "PPP_D_____P_:_R____P_____P__D_PPP 222222222222222222222222222222222",
    "~~~~~~~~~~~~H~~~~~~~~~~~~~~~~~~~~ 111111111111111111111111111111111",
    "PP.R..T...R.:..R...T...sssssssoPP 222222222222222222222222222222222",
    "PT....,.....:........,..sssssssPP 222222222222222222222222222222222",
    "PP.ooo...*..:...........,sssss.TP 223333332222222222222222222222222",
    "PP.....T....:::::::::..T.......PP 223333332222222222222222222222222",
    "PT..........*.,.....:.....,..T.PP 223333332222222222222222222222222",
    "PP....../.......T...:..*.......PP 223333332222222222222222222222222",
    "PP.,.......,..b.....:....b.....TP 223333332222222222222222222222222",
    "PPT.............:::::..,....T..PP 222222222222222222222222222222222",
    "PP...b..T..*....:..*...........PP 222222222222222222222222222222222",
    "PPP.......,.....:.....T...,...PPP 222222222222222222222222222222222",
    "PPPT..T.......*.:.,.......T..TPPP 222222222222222222222222222222222",
    "PPPPPT..TP.T..ff:ff..T.P.TPPPPPPP 222222222222222222222222222222222",
    "PPPPPPPPPPPPPPPb:bPPPPPPPPPPPPPPP 222222222222222222222222222222222",
    "PPPPPPPPPPPPPPPPbPPPPPPPPPPPPPPPP 222222222222222222222222222222222",
};
// clang-format on

constexpr Rectangle meadows{0, 16, 33, 14}, marsh{0, 7, 33, 8};

// The rectangles span the full 33 columns. The marsh covers rows 7 to 14 (7 + 8 - 1) and the
// meadows rows 16 to 29, so the river in row 15 and the ground before the crypt in rows 0 to 6 get
// no monsters here. The two don't overlap, so no cell has two sets of monsters.
void addEncounters(Project& project, Rom::Map& map) {
    using namespace Monsters;
    // Adds one area to the map. The reference from emplace_back is used only within the same call,
    // because adding the next area may move the earlier ones.
    const auto area = [&](Rectangle cells, Battlefield battlefield, std::vector<Rom::Map::Encount> monsters) {
        Rom::Map::AreaBattleSetting& setting = map.areaBattleSettings.emplace_back();
        setting.areaRect = cells;
        setting.encountMinSteps = 11;
        setting.encountMaxSteps = 17;
        setting.encounts = std::move(monsters);
        setting.battleBg = backgroundOf(project, battlefield);
    };
    area(meadows, Battlefield::Plains, {{10, slime}, {6, bat}, {4, crab}, {4, wolf}});
    area(marsh, Battlefield::Marsh, {{10, toadstool}, {6, ghost}, {4, bat}});
    // Set apart from the areas, as each of those carries a background of its own.
    map.mapBattleSetting.battleBg = backgroundOf(project, Battlefield::Plains);
}

void addRoad(MapBuilder& field) {
    // The exit lies one cell south of the arrival cell, so a party set down there doesn't already
    // stand on the way out.
    field.event("To the village", Arrivals::fieldSouth + Point{0, 1},
                exitTo(Maps::village, Arrivals::villageGate, Direction::South));
    field.event("Arrival", {0, 0},
                onArrival(talk({
                    bram("Mistmoor. The road runs north to a bridge, then through the marsh to the crypt."),
                    mira("And if anything jumps out at us, I have a Fire spell that needs the practice.", Glad),
                })));
    field.event("Meadow sign", {15, 23}, sign("North: the bridge, and the old crypt\nSouth: Gullhaven"));
    // The names of the cure are plain text here, not looked up from the skill and the item, so
    // renaming either means editing this sign.
    field.event("Marsh sign", {13, 16},
                sign("Beware of the " + marked("purple bog") +
                     ". It poisons all who wade in.\n"
                     "Suzu's " +
                     marked("Purify") + " or a " + marked("Remedy") + " will cure it."));
    field.event("Save crystal", {18, 6}, saveCrystal());
    // The building is placed three cells north of the arrival cell and its exit one cell north,
    // both measured from cryptDoor, so they move together when that changes.
    field.place(Props::crypt, Arrivals::cryptDoor - Point{0, 3});
    field.event("To the crypt", Arrivals::cryptDoor - Point{0, 1},
                exitTo(Maps::crypt, Arrivals::cryptEntrance, Direction::North));
}

void addTreasure(MapBuilder& field) {
    field.event("Roadside chest", {22, 20}, chest(receive(Items::bomb, 2)));
    // Stands on the block of 3s in the plan's digits, columns 2 to 7 of rows 18 to 22. The slope
    // symbol at column 8, row 21 adjoins that block.
    field.event("Hilltop chest", {4, 20}, chest(receive(Items::kiteShield)));
    field.event("Shore chest", {28, 17}, chest(receive(Items::pearl)));
    field.event("Marsh chest", {23, 12}, chest(receive(Items::scroll)));
    // The cell is in a dry pocket, columns 5 to 7 of rows 4 and 5, with swamp on every side.
    // Changing those swamp cells would open a dry way to the chest.
    field.event("Bog chest", {6, 4}, chest(receive(Items::amulet)));
}

} // namespace

void addField(Project& project) {
    auto& map = add<Rom::Map>(project, Maps::field);
    setAtmosphere(map, {.sun = rgb(0x908878),
                        .ambient = rgb(0x9898B0),
                        .fog = faded(Palette::steel, 0.3),
                        .sky = Skies::duskSky,
                        .weather = Rom::Map::EnvironmentEffectType::RAIN});
    map.outsideType = Rom::Map::OutsideType::REPEAT;
    map.mapBgm = Music::field;
    // Goes with the RAIN weather set above; the two are separate settings and have to be changed
    // together.
    map.mapBgs = Ambience::rain;
    addEncounters(project, map);

    MapBuilder field(project.catalog(), map);
    field.layOut(legend, plan);
    addRoad(field);
    addTreasure(field);
}

} // namespace Tavek::Sample
