/*
 * Builds saves byte by byte and checks what loading makes of them, what saving writes back and how
 * damage is met. A save is Base64 text in the host's preferences; decoded, it is a signature, a
 * version and three chunks with their lengths, for party, system and map state. The builders
 * assemble these, loadText and load put them into slot 3 and read them, and savedBytes writes to
 * slot 7. Slots count from 0 in calls and keys, but from 1 in what the player is told.
 */
#include <climits>

#include "core/Errors.h"
#include "host/storage/Preferences.h"
#include "shell/gamedata/Base64.h"
#include "shell/gamedata/GameDataFixture.h"
#include "support/TempFolder.h"
#include "support/ToldLines.h"

namespace Tavek::Testing {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using B = ByteBuilder;

constexpr int STARTING_MONEY = 77;
const std::string SLOT_3 = "savedata/Save_03.tvs";

class SavedGame : public GameDataFixture {
protected:
    SavedGame() { settings.money = STARTING_MONEY; }

    /// Level 5, poisoned, with a sword, and with a bonus that no item gives any more.
    B heroPayload(const Guid& record, int level = 5) const {
        B hero;
        // Level, maximum hit and magic points, their current values, power, vitality, magic,
        // speed, experience, and 1 for poison.
        hero.guid(record).ints({level, 240, 18, 200, 9, 21, 22, 23, 24, 400, 1});
        hero.guid(sword.guId).guid({}).guid({}).guid({}).guid({}).guid({});
        hero.i32(2).guid(ice.guId).guid(fire.guId);
        // The stored bonus. Unlike the values above it has speed before magic, so 5 is speed and 6
        // is magic; mixing them up would later take the wrong amounts off.
        return hero.ints({100, 2, 0, 0, 3, 4, 5, 6});
    }

    B partyPayload() const {
        B party;
        // Active members come first, then the reserve. Each hero is a chunk of its own, so its end
        // is known without knowing its fields.
        party.i32(1).chunk(heroPayload(ada.guId)).i32(1).chunk(heroPayload(ben.guId));
        party.i32(2).guid(sword.guId).i32(1).guid(potion.guId).i32(12).i32(5000);
        party.i32(2).guid(gone).i32(4).guid(potion.guId).i32(30);
        party.i32(1).guid(ada.guId).guid(testGuid(60)).guid(testGuid(61));
        return party.i32(1).guid(ben.guId).text("ベン").i32(20);
    }

    /// Up to the control type. The last switch is on and the last variable is -9.
    static B earlySystemPayload(int count = 1000, int messageSpeed = 3, int cursorPosition = 1) {
        B system;
        // Switches take one byte each and variables four. Setting the last of each shows that the
        // whole block was read in step.
        system.i32(count).raw(Bytes(count - 1)).flag(true).i32(count).raw(Bytes(4 * (count - 1))).i32(-9);
        return system.flag(false).flag(true).ints({100, 35, messageSpeed, cursorPosition, 1});
    }

    static B systemPayload(int count = 1000, int strings = 256, int cameraFlags = 5) {
        B system = earlySystemPayload(count);
        // Switches and variables that belong to one event are stored with its GUID and an index
        // from 65536 up.
        system.i32(2).guid(testGuid(81)).i32(65537).flag(true).guid(testGuid(80)).i32(65536).flag(false);
        system.f32(3725.5f).flag(false).flag(true).i32(2);
        system.i32(1).guid(testGuid(80)).i32(65545).i32(42);
        // A text starts with its length, so each zero byte is an empty one.
        system.i32(strings).text("first").raw(Bytes(strings - 1));
        return system.i32(cameraFlags).flag(true).flag(false).raw(Bytes(cameraFlags - 2, 1));
    }

