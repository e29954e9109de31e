/*
 * Checks the game settings record, a long run of fields in a fixed order to which later sections
 * were added at the end. SettingsBytes writes that order section by section: newGame, the switch
 * and variable names written by the test itself, throughBattleType, throughLoadingText and colors.
 * Stopping after a section gives an older payload, whose remaining fields must fall back to
 * defaults. Guids and glossary texts are numbered as they are written, so a field read out of turn
 * shows up as a wrong number. The remaining tests load single parts or compare cameras.
 */
#include "database/rom/GameSettings.h"

#include <gtest/gtest.h>

#include "support/RecordBytes.h"

namespace Tavek::Common::Rom {
namespace {

using namespace Testing;
using Ints = std::vector<int>;
using Texts = std::vector<std::string>;

using G = Glossary;
using Title = GameSettings::TitleScreen;

ByteBuilder floats(std::initializer_list<float> values) {
    ByteBuilder b;
    for (const float value : values)
        b.f32(value);
    return b;
}

// The order is x, y and z angle, distance, field of view, x, y and height. Only the first value
// varies, so it tells one camera from another.
ByteBuilder orbit(float xAngle) {
    return floats({xAngle, 2, 3, 4, 5, 6, 7, 8});
}

// Stops just before the splash image, the last field of the title screen, so that callers can add
// it, leave it out or store it empty.
ByteBuilder titleUpToCursor() {
    ByteBuilder b;
    b.ints({32, 2, 1}).id(61).text("").text("#FF8000").ints({1, 2, 3}).id(62).id(63).id(64).id(65);
    return b.text("New").text("Continue").text("Options").ints({3, 512}).text("#0102FE").ints({1, 2}).id(66);
}

/// A settings payload, in the sections after which older ones end. Each glossary text is a number of its own.
struct SettingsBytes : ByteBuilder {
    // Remembers which member each text was written for. The position in this list is also the text
    // itself, so a test can check all of them in one loop.
    std::vector<std::string G::*> glossaryOrder;

    SettingsBytes() : ByteBuilder(recordHead("Quest")) {}

    // Writes the list's current size as the text: the first field gets "0", the next "1", and so
    // on across calls. Fields must be listed in stored order.
    SettingsBytes& texts(std::initializer_list<std::string G::*> fields) {
        for (const auto field : fields) {
            text(std::to_string(glossaryOrder.size()));
            glossaryOrder.push_back(field);
        }
        return *this;
    }

    // Both ends are included, so guids(5, 10) writes six Guids.
    void guids(int first, int last) {
        for (int number = first; number <= last; ++number)
            guid(testGuid(number));
    }

    // Two party members, then one item, Guid 3, held 4 times, then money 500, start position 6, 7
    // and start map 4.
    void newGame() { i32(2).id(1).id(2).i32(1).id(3).i32(4).ints({500, 6, 7}).id(4); }

