/*
 * Steps a simulated map through screen fades, a screen tint, the game-over picture and the revival
 * of a fallen party. Tint and fades share the scene's screenColor, so a fade that starts replaces
 * a tint set earlier. Timing is checked by counting frames of fixed length, and drawing either by
 * the recorded sprite calls or by pixels of the finished picture.
 */
#include <algorithm>

#include <gmock/gmock.h>

#include "database/resource/Bgm.h"
#include "platform/audio/Audio.h"
#include "platform/gfx/SpriteBatch.h"
#include "support/FieldGame.h"
#include "support/Pictures.h"

namespace Tavek::Testing {
namespace {

using namespace Engine;
using Host::Key;

class GameOver : public testing::Test, public FieldGame {};

TEST_F(GameOver, AFadeLastsOneSecondAtAnyFrameRate) {
    startOnMap();
    mapScene().SetScreenColor({200, 0, 0, 90});
    mapScene().StartFadeOut();
    // The first frame of the fade shows it at its very start, with the red tint already dropped.
    step();
    EXPECT_EQ(mapScene().screenColor, Colors::Transparent);
    // Thirty of sixty frames: half of 255 is 127.5, cut to 127.
    step(30);
    EXPECT_EQ(mapScene().screenColor, Color(0, 0, 0, 127));
    EXPECT_THAT(picture().at(480, 270), IsColor({115, 30, 30}));
    // With the 31 frames before, this makes 62, enough for the sixty of the fade and the frames
    // that begin and end it.
    step(31);
    EXPECT_EQ(mapScene().screenColor, Colors::Black);
    EXPECT_EQ(mapScene().fadeStatus, MapScene::FadeStatus::None);

    // At 30 frames a second the same second takes 30 frames and one to begin, give or take one.
    host().clock().setFrameStep(1.0f / 30);
    mapScene().StartFadeIn();
    EXPECT_NEAR(stepUntil([&] { return mapScene().fadeStatus == MapScene::FadeStatus::None; }), 31, 1);
    EXPECT_EQ(mapScene().screenColor, Colors::Transparent);
}

TEST_F(GameOver, TheTintCoversTheScreenAtZOrderOne) {
    startOnMap();
    mapScene().SetScreenColor({200, 0, 0, 90});
    // The list of draw calls is static and still holds those of earlier frames, so it is emptied
    // to leave this one Draw.
    SharpQorGfx::SpriteBatch::drawCalls.clear();
    mapScene().Draw();
    const auto& calls = SharpQorGfx::SpriteBatch::drawCalls;
    // The tint is recognised by its target area, the whole screen of 960 by 540.
    const auto tint = std::ranges::find(calls, Host::Area{0, 0, 960, 540}, &SharpQorGfx::SpriteBatch::DrawCall::dest);
    ASSERT_NE(tint, calls.end());
    EXPECT_EQ(tint->zOrder, 1);
}

TEST_F(GameOver, ItsPictureFadesInBeforeDecideLeadsToTheTitle) {
    files.write("res/system/gameover.png", Host::encodePng({200, 100, Colors::Blue}));
    auto& dirge = addSound<Resource::Bgm>("dirge");
    settings.gameoverBgm = dirge.guId;
    // A counter that runs on the map shows below whether scripts stand still during the game over.
    addEvent({0, 0}, Trigger::PARALLEL, {Line::countUp(1)});
    startOnMap();

    mapScene().DoGameOver();
    const int counted = variable(1);
    EXPECT_EQ(Audio::GetNowBgm()->rom, &live(dirge));
    // The picture is still fading in here, so neither key may have an effect: the hero stays on
    // its cell and Return does not leave the map.
    step(124);
    press(Key::UpArrow);
    press(Key::Return);
    ASSERT_EQ(main().getScenes(), GameMain::Scenes::MAP);
    EXPECT_EQ(heroChr().getCell(), START_CELL);
    EXPECT_EQ(variable(1), counted);
    const Host::Bitmap shown = picture();
    keepPicture(shown, "game-over");
    // Centred on the screen: (960 - 200) / 2 = 380 and (540 - 100) / 2 = 220.
    EXPECT_EQ(boundsOf(shown, near(Colors::Blue)), (Rectangle{380, 220, 200, 100}));

    press(Key::Return);
    EXPECT_EQ(main().getScenes(), GameMain::Scenes::TITLE);
}

TEST_F(GameOver, ARevivalRestoresAShareOfThePoints) {
    struct Case {
        int percent, hp, mp;
    };
    settings.party.push_back(add<Rom::Hero>("Bo").guId);
    startOnMap();
    GameData::GameOverSettings revival;
    // Shares are cut to whole points: 33 percent of 50 is 16.5, so 16, and of 20 is 6.6, so 6. At
    // least one hit point is given, and more than 100 percent counts as 100. -1 is a case of its
    // own that leaves the 7 magic points alone, while -9 acts like 0.
    for (const Case& c : {Case{-1, 1, 7}, {0, 1, 0}, {33, 16, 6}, {100, 50, 20}, {INT32_MAX, 50, 20}, {-9, 1, 0}}) {
        // Puts the whole party down again, so that no case profits from the one before.
        for (const auto& member : party().members) {
            member->maxHitpoint = 50;
            member->maxMagicpoint = 20;
            member->hitpoint = 0;
            member->magicpoint = 7;
            member->consistency();
        }
        revival.rivivalHp = revival.rivivalMp = c.percent;
        mapScene().changePartyHpAndMp(revival);
        const GameData::Hero& first = *party().members[0];
        EXPECT_EQ(std::pair(first.hitpoint, first.magicpoint), std::pair(c.hp, c.mp)) << c.percent;
        EXPECT_FALSE(first.has(GameData::Hero::StatusAilments::DOWN));
        // Without a type set, the revival reaches the first member alone.
        EXPECT_EQ(party().members[1]->hitpoint, 0);
    }
    // The share is still -9 from the last case, so the second member gets the least there is, 1.
    revival.rivivalType = GameData::GameOverSettings::RivivalType::ALL;
    mapScene().changePartyHpAndMp(revival);
    EXPECT_EQ(party().members[1]->hitpoint, 1);
}

} // namespace
} // namespace Tavek::Testing
