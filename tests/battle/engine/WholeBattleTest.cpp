/*
 * Plays whole battles from the map and back through the running game. The fixture fills the
 * database with skills, items and two monsters, which has to happen before the game starts. From
 * there one helper walks into an encounter and returns its figures, so that runs can be compared,
 * while another presses random keys until the map is back. The tests look for what a battle may
 * leave behind: images, a locked player, a background or a state that never ends.
 */
#include <gmock/gmock.h>

#include "database/resource/BattleBackground.h"
#include "map/scene/MapEngine.h"
#include "platform/gfx/Graphics.h"
#include "platform/gfx/GraphicsCore.h"
#include "support/BattleGame.h"
#include "support/Pictures.h"

namespace Tavek::Testing {
namespace {

using namespace Engine;
using Host::Key;
using Action = Rom::Monster::ActionType;
using Rom::TargetType;

/// Four members with a skill of every reach, against monsters that use the same skills and every other action.
class WholeBattle : public testing::Test, public BattleGame {
protected:
    static constexpr Color SKY{40, 120, 200};

    // The skills must come first, because each new member is given the hero's list as it stands at
    // that moment.
    WholeBattle() {
        options.blindCaptures = true;
        addSkills();
        for (const char* name : {"Bo", "Cy", "Di"})
            addMember(name).skillLearnLevelsList = hero.skillLearnLevelsList;
        feather.expendable->recoveryDown = true;
        bomb.setType(Rom::ItemType::EXPENDABLE_WITH_SKILL);
        // The list can be indexed by target type because addSkills adds one skill per type,
        // counting from 0. Adding a skill to the hero earlier would shift this.
        bomb.expendableWithSkill->skill = hero.skillLearnLevelsList[numberOf(TargetType::ENEMY_ONE)].skill;
        bomb.expendableWithSkill->availableInBattle = true;

        // The imp gets one pattern for each of these actions and the witch one for each skill, so
        // together they use the whole range.
        for (const Action action :
             {Action::CRITICAL, Action::GUARD, Action::CHARGE, Action::ESCAPE, Action::DO_NOTHING})
            imp.actionList.emplace_back().action = action;
        for (const auto& known : hero.skillLearnLevelsList) {
            auto& pattern = witch.actionList.emplace_back();
            pattern.action = Action::SKILL;
            pattern.refByAction = known.skill;
        }
        for (Rom::Monster* foe : {&imp, &witch}) {
            foe->attack = 100;
            foe->speed = 12;
            foe->exp = foe->money = 20;
            foe->dropItemA = potion.guId;
            // An even chance makes the number of potions depend on the dice, which helps to tell
            // one seed from another.
            foe->dropItemAPercent = 50;
        }
    }

    // Varies the settings by index so that they meet in different combinations. Skill 1 is for the
    // fallen and gets the down flag in its friend effect, if it has one; Skill 3 is for the fallen
    // without that flag. The ailments repeat after six, so Skill 7 has sleep like Skill 1.
    void addSkills() {
        using Effect = Rom::Skill::SkillEffect;
        constexpr bool Effect::*ailments[] = {&Effect::poison,    &Effect::sleep,       &Effect::paralysis,
                                              &Effect::confusion, &Effect::fascination, &Effect::down};
        for (int i = 0; i <= numberOf(TargetType::OTHERS_ENEMY_ONE); ++i) {
            auto& skill = addSkill("Skill " + std::to_string(i), TargetType{i});
            skill.option.consumptionMagicpoint = 4;
            skill.option.onlyForDown = i % 2 == 1;
            // Either effect may be missing, depending on the target type, so each is checked
            // before it is filled in.
            if (skill.friendEffect) {
                skill.friendEffect->hitpoint = 5;
                skill.friendEffect->down = i % 3 == 1;
            }
            if (skill.enemyEffect) {
                skill.enemyEffect->hitpoint = 15;
                *skill.enemyEffect.*ailments[i % countOf(ailments)] = true;
            }
        }
    }

    void hauntTheField() {
        Rom::Map::BattleSetting& setting = map.mapBattleSetting;
        setting.encounts = {{1, imp.guId}, {1, witch.guId}};
        // Equal limits of one step make the very next step start a battle.
        setting.encountMinSteps = setting.encountMaxSteps = 1;
        setting.battleBg = addImage<Resource::BattleBackground>("res/battle/sky.png", {960, 540, SKY}).guId;
        // The tests that use this setup play to the end and expect a win, so the attack drops from
        // 100 to 20 and the witch keeps just her first three skills.
        imp.attack = witch.attack = 20;
        witch.actionList.resize(3);
    }

    /// The frames that it took, and the state that it left the party in.
    std::vector<int> walkIntoBattleAndWin() {
        press(Key::RightArrow);
        stepUntil([&] { return mapScene().isBattle; });
        // A braced list is evaluated from left to right, so the battle is played out before the
        // money and the potions are read.
        std::vector<int> record{playOut(), party().GetMoney(), party().GetItemNum(potion.guId)};
        EXPECT_EQ(battle().BattleResult, BattleResultState::Win);
        for (const auto& fighter : party().members)
            record.insert(record.end(), {fighter->hitpoint, fighter->exp});
        return record;
    }