    static B startPayload() {
        B walker, looper, camera, sprite, followers, gameOver, start;
        walker.guid(testGuid(80)).guid(testGuid(62)).text("walk").i32(2).f32(1.5f).f32(2).f32(3.5f).flag(false);
        // Ends with the script state, which the walker's false leaves out. The 2 is the depth of
        // the stack, whose entries are stored from the top down, so 12 and 3 load as 3 and 12; the
        // 14 goes to scriptCur.
        looper.guid(testGuid(81)).guid({}).text("").i32(0).f32(0).f32(0).f32(0).flag(true).ints({1, 2, 12, 3, 14});
        camera.i32(1).f32(-40).f32(90).f32(5).f32(70).f32(0.9f).f32(1).f32(2).f32(3).flag(true);
        sprite.ints({7, 1}).guid(testGuid(63)).i32(150).i32(0x40302010).flag(true).ints({11, 12}).flag(false).i32(3);
        followers.flag(true).i32(1).chunk(B().guid(testGuid(64)).ints({1, -1}));
        gameOver.i32(2).guid(testGuid(71)).ints({5, 6, 1, 50, 25}).guid(testGuid(82));
        start.guid(testGuid(70)).ints({8, 9}).i32(2).chunk(walker).chunk(looper).f32(2.5f).chunk(camera);
        start.i32(1).chunk(sprite).i32(3).flag(true).flag(true).flag(false).flag(true);
        return start.chunk(followers).chunk(gameOver);
    }

    static Bytes container(const B& party, const B& system, const B& start, int version = 1) {
        return B().raw(asBytes("TAVKDATA")).i32(version).chunk(party).chunk(system).chunk(start).bytes;
    }

    Bytes wholeSave() const { return container(partyPayload(), systemPayload(), startPayload()); }

    GameDataManager loadText(const std::string& text) {
        host->preferences().set(SLOT_3, text);
        GameDataManager data = GameDataManager::Load(catalog, 3);
        EXPECT_EQ(host->preferences().get(SLOT_3), text);
        return data;
    }

    GameDataManager load(ByteView bytes) { return loadText(Base64::encode(bytes)); }

    Bytes savedBytes(const GameDataManager& data) {
        EXPECT_TRUE(GameDataManager::Save(data, 7));
        return Base64::decode(host->preferences().get("savedata/Save_07.tvs").value());
    }

    // Looks at both halves, since damage may lie in either: the full party payload has other money
    // and a member, and a system payload with 1000 entries turns on switch 999. A save that was
    // taken over in part would fail here.
    static bool isNewGame(const GameDataManager& data) {
        return data.party.GetMoney() == STARTING_MONEY && data.party.members.empty() && !data.system.GetSwitch(999);
    }
};

TEST(Base64Text, MatchesTheStandardAndRefusesTheRest) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}, {"\xfb\xff\xbf", "+/+/"}};
    for (const auto& [plain, encoded] : cases) {
        EXPECT_EQ(Base64::encode(asBytes(plain)), encoded);
        EXPECT_EQ(asText(Base64::decode(encoded)), plain);
    }
    for (const char* text : {"Zg=", "Z===", "Zg==Zg==", "Zm9!"})
        EXPECT_THROW(Base64::decode(text), FormatError) << text;
}

