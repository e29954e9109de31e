/*
 * Plays variable, switch and text commands on a started map and checks the values they leave
 * behind. The two helpers of the fixture prepare variable 0, play one command on it and read it
 * back, so that variable is scratch space and a test keeps its own values in higher slots. One
 * helper exercises the sources a value can come from, the other the operators that combine it with
 * the current value. The map has to be started before either helper is used, because both work on
 * the running game's state.
 */
#include <set>

#include "../ScriptTest.h"
#include "database/rom/Item.h"

namespace Tavek::Engine {
namespace {

using Source = Command::VarSourceType;
using Operator = Command::OperatorType;

class Variables : public ScriptTest {
protected:
    /// Adding shows that the operator is found after the source's operands; a missing one would assign.
    template <class... Operands>
    int read(Source source, const Operands&... operands) {
        // With a source worth 7 the sum is 1007 and the result 7. If the operator were looked for
        // in the wrong place and the command assigned instead, the result would be 7 - 1000 =
        // -993.
        system().Variables[0] = 1000;
        play({Command(VARIABLE, 0, 0, source, operands..., Operator::ADDING)});
        return variable(0) - 1000;
    }

    // Uses HLVARIABLE where read uses VARIABLE, so the operators are checked through another
    // command with the same layout of operands.
    int apply(int current, Operator operation, int value) {
        system().Variables[0] = current;
        play({Command(HLVARIABLE, 0, 0, Source::CONSTANT, value, operation)});
        return variable(0);
    }
};

TEST_F(Variables, OperatorsWrapAndNeverTrap) {
    using enum Operator;
    // 65536 * 65537 is 2^32 + 65536, of which the low 32 bits leave 65536. Division truncates
    // towards zero and the remainder takes the sign of the dividend, so -7 gives -3 in both rows.
    // Dividing by zero gives 0. INT32_MIN / -1 does not fit an int and is undefined in plain C++,
    // so the command has to treat it apart. An operator outside the enumeration gives 0 and does
    // not keep the 7.
    const std::tuple<int, Operator, int, int> cases[] = {
        {7, ASSIGNMENT, 2, 2},
        {INT32_MAX, ADDING, 1, INT32_MIN},
        {7, SUBTRACTION, 9, -2},
        {65536, MULTIPLICATION, 65537, 65536},
        {-7, DIVISION, 2, -3},
        {7, DIVISION, 0, 0},
        {INT32_MIN, DIVISION, -1, INT32_MIN},
        {-7, SURPLUS, 4, -3},
        {7, SURPLUS, 0, 0},
        {INT32_MIN, SURPLUS, -1, 0},
        {7, Operator{7}, 2, 0},
    };
    startOnMap();
    for (const auto& [current, operation, value, result] : cases)
        EXPECT_EQ(apply(current, operation, value), result) << current << " op" << numberOf(operation) << ' ' << value;
}

TEST_F(Variables, RandomRangesIncludeBothEnds) {
    startOnMap();
    std::set<int> rolled, lowered;
    // With even rolls the chance that fifty of them miss one of three values is about 3 *
    // (2/3)^50, some five in a billion, so the sets can be compared exactly.
    for (int i = 0; i < 50; ++i) {
        rolled.insert(read(Source::RANDOM, 1, 3));
        // The operator adds a roll between -2 and 0 to the 10, hence 8, 9 or 10.
        lowered.insert(apply(10, Operator::RANDOM, -2));
    }
    EXPECT_THAT(rolled, testing::ElementsAre(1, 2, 3));
    EXPECT_THAT(lowered, testing::ElementsAre(8, 9, 10));
    // A range whose ends are reversed gives its first end.
    EXPECT_EQ(read(Source::RANDOM, 9, 2), 9);
    // The range from 0 to INT32_MAX has 2^31 values, one more than an int can count, so a size
    // computed in int would overflow.
    EXPECT_GT(apply(0, Operator::RANDOM, INT32_MAX), 0);
    // Assigned directly, because read would add the 1000 to a value this large and wrap.
    play({Command(VARIABLE, 0, 0, Source::RANDOM, INT32_MAX - 1, INT32_MAX, 0)});
    EXPECT_GE(variable(0), INT32_MAX - 1);
}

TEST_F(Variables, IndirectionReachesLocalsOnlyAsATarget) {
    startOnMap();
    system().Variables[1] = LOCAL + 4;
    system().Variables[2] = 1;
    // The first command takes its target from variable 1 and so writes 42 to local variable 4 of
    // the villager. The second tries the same number as an indirect source.
    play({Command(BTL_VARIABLE, 1, 1, Source::CONSTANT, 42, 0), Command(VARIABLE, 0, 2, Source::VARIABLE_REF, 1, 0)});
    EXPECT_EQ(system().GetVariable(LOCAL + 4, villager.guId), 42);
    EXPECT_EQ(read(Source::VARIABLE, LOCAL + 4), 42);
    // Variable 2 must still hold 1 for this: the reading goes from variable 2 to variable 1 and
    // finds LOCAL + 4 there. Had the second command fetched the 42 from the local, it would lead
    // to variable 42 instead.
    EXPECT_EQ(read(Source::VARIABLE_REF, 2), LOCAL + 4);
}

TEST_F(Variables, SourcesOfTheWorld) {
    const Guid herb = add<Rom::Item>().guId;
    map.setSize(10, 9);
    // Raises the villager's cell to 3 while the player's stays at 1, so the two heights cannot be
    // confused below.
    map.setTerrainHeight(VILLAGER_CELL.x, VILLAGER_CELL.y, 3);
    settings.startX = 2;
    startOnMap();
    live(map).envEffect = Rom::Map::EnvironmentEffectType::SNOW;
    party().SetMoney(250);
    party().AddItem(herb, 7);
    // That is 7508 seconds, which units 4, 5 and 6 split into 2 hours, 5 minutes and 8 seconds.
    // Unit 0 is not one of these and reads 0.
    system().playTime = 2 * 3600 + 5 * 60 + 8;
    villagerChr().setDirection(2, true);
    heroChr().setDirection(3, true);

    EXPECT_EQ(read(Source::ITEM, herb), 7);
    EXPECT_THAT((std::array{read(Source::PLAYTIME, 4), read(Source::PLAYTIME, 5), read(Source::PLAYTIME, 6),
                            read(Source::PLAYTIME, 0)}),
                testing::ElementsAre(2, 5, 8, 0));
    const DateTime now = host().clock().now();
    for (int unit = 0; const int value : {now.year, now.month, now.day, now.dayOfWeek(), now.hour, now.minute})
        EXPECT_EQ(read(Source::RTC, unit++), value);

    using enum Source;
    // The player's column 2 comes from startX above. The battle sources read 0 while no battle has
    // taken place, and so does a source number that does not exist.
    for (const auto& [source, value] : {std::pair{Source::MONEY, 250},
                                        {MAPSIZE_X, 10},
                                        {MAPSIZE_Y, 9},
                                        {MAP_WEATHER, 2},
                                        {POS_EVENT_X, 6},
                                        {POS_EVENT_Y, 6},
                                        {POS_EVENT_HEIGHT, 3},
                                        {POS_EVENT_DIR, 2},
                                        {POS_PLAYER_X, 2},
                                        {POS_PLAYER_Y, 4},
                                        {POS_PLAYER_HEIGHT, 1},
                                        {POS_PLAYER_DIR, 3},
                                        {EVENT_STATUS, 0},
                                        {BATTLE_RESULT, 0},
                                        {BATTLE_SKILL_TARGET, 0},
                                        {Source{99}, 0}})
        EXPECT_EQ(read(source), value) << numberOf(source);

    // Halves are rounded away from zero: -44.5 becomes -45 and 12.5 becomes 13, where rounding to
    // even would give -44 and 12.
    mapScene().xangle = -44.5f;
    mapScene().yangle = 44.49f;
    mapScene().fovy = 12.5f;
    mapScene().dist = 30;
    for (int which = 0; const int value : {-45, 44, 13, 30, 1, 0, 0})
        EXPECT_EQ(read(Source::CAMERA, which++), value);
}

TEST_F(Variables, SourcesOfHeroes) {
    auto& stranger = add<Rom::Hero>("Bo");
    stranger.hp = 77;
    startOnMap();
    GameData::Hero& ada = leader();
    // Nearly every value differs from the others, so a kind that reads the wrong field shows up.
    ada.hitpoint = 10, ada.magicpoint = 7, ada.power = 11, ada.vitality = 12, ada.magic = 13, ada.speed = 14,
    ada.exp = 5;
    ada.equipmentEffect = {.attack = 100, .defense = 200, .evation = 4, .dexterity = 90};
    // Attack and defense include the equipment: 100 + 11 = 111 and 200 + 12 = 212. The kind after
    // the last known one reads 0.
    for (int kind = 0; const int value : {1, 10, 7, 30, 10, 111, 212, 90, 4, 14, 5, 13, 33, 70, 0})
        EXPECT_EQ(read(Source::HERO_STATUS, hero.guId, kind++), value);

    EXPECT_EQ(read(Source::HERO_STATUS, stranger.guId, 3), 77);
    // The hero outside the party was read from his own record, and reading him must not enlist
    // him.
    EXPECT_TRUE(party().others.empty());
    // Places count from 1, so 0 lies before the party and 2 behind its single member; both read 0.
    for (const auto& [place, value] : {std::pair{1, 10}, {0, 0}, {2, 0}})
        EXPECT_EQ(read(Source::BATTLE_STATUS_PARTY, place, 1), value);
    EXPECT_EQ(read(Source::BATTLE_STATUS_MONSTER, 1, 1), 0);
}

TEST_F(Variables, AKeyReadsAsPressedHeldAndReleased) {
    constexpr int DASH = 6;
    startOnMap();
    std::vector<int> values;
    // Each reading follows one setting of the key: 2 when it has just gone down, 1 while it stays
    // down, -1 when it has just been released and 0 after that.
    for (const bool down : {true, true, false, false}) {
        loop().setKey(Key::LeftShift, down);
        values.push_back(read(Source::KEY_INPUT, DASH));
    }
    EXPECT_THAT(values, testing::ElementsAre(2, 1, -1, 0));
}

TEST_F(Variables, SwitchesAndTexts) {
    startOnMap();
    // Action 2 flips a switch: switch 1 goes from off to on, while switch 2 is turned on by action
    // 0 and then flipped off. For texts, mode 0 replaces, 1 puts the text in front, 2 appends it,
    // and the unknown mode 3 changes nothing. Index -1 stands for the name of the hero given last.
    play({Command(SWITCH, 1, 2), Command(SWITCH, 2, 0), Command(SWITCH, 2, 2), Command(SWITCH, 3, 0, 0),
          Command(STRING_VARIABLE, 3, "A", 0), Command(STRING_VARIABLE, 3, "<", 1), Command(STRING_VARIABLE, 3, ">", 2),
          Command(STRING_VARIABLE, 3, "?", 3), Command(STRING_VARIABLE, 256, "?", 0),
          Command(STRING_VARIABLE, -1, "Sir ", 1, hero.guId)});
    EXPECT_THAT(std::span(system().Switches).subspan(1, 3), testing::ElementsAre(true, false, false));
    EXPECT_EQ(system().StrVariables[3], "<A>");
    EXPECT_EQ(party().getHeroName(hero.guId), "Sir Ada");
}

} // namespace
} // namespace Tavek::Engine