    // Expects newGame and the two name lists to be written already. The parameters let a test
    // store more attribute names than there are places for, or a repeated DLC.
    void throughBattleType(int attributeCount = 13, const Ints& dlcs = {24, 25}) {
        guids(5, 10);
        texts({&G::moneyName, &G::innOK, &G::innCancel, &G::notEnoughMoney, &G::buy, &G::sell, &G::shopCancel,
               &G::tradeComplete, &G::sellComplete});
        i32(attributeCount);
        for (int i = 0; i < attributeCount; ++i)
            text("attr" + std::to_string(i));
        guids(11, 11);
        texts({&G::battle_result,
               &G::saved,
               &G::askOverwrite,
               &G::askExitGame,
               &G::decide,
               &G::moveCursor,
               &G::changeCharacter,
               &G::changeSetting,
               &G::close,
               &G::dexterity,
               &G::skillCostStr,
               &G::noItem,
               &G::expendableItem,
               &G::weapon,
               &G::attackPower,
               &G::armor,
               &G::defense,
               &G::shield,
               &G::evasion,
               &G::head,
               &G::accessory,
               &G::holdNum,
               &G::item,
               &G::skill,
               &G::equipment,
               &G::status,
               &G::save,
               &G::exit,
               &G::use,
               &G::throwaway,
               &G::level,
               &G::hp,
               &G::mp,
               &G::ailments,
               &G::normal,
               &G::poison,
               &G::dead,
               &G::skillUser,
               &G::noSkill,
               &G::equipTarget,
               &G::removeItem,
               &G::nothing,
               &G::showStatus,
               &G::power,
               &G::vitarity,
               &G::magic,
               &G::speed,
               &G::exp,
               &G::nextLevel,
               &G::gameover});
        guids(12, 12);
        texts({&G::battle_attacktarget, &G::battle_target,   &G::battle_wait,    &G::battle_sleep,
               &G::battle_paralysis,    &G::battle_critical, &G::battle_guard,   &G::battle_charge,
               &G::battle_attack,       &G::battle_skill,    &G::battle_item,    &G::battle_start,
               &G::battle_win,          &G::battle_lose,     &G::battle_escape,  &G::battle_get_money,
               &G::battle_get_item,     &G::battle_get_exp,  &G::battle_levelup, &G::battle_escape_command,
               &G::battle_cancel,       &G::battle_miss,     &G::battle_back});
        guids(13, 22);
        // The title screen is a chunk of its own, here with its splash image 67.
        chunk(titleUpToCursor().id(67));
        texts({&G::yes, &G::no}).text("About");
        texts({&G::message_moment, &G::message_fast, &G::message_normal, &G::message_slow, &G::config_memory,
               &G::config_not_memory, &G::bgm, &G::se, &G::message_speed, &G::cursor_position, &G::restore_defaults,
               &G::config, &G::elementAttackPower});
        i32(std::ssize(dlcs));
        for (const int dlc : dlcs)
            guid(testGuid(dlc));
        texts({&G::money, &G::playTime}).text("The Sequel");
        texts({&G::battle_result_continue, &G::battle_poison, &G::battle_confusion, &G::battle_fascination,
               &G::battle_enemy_escape, &G::battle_recover_confusion, &G::battle_recover_dead,
               &G::battle_recover_fascination, &G::battle_recover_paralysis, &G::battle_recover_poison,
               &G::battle_recover_sleep, &G::battle_escape_failed, &G::battle_lv, &G::battle_exp});
        guids(26, 28);
        text("Serif");
        texts({&G::saveData}).chunk(orbit(1)).chunk(floats({45, 1.5f}));
        i32(1).text("High").chunk(orbit(10));
        // The flag tells whether a third-person camera precedes the first-person one. "Eye" has
        // none, while "Both" stores orbit(11) first.
        i32(2)
            .text("Eye")
            .flag(false)
            .chunk(floats({50, 1}))
            .text("Both")
            .flag(true)
            .chunk(orbit(11))
            .chunk(floats({60, 2}));
        ints({1, 1});
    }

    void throughLoadingText() {
        guids(29, 29);
        // Three icons, each a Guid followed by its x and y as single bytes.
        guid(testGuid(30)).u8(1).u8(2).id(31).u8(3).u8(4).id(32).u8(5).u8(6);
        ByteBuilder camera;
        for (int key = 0; key < 10; ++key)
            camera.chunk(orbit(static_cast<float>(20 + key)));
        // After ten camera positions numbered 20 to 29 come the five times, 1 to 5, and five tween
        // types.
        chunk(camera.ints({1, 2, 3, 4, 5, 0, 1, 2, 3, 0}));
        flag(true).i32(1).id(33).flag(true).i32(1).id(34).ints({1280, 720, 1});
        chunk(ByteBuilder().text("out").text("Us").text("It").text("us.it").text("win").text("ico").flag(false));
        guids(35, 36);
        text("").text("").text("").text("");
        texts({&G::inventoryFull, &G::inventoryWitchItemThrowAway, &G::inventoryAllOfStackThrowAway,
               &G::inventoryAbandonItem});
        // The inventory limit 40, then one string variable name, with index 255.
        i32(40).ints({1, 255}).text("hero name");
        texts({&G::inventoryFullRemoveEquip}).ints({70, 80}).flag(true);
        chunk(ByteBuilder().id(41).id(42).id(43).id(44).id(45).id(46).id(47));
        i32(1).id(37);
        texts({&G::nowLoading});
    }