TEST(SaveSlot, IsNumberedFromOneAndOnlyForTheKeyOfASavedGame) {
    const std::pair<std::string_view, std::optional<int>> cases[] = {
        {"savedata/Save_00.tvs", 1},
        {"savedata/Save_39.tvs", 40},
        {"savedata/Save_100.tvs", 101},
        {"savedata/Save_00.tvs.date", std::nullopt},
        {"savedata/Save_7.tvs", std::nullopt},
        {"savedata/Save_-1.tvs", std::nullopt},
        {"savedata/Save_00", std::nullopt},
        {"Save_00.tvs", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [key, slot] : cases)
        EXPECT_EQ(GameDataManager::GetSlotNumber(key), slot) << key;
}

TEST_F(SavedGame, ReadsTheParty) {
    const Party party = load(wholeSave()).party;
    ASSERT_EQ(party.members.size(), 1u);
    const GameData::Hero& hero = *party.members[0];
    EXPECT_EQ(hero.rom, &ada);
    EXPECT_THAT((std::array{hero.level, hero.maxHitpoint, hero.maxMagicpoint, hero.hitpoint, hero.magicpoint,
                            hero.power, hero.vitality, hero.magic, hero.speed, hero.exp}),
                ElementsAre(5, 240, 18, 200, 9, 21, 22, 23, 24, 400));
    EXPECT_EQ(hero.statusAilments, Ailments::POISON);
    EXPECT_THAT(hero.skills, ElementsAre(&ice, &fire));
    const auto& bonus = hero.equipmentEffect;
    // Attack is not stored but worked out anew from the sword, while the other values are as
    // stored although no item gives them.
    EXPECT_THAT((std::array{bonus.maxHitpoint, bonus.power, bonus.speed, bonus.magic, bonus.attack}),
                ElementsAre(100, 3, 5, 6, 50));

    EXPECT_NE(party.GetMember(ben.guId, true), nullptr);
    EXPECT_EQ(party.GetItemNum(potion.guId), 12);
    EXPECT_EQ(party.GetMoney(), 5000);
    EXPECT_THAT(std::vector(party.itemDict.begin(), party.itemDict.end()),
                ElementsAre(std::pair(gone, 4), std::pair(potion.guId, 30)));
    EXPECT_EQ(party.getMemberGraphic(0), testGuid(61));
    EXPECT_EQ(party.getHeroName(ben.guId), "ベン");
    EXPECT_EQ(party.inventoryMax, 20);

    party.members[0]->refreshEquipmentEffect();
    EXPECT_EQ(hero.maxHitpoint, 140) << "exactly the stored bonus comes off";
}

TEST_F(SavedGame, ReadsTheSystemData) {
    const SystemData system = load(wholeSave()).system;
    EXPECT_TRUE(system.GetSwitch(999));
    EXPECT_EQ(system.GetVariable(999), -9);
    EXPECT_THAT((std::array{system.menuAvailable, system.encountAvailable, system.saveAvailable, system.dashAvailable}),
                ElementsAre(false, true, false, true));
    EXPECT_THAT((std::array{system.bgmVolume, system.seVolume, system.moveSpeed}), ElementsAre(100, 35, 2));
    EXPECT_EQ(system.messageSpeed, SystemData::MessageSpeed::SLOW);
    EXPECT_TRUE(system.GetSwitch(65537, testGuid(81)));
    EXPECT_EQ(system.GetVariable(65545, testGuid(80)), 42);
    // 3725.5 seconds are 1 x 3600 + 2 x 60 + 5, and the fraction is cut off.
    EXPECT_EQ(system.GetPlayTime(), "01:02:05");
    EXPECT_EQ(system.GetStrVariable(0), "first");
    EXPECT_THAT(system.BattleCameraEnabled, ElementsAre(true, false, true, true, true));
}

TEST_F(SavedGame, ReadsTheMapState) {
    const GameData::StartSettings start = load(wholeSave()).start;
    EXPECT_EQ(std::tie(start.map, start.x, start.y, start.height, start.dir), std::tuple(testGuid(70), 8, 9, 2.5f, 3));
    EXPECT_THAT(
        (std::array{start.heightAvailable, start.plLock, start.camLockedByEvent, start.camLock, start.camModeLock}),
        ElementsAre(true, true, true, false, true));

    ASSERT_EQ(start.events.size(), 2u);
    const GameData::Event& walker = start.events[0];
    EXPECT_EQ(std::tie(walker.graphic, walker.motion, walker.dir, walker.x, walker.z),
              std::tuple(testGuid(62), "walk", 2, 1.5f, 3.5f));
    EXPECT_THAT(start.events[1].scriptStack, ElementsAre(3, 12));
    EXPECT_EQ(start.events[1].scriptCur, 14);

    const GameData::CameraSettings& camera = start.camera.value();
    EXPECT_THAT((std::array{camera.xangle, camera.yangle, camera.fovy, camera.dist, camera.eyeHeight}),
                ElementsAre(-40, 90, 5, 70, 0.9f));
    EXPECT_EQ(camera.lookAtTarget, Vector3(1, 2, 3));
    const GameData::Sprite& sprite = start.sprites.at(0);
    EXPECT_THAT((std::array{sprite.index, sprite.zoom, sprite.x, sprite.y, sprite.faceType}),
                ElementsAre(7, 150, 11, 12, 3));
    EXPECT_EQ(std::tie(sprite.color, sprite.centerBase, sprite.visible),
              std::tuple(Color(0x10, 0x20, 0x30, 0x40), true, false));
    EXPECT_EQ(start.followers.list.at(0).partyIndex, -1);
    const GameData::GameOverSettings& gameOver = start.gameOverSettings;
    EXPECT_EQ(std::tie(gameOver.x, gameOver.y, gameOver.rivivalHp, gameOver.rivivalMp, gameOver.eventGuid),
              std::tuple(5, 6, 50, 25, testGuid(82)));
}

TEST_F(SavedGame, AnotherProcessReadsItAndSavesTheSameBytes) {
    const TempFolder saves;
    const GameDataManager data = load(wholeSave());
    // A new host has to read the preferences from the folder, so nothing that the old one kept in
    // memory can help. The catalog is then made the global one again.
    const auto reopen = [&] {
        host.emplace(Host::Options{.saveFolder = saves.path()});
        Catalog::sInstance = &catalog;
    };
    reopen();
    EXPECT_EQ(savedBytes(data), wholeSave());

    // A forked child goes on from here with the same catalog and folder; the other style would run
    // the test from its start, with another folder.
    GTEST_FLAG_SET(death_test_style, "fast");
    // The child copies slot 7 to slot 3 and ends through _Exit, which runs no destructors, so the
    // folder is not removed under the parent.
    EXPECT_EXIT(
        {
            reopen();
            std::_Exit(GameDataManager::Save(GameDataManager::Load(catalog, 7), 3) ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
    reopen();
    EXPECT_EQ(host->preferences().get(SLOT_3), Base64::encode(wholeSave()));
}

TEST_F(SavedGame, ShorterChunksKeepTheirDefaultsAndLongerOnesAreSkipped) {
    B party;
    // Three heroes: one with an unknown record, which is dropped, one whose chunk stops after the
    // maximum hit points, and one with a surplus number at its end. The length of a chunk, not the
    // fields read from it, decides where the next one starts.
    party.i32(3).chunk(heroPayload(gone)).chunk(B().guid(ada.guId).ints({4, 50})).chunk(heroPayload(ben.guId).i32(1));
    // Ends after the money, so what follows in a full chunk, such as the inventory limit, keeps
    // its default.
    party.i32(0).i32(2).guid(gone).i32(1).guid(potion.guId).i32(2).i32(9);
    const B start = B().guid(testGuid(70)).ints({8, 9, 0});

    const GameDataManager data = load(container(party, earlySystemPayload(), start));
    ASSERT_EQ(data.party.members.size(), 2u);
    EXPECT_EQ(data.party.members[0]->maxHitpoint, 50);
    EXPECT_EQ(data.party.members[1]->exp, 400);
    EXPECT_EQ(data.party.items.size(), 1u);
    EXPECT_EQ(data.party.GetMoney(), 9);
    EXPECT_EQ(data.party.inventoryMax, 999);
    EXPECT_EQ(data.system.seVolume, 35);
    EXPECT_TRUE(data.system.saveAvailable);
    EXPECT_THAT(data.system.BattleCameraEnabled, testing::Each(true));
    EXPECT_EQ(std::tie(data.start.y, data.start.dir, data.start.heightAvailable), std::tuple(9, -1, false));
    EXPECT_FALSE(data.start.camera);
}

TEST_F(SavedGame, VersionZeroCapsTheVolumes) {
    SystemData::sDefaultBgmVolume = SystemData::sDefaultSeVolume = 80;
    // The version alone makes the difference: 0 gives min(100, 80) = 80 and min(35, 80) = 35,
    // while 1 keeps the stored 100.
    const SystemData old = load(container({}, systemPayload(), {}, 0)).system;
    EXPECT_EQ(std::tie(old.bgmVolume, old.seVolume), std::tuple(80, 35));
    EXPECT_EQ(load(container({}, systemPayload(), {}, 1)).system.bgmVolume, 100);
}

TEST_F(SavedGame, SurplusEntriesAreDroppedAndIndexesClamped) {
    // Entries beyond the number kept must still be read past, or the event's variable and the
    // camera flags after them would be taken from the wrong place.
    const SystemData surplus = load(container({}, systemPayload(1200, 300, 9), {})).system;
    EXPECT_EQ(surplus.GetVariable(65545, testGuid(80)), 42);
    EXPECT_THAT(surplus.BattleCameraEnabled, ElementsAre(true, false, true, true, true));

    // Numbers out of range move to the nearest end: 9 becomes the same message speed as 3, and -2
    // the lowest cursor position.
    const B party = B().i32(2).chunk(heroPayload(ada.guId, INT_MAX)).chunk(heroPayload(ben.guId, -4));
    const GameDataManager data = load(container(party, earlySystemPayload(1000, 9, -2), {}));
    EXPECT_EQ(data.party.members.at(0)->level, 99);
    EXPECT_EQ(data.party.members.at(1)->level, 1);
    EXPECT_EQ(data.system.messageSpeed, SystemData::MessageSpeed::SLOW);
    EXPECT_EQ(data.system.cursorPosition, SystemData::CursorPosition::KEEP);
}

TEST_F(SavedGame, ReloadingAStrongHeroKeepsAttackAndDefense) {
    ada.power = ada.vitality = 9000;
    sword.equipable->power = 900;
    mail.equipable->vitality = 900;
    ada.equipments.weapon = sword.guId;
    ada.equipments.body = mail.guId;
    GameDataManager data(catalog);
    data.party.AddMember(&ada);

    // The stored power of 9900 already has the sword's 900 in it. Adding that once more before
    // testing the limit would give 10800 and cost the hero its attack; 9900 + 50 = 9950 stays
    // within it.
    const GameData::Hero hero = *load(savedBytes(data)).party.members.at(0);
    EXPECT_EQ(std::tie(hero.power, hero.equipmentEffect.attack, hero.equipmentEffect.defense), std::tuple(9900, 50, 7));
}

TEST_F(SavedGame, DamageGivesANewGame) {
    for (const char* text : {"", "AAAA", "not base64 at all!!!"})
        EXPECT_TRUE(isNewGame(loadText(text))) << text;

    const auto withName = [&](std::initializer_list<uint8_t> name) {
        // Three empty lists, the money, two more empty lists and one changed name; the inventory
        // limit is left off. The first name below loads, so the next two saves fail by the bytes
        // of their names alone.
        return container(B().ints({0, 0, 0, 5, 0, 0, 1}).guid(ada.guId).raw(name), systemPayload(), {});
    };
    EXPECT_FALSE(isNewGame(load(withName({2, 'h', 'i'}))));
    // 0xFF cannot occur in UTF-8, and in the next case the length itself runs on for too many
    // bytes.
    EXPECT_TRUE(isNewGame(load(withName({2, 'h', 0xFF}))));
    EXPECT_TRUE(isNewGame(load(withName({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}))));
    EXPECT_TRUE(isNewGame(load(container(B().i32(-1), systemPayload(), {}))));
    EXPECT_TRUE(isNewGame(load(container(B().ints({1, -4}), systemPayload(), {}))));
}

TEST_F(SavedGame, TheLoadOfADamagedSlotTellsThePlayerAndAPeekDoesNot) {
    const Bytes whole = wholeSave();
    Bytes wrongSignature = whole;
    wrongSignature[7] = '?';
    const std::string damaged[] = {"not base64 at all!!!", Base64::encode(wrongSignature),
                                   Base64::encode(ByteView(whole).first(whole.size() - 1))};
    ToldLines told;
    for (const std::string& text : damaged) {
        host->preferences().set(SLOT_3, text);
        // TryLoad reports the damage by its result alone, whereas Load also tells the player and
        // starts a new game.
        EXPECT_FALSE(GameDataManager::TryLoad(catalog, 3));
        EXPECT_THAT(told.lines, IsEmpty()) << "a preview of the slot";
        EXPECT_TRUE(isNewGame(loadText(text)));
        EXPECT_THAT(told.lines,
                    ElementsAre("Slot 4 could not be read (its data is damaged); a new game starts instead"))
            << text;
        told.lines.clear();
    }

    EXPECT_TRUE(isNewGame(GameDataManager::Load(catalog, 5)));
    EXPECT_FALSE(isNewGame(load(whole)));
    EXPECT_THAT(told.lines, IsEmpty()) << "an empty slot and a sound one";
}

TEST_F(SavedGame, CutAtAnyByteOrWithHostileNumbersItStillLoads) {
    // Two entries in place of 1000 keep the save short, since it is loaded once for each length
    // and twice for each offset below.
    const Bytes whole = container(partyPayload(), systemPayload(2, 2), startPayload());
    // A cut leaves the outer frame incomplete, so even one missing byte discards the whole save,
    // unlike a chunk that is short but properly framed.
    for (size_t length = 0; length < whole.size(); ++length)
        ASSERT_TRUE(isNewGame(load(ByteView(whole).first(length)))) << length;

    for (const int hostile : {INT_MAX, INT_MIN}) {
        // Steps by single bytes, not by fields, so that the number falls on counts, lengths,
        // indexes and values alike, and across their borders.
        for (size_t at = 0; at + 4 <= whole.size(); ++at) {
            Bytes damaged = whole;
            std::ranges::copy(B().i32(hostile).bytes, damaged.begin() + at);
            const GameDataManager data = load(damaged);
            for (const auto& hero : data.party.members) {
                // Extreme values that were loaded must also survive later arithmetic, where taking
                // off the stored bonus or adding experience could overflow.
                hero->refreshEquipmentEffect();
                hero->AddExp(1, catalog);
                ASSERT_GE(hero->maxHitpoint, 1) << at;
            }
            // A huge count must not create more entries than the bytes could hold.
            ASSERT_LT(data.start.events.size() + data.start.sprites.size(), whole.size()) << at;
        }
    }
}

TEST_F(SavedGame, DatesAndAFailedFlush) {
    const GameDataManager data(catalog);
    EXPECT_EQ(GameDataManager::GetDataPath(100), "savedata/Save_100.tvs");
    EXPECT_EQ(GameDataManager::LoadDate(7), "");
    savedBytes(data);
    host->clock().setFrameStep(90);
    host->clock().beginFrame();
    EXPECT_EQ(host->preferences().get("savedata/Save_07.tvs.date"), "2025-01-01 12:00:00");
    EXPECT_EQ(GameDataManager::LoadDate(7), "2025-01-01 12:00:00");
    host->preferences().set(SLOT_3, "");
    // With no stored date the answer is the present time, 90 seconds after the save above, whose
    // own date has not moved.
    EXPECT_EQ(GameDataManager::LoadDate(3), "2025-01-01 12:01:30") << "a save without a date";

    const TempFolder folder;
    host.emplace(Host::Options{.saveFolder = folder / "saves"});
    // Written after the host was given this path, so the flush finds a file where it needs a
    // folder. The failed save must not leave a date behind either.
    folder.write("saves", "a file stands where the folder should be");
    EXPECT_FALSE(GameDataManager::Save(data, 7));
    EXPECT_THAT(GameDataManager::LoadDate(7), IsEmpty());
}

} // namespace
} // namespace Tavek::Testing