    void mashKeysThroughBattle(Random& player) {
        // Repeating a key raises its share: Return comes up four times in ten, which keeps the
        // menus moving forward, and X once.
        constexpr Key keys[] = {Key::Return,  Key::Return,    Key::Return,    Key::Return,    Key::X,
                                Key::UpArrow, Key::DownArrow, Key::DownArrow, Key::LeftArrow, Key::RightArrow};
        stepUntil(
            [&] {
                // One key at most is held in a frame; setting each of the others to false releases
                // what the previous frame pressed.
                const Key down = keys[player.next(countOf(keys))];
                // A key in the frame that returns to the map would open its menu.
                for (const Key key : keys)
                    loop().setKey(key, key == down && battle().IsPlayingBattleEffect);
                return !mapScene().isBattle;
            },
            50'000);
    }

    // Members are initialised before the constructor body runs, so the body can already change
    // these records.
    Rom::Item &potion = addPotion("Potion", 30), &feather = addPotion("Feather", 0), &bomb = add<Rom::Item>("Bomb");
    Rom::Monster &imp = addMonster("Imp", 30), &witch = addMonster("Witch", 30);
};

TEST_F(WholeBattle, AnEncounterRunsBackToTheMapLeavesNoImagesAndRepeatsWithItsSeed) {
    hauntTheField();
    startOnMap();
    const std::vector<int> first = walkIntoBattleAndWin();
    // The first battle may load images that stay, so the count is taken after it and the second
    // battle must add none.
    const size_t images = Graphics::sInstance->mTextureDictionary.size();
    EXPECT_EQ(mapScene().playerLocked, 0);
    walkIntoBattleAndWin();
    EXPECT_EQ(Graphics::sInstance->mTextureDictionary.size(), images);
    EXPECT_EQ(heroChr().getCell(), (START_CELL + Point{2, 0}));

    // A fresh start with the same seed must repeat the frame count, money, potions, hit points and
    // experience exactly. Another seed must change at least one of them.
    startOnMap();
    EXPECT_EQ(walkIntoBattleAndWin(), first);
    options.seed = 2;
    startOnMap();
    EXPECT_NE(walkIntoBattleAndWin(), first);
}

TEST_F(WholeBattle, TheBackgroundCoversTheMapBetweenTheFadesAndIsNotKeptForTheNextBattle) {
    // Pixels are read from the picture in this test, so the fixture's setting is undone before the
    // game starts.
    options.blindCaptures = false;
    hauntTheField();
    constexpr Point sky{480, 120};
    const auto colorAt = [&] { return picture().at(sky.x, sky.y); };
    encounter({&imp});
    waitFor(BattleState::StartFadeIn);
    EXPECT_THAT(colorAt(), IsColor(Colors::Black));
    waitFor(BattleState::Wait);
    EXPECT_THAT(colorAt(), IsColor(SKY));
    playOut();
    EXPECT_THAT(colorAt(), testing::Not(IsColor(SKY)));

    // With the background removed from the scene's setting, sky colour in the next battle could
    // come only from the previous one.
    mapScene().battleSetting->battleBg = {};
    fight({&imp});
    EXPECT_THAT(colorAt(), testing::Not(IsColor(SKY)));
}

class RandomKeys : public WholeBattle, public testing::WithParamInterface<int> {};

TEST_P(RandomKeys, EveryBattleEnds) {
    constexpr int BATTLES = 5;
    const int seed = GetParam();
    options.seed = seed;
    // Even seeds play the MODERN battle type, odd ones the type already set.
    if (seed % 2 == 0)
        settings.battleType = Rom::GameSettings::BattleType::MODERN;
    startOnMap();
    // Seeds 1 and 2 cover both battle types at 60 frames a second. The others take steps four
    // times as long, so their battles need fewer frames.
    host().clock().setFrameStep(seed <= 2 ? 1.0f / 60 : 1.0f / 15);

    // The keys come from a generator of their own, so drawing them does not use up the rolls of
    // the game.
    Random player(seed);
    for (int i = 0; i < BATTLES; ++i) {
        SCOPED_TRACE(i);
        for (const auto& fighter : party().members) {
            fighter->hitpoint = player.next(1, 100);
            fighter->magicpoint = fighter->maxMagicpoint;
            fighter->consistency();
        }
        // Setting the count instead of adding to it gives each battle the same supply, whatever
        // the last one used or dropped.
        for (const Rom::Item* item : {&potion, &feather, &bomb})
            party().SetItemNum(item->guId, 2);
        Monsters foes(player.next(1, 8));
        std::ranges::generate(foes, [&] { return player.next(2) == 0 ? &imp : &witch; });

        encounter(foes, i % 4 == 0, false);
        ASSERT_NO_THROW(mashKeysThroughBattle(player)) << "in state " << numberOf(battle().battleState);
        EXPECT_EQ(mapScene().playerLocked, 0);
    }
}

// The end of the range is excluded, so the seeds run from 1 to 8, four for each battle type.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomKeys, testing::Range(1, 9));

} // namespace
} // namespace Tavek::Testing