    // The first byte of each colour is its index, so colour 4 reads back as (4, 10, 20, 30).
    void colors(int count) {
        i32(count);
        for (int i = 0; i < count; ++i)
            u8(i).u8(10).u8(20).u8(30);
    }
};

SettingsBytes withoutNames() {
    SettingsBytes b;
    b.newGame();
    // Two counts of zero: no switch names and no variable names.
    b.ints({0, 0});
    return b;
}

class FullSettings : public testing::Test {
protected:
    void SetUp() override {
        b.newGame();
        // Two switch names, each an index and a text: 0 is "door" and 999 is empty. One variable
        // name follows, "score" at 7. Index 999 is still accepted, unlike the 1000 used further
        // down.
        b.ints({2, 0}).text("door").i32(999).text("").ints({1, 7}).text("score");
        b.throughBattleType();
        b.throughLoadingText();
        b.colors(5);
        // A fatal failure in SetUp keeps the test body from running on half-loaded settings.
        ASSERT_TRUE(loadPayload(gs, b));
    }

    SettingsBytes b;
    GameSettings gs;
};

TEST_F(FullSettings, AreWrittenAsTheyWereStored) {
    // Holds only because the payload is complete and has exactly five colours; shorter or odd
    // payloads would be saved with the gaps filled or the extras gone.
    EXPECT_EQ(savedPayload(gs), b.bytes);
}

TEST_F(FullSettings, EveryTextReachesItsField) {
    // The attribute names are an array rather than single members, so they aren't in the list and
    // are checked below by the last one.
    for (size_t i = 0; i < b.glossaryOrder.size(); ++i)
        EXPECT_EQ(gs.glossary.*b.glossaryOrder[i], std::to_string(i));
    EXPECT_EQ((Texts{gs.description, gs.subTitle, gs.gameFont, gs.glossary.attrNames[12]}),
              (Texts{"About", "The Sequel", "Serif", "attr12"}));
    // Names are looked up by their stored index, not by their position in the payload.
    EXPECT_EQ((Texts{gs.switchNames[0].value(), gs.variableNames[7].value(), gs.strVariableNames[255].value()}),
              (Texts{"door", "score", "hero name"}));
    const auto& e = gs.exportSettings;
    EXPECT_EQ((Texts{e.host.exportDestination, e.host.companyName, e.host.productName, e.host.applicationIdentifier,
                     e.windows.exportDestination, e.windows.iconPath}),
              (Texts{"out", "Us", "It", "us.it", "win", "ico"}));
}

TEST_F(FullSettings, EveryReferenceAndNumberReachesItsField) {
    EXPECT_EQ(
        guidNumbers({gs.party.at(0), gs.party.at(1), gs.items.at(0).guid, gs.startMap, gs.messageWindow, gs.selectedBox,
                     gs.worldMapCursor, gs.pageIcon, gs.scrollIcon, gs.equipEffectIcon, gs.route}),
        (Ints{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    EXPECT_EQ(guidNumbers({gs.battleBgm, gs.battleWinBgm, gs.gameoverBgm, gs.seBuy, gs.seCancel, gs.seDecide,
                           gs.seSelect, gs.seItem, gs.seLevelUp, gs.menuWindow, gs.choicesWindow}),
              (Ints{12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22}));
    EXPECT_EQ(guidNumbers({gs.seEscape, gs.seDefeat, gs.innJingle, gs.seSkill, gs.escapeIcon.guId, gs.returnIcon.guId,
                           gs.newItemIcon.guId, gs.commonEvents.at(0), gs.notAllowExportResources.at(0), gs.seTextInput,
                           gs.seTextDelete, gs.battleEvents.at(0)}),
              (Ints{26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37}));
    const auto& w = gs.systemGraphics;
    EXPECT_EQ(guidNumbers({w.menuSelectable, w.menuSelected, w.battleMessage, w.battleSkillItemList, w.battleCommands2D,
                           w.battleCommands3D, w.battleStatus3D}),
              (Ints{41, 42, 43, 44, 45, 46, 47}));
    EXPECT_EQ((Ints{gs.items.at(0).num, gs.money, gs.startX, gs.startY, gs.screenWidth, gs.screenHeight,
                    gs.inventoryMax, gs.defaultBgmVolume, gs.defaultSeVolume}),
              (Ints{4, 500, 6, 7, 1280, 720, 40, 70, 80}));
    EXPECT_TRUE(gs.vrEnabled && gs.allowExport && gs.gameFontUseOldMethod && !gs.exportSettings.host.visibleVirtualPad);
    EXPECT_EQ(gs.controlMode, GameSettings::ControlMode::FPS_LIKE);
    EXPECT_EQ(gs.battleType, GameSettings::BattleType::MODERN);
    EXPECT_EQ(gs.gridMode, GameSettings::GridMode::FREE);
    EXPECT_EQ(gs.damageNumColors[4], Color(4, 10, 20, 30));
}

TEST_F(FullSettings, TheCamerasAreRead) {
    using Floats = std::vector<float>;
    const auto& tp = gs.tpCamera;
    EXPECT_EQ((Floats{tp.xAngle, tp.yAngle, tp.zAngle, tp.distance, tp.fov, tp.x, tp.y, tp.height}),
              (Floats{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ((Floats{gs.fpCamera.fov, gs.fpCamera.eyeHeight}), (Floats{45, 1.5f}));
    EXPECT_EQ(gs.tpCameraPresets.at(0).tpPreset.value().xAngle, 10);
    // A first-person preset stored without the third-person part must leave it unset rather than
    // give it default angles.
    EXPECT_FALSE(gs.fpCameraPresets.at(0).tpPreset);
    EXPECT_EQ(gs.fpCameraPresets.at(1).tpPreset.value().xAngle, 11);
    EXPECT_EQ(gs.fpCameraPresets.at(1).fpPreset.value().fov, 60);

    const auto& c = gs.battleCamera;
    EXPECT_EQ(
        (Floats{c.start.xAngle, c.normal.xAngle, c.attackStart.xAngle, c.attackEnd.xAngle, c.skillStart.xAngle,
                c.skillEnd.xAngle, c.itemStart.xAngle, c.itemEnd.xAngle, c.resultStart.xAngle, c.resultEnd.xAngle}),
        (Floats{20, 21, 22, 23, 24, 25, 26, 27, 28, 29}));
    EXPECT_EQ((Ints{c.startTime, c.attackTime, c.skillTime, c.itemTime, c.resultTime}), (Ints{1, 2, 3, 4, 5}));
    EXPECT_EQ(c.itemTween, GameSettings::BattleCamera::TweenType::EASE_IN_OUT);
}

TEST_F(FullSettings, TheTitleScreenIsRead) {
    const Title& t = gs.title;
    EXPECT_EQ(guidNumbers({t.titleGraphics, t.titleTextDisplayWindow, t.titleBackgroundImage, t.bgm, t.bgs,
                           t.cursorGraphics, t.splashImage}),
              (Ints{61, 62, 63, 64, 65, 66, 67}));
    // The list follows the stored order except that the Guids, texts and colours between the
    // numbers are left out.
    EXPECT_EQ((Ints{numberOf(t.titleLogoDisplayPosition), numberOf(t.titleAnimation), numberOf(t.titleMode),
                    numberOf(t.titleTextPosition), numberOf(t.titleTextSize), numberOf(t.titleTextEffect),
                    numberOf(t.selectItemSortOrientation), numberOf(t.selectItemPosition),
                    numberOf(t.selectItemTextOutline), numberOf(t.cursorAnimation)}),
              (Ints{32, 2, 1, 1, 2, 3, 3, 512, 1, 2}));
    // Colours are stored as hexadecimal text: FF, 80 and 00 become 255, 128 and 0.
    EXPECT_EQ(t.titleTextColor, Color(255, 128, 0));
    EXPECT_EQ(t.selectItemTextColor, Color(1, 2, 254));
    // The title screen's own bytes contain neither line of this text; it joins the settings' name
    // and subtitle.
    EXPECT_EQ((Texts{t.selectItemNewGameText, t.selectItemContinueText, t.selectItemOptionText, t.titleText()}),
              (Texts{"New", "Continue", "Options", "Quest\r\nThe Sequel"}));
}

TEST(GameSettingsRecord, AnOldPayloadUsesTheItemSoundAndTheBuiltInIcons) {
    SettingsBytes b = withoutNames();
    b.throughBattleType();
    GameSettings gs;
    loadPayload(gs, b);
    // The skill sound isn't stored yet, so it takes over the item sound, which is 19 in this
    // payload.
    EXPECT_EQ(gs.seSkill, testGuid(19));
    EXPECT_EQ(gs.escapeIcon.guId.toString(), "2df74ef4-0b65-4223-9ce8-ae471aa76a5b");
    EXPECT_EQ((Ints{gs.escapeIcon.x, gs.returnIcon.x, gs.newItemIcon.x, gs.inventoryMax}), (Ints{6, 1, 0, 999}));
    // Glossary texts beyond the end of the payload keep this marker instead of becoming empty.
    EXPECT_EQ(gs.glossary.nowLoading, "%%NEED_INITIALIZE%%");
}

TEST(GameSettingsRecord, OddListsLeaveTheLaterFieldsAligned) {
    for (const int colorCount : {3, 7}) {
        SettingsBytes b;
        b.newGame();
        // Claims three switch names but stores one. Index 1000 is out of range and ends the list
        // at once, with no text after it; the following 1 and 7 are already the count and index of
        // the variable names.
        b.ints({3, 4}).text("kept").i32(1000).ints({1, 7}).text("score");
        // Thirteen attribute names are kept. The other two must still be read past, or all later
        // fields would shift. The second 24 among the DLCs is dropped.
        b.throughBattleType(15, {24, 25, 24});
        b.throughLoadingText();
        b.colors(colorCount);
        GameSettings gs;
        ASSERT_TRUE(loadPayload(gs, b));
        EXPECT_EQ(gs.switchNames[4], "kept");
        EXPECT_EQ(gs.variableNames[7], "score");
        EXPECT_EQ(gs.glossary.attrNames[12], "attr12");
        EXPECT_EQ(guidNumbers(gs.dlcList), (Ints{24, 25}));
        // There are five colours. With three stored, the last keeps its default; with seven, the
        // extra ones don't disturb it.
        EXPECT_EQ(gs.damageNumColors[4], colorCount == 3 ? Color(144, 238, 144) : Color(4, 10, 20, 30));
    }
}

TEST(GameSettingsRecord, TheTitleKnowsTheGameHoweverShortThePayload) {
    GameSettings gs;
    // Even with no title chunk, the title must have been told the game's name. Its splash image
    // then stays empty, unlike that of a title chunk which merely ends early, as in the next test.
    loadPayload(gs, recordHead("Quest"));
    EXPECT_EQ(gs.title.titleText(), "Quest");
    EXPECT_TRUE(gs.title.splashImage.empty());
}

TEST(GameSettingsRecord, ShortPartsKeepTheirDefaults) {
    GameSettings gs;
    loadPayload(gs.title, titleUpToCursor());
    EXPECT_EQ(gs.title.splashImage.toString(), "24920c6f-8426-4cfa-bc8b-f79518e982d6");
    // A splash image stored as empty is a choice and stays empty; only a missing one gets the
    // built-in image.
    loadPayload(gs.title, titleUpToCursor().guid({}));
    EXPECT_TRUE(gs.title.splashImage.empty());

    // Five of the seven windows are stored, so the sixth, battleCommands3D, gets its default.
    loadPayload(gs.systemGraphics, ByteBuilder().id(1).id(2).id(3).id(4).id(5));
    EXPECT_EQ(gs.systemGraphics.battleCommands3D.toString(), "3f20ff7d-b860-47ff-91c8-491fa362cadb");

    // Each camera may end early by itself. The first stores four values and so gets its distance
    // but not its field of view; the second stores just the x angle and keeps its own default y
    // angle, 339.
    loadPayload(gs.battleCamera, ByteBuilder().chunk(floats({1, 2, 3, 4})).chunk(floats({9})));
    const auto& c = gs.battleCamera;
    EXPECT_EQ((std::vector{c.start.distance, c.start.fov, c.start.x, c.normal.xAngle, c.normal.yAngle}),
              (std::vector{4.f, 3.5f, 0.f, 9.f, 339.f}));
}

TEST(GameSettingsRecord, UnreadableColourTextIsWhite) {
    // Digits may be in either case, and whatever follows the first six is ignored.
    EXPECT_EQ(Title::convertFromOldColor("#0a0B0cff"), Color(10, 11, 12));
    // Six hexadecimal digits must follow the #. A sign or a space is refused too, though common
    // number parsers would accept "-12345" or " 12345".
    for (const char* text : {"", "#12345", "1234567", "#12x456", "#-12345", "# 12345", "#FFFF0 "})
        EXPECT_EQ(Title::convertFromOldColor(text), Colors::White) << text;
}

TEST(CameraSettings, CompareIgnoresThePointLookedAt) {
    ThirdPersonCameraSettings a, b;
    // Height belongs to the point looked at, so it doesn't count; the field of view does.
    b.height = 3;
    EXPECT_TRUE(a.compare(b));
    b.fov = 9;
    EXPECT_FALSE(a.compare(b));
}

} // namespace
} // namespace Tavek::Common::Rom
