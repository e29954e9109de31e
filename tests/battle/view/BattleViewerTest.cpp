/*
 * Checks the 2D battle viewer by its picture, drawn texts and timing, without a running battle
 * behind it. The fixture owns the players and monsters, and the stage's callback updates and draws
 * the viewer from them. A test therefore changes a character's data or calls the viewer, steps
 * some frames, and then measures areas of known colours. Effects and settings are put in place
 * before begin, which creates the viewer and loads its resources.
 */
#include "battle/view/BattleViewer.h"

#include "ViewStage.h"
#include "battle/engine/BattleDamageTextInfo.h"
#include "battle/view/CharacterFaceImageDrawer.h"
#include "database/resource/EffectSource.h"

namespace Tavek::Engine {
namespace {

using Testing::boundsOf;
using testing::Contains;
using testing::ElementsAre;
using Testing::IsColor;
using Testing::near;
using testing::Not;
using Ailments = GameData::Hero::StatusAilments;
using Slot = BattleEnemyData::MonsterArrangementType;
using TextType = BattleDamageTextInfo::TextType;

// Keeps the monsters and the viewer. The players, the picture and the stepping come from the
// stage.
class BattleView : public Testing::ViewStage {
protected:
    /// A square of 20 pixels that shows for ten frames.
    Rom::Effect& addEffect(const std::string& name, Color color) {
        auto& effect = add<Rom::Effect>(name);
        effect.graphic = addImage<Resource::EffectSource>("res/effect/" + name + ".png", {20, 20, color}).guId;
        effect.getFrameByTiming(0, true)->nodes = {{.posScale = {{.scaleX = 100, .scaleY = 100}}, .cell = {{}}}};
        // The frame at 10 is left without nodes, which is what takes the square away again.
        effect.getFrameByTiming(10, true);
        return effect;
    }

    void begin(int playerCount, int monsterCount) {
        // The callback reads the viewer, players and monsters through the fixture at the time of
        // drawing. The viewer therefore has to exist before the first step, though not yet at this
        // line.
        show([this] {
            viewer->Update(players, monsters);
            viewer->Draw(players, monsters);
        });
        for (int i = 0; i < playerCount; ++i)
            addPlayer();
        for (int i = 0; i < monsterCount; ++i)
            monsters.emplace_back(std::make_shared<BattleEnemyData>())->imageId =
                ImageHandle::load("./res/battle/monster.png");
        viewer.emplace(main());
        viewer->BattleStart(players, monsters);
        viewer->LoadResourceData(*main().catalog, *main().catalog->getGameSettings());
    }

    // The first call hands over the texts and the second, without arguments, sets them going.
    // Until then they count as playing but nothing is drawn.
    void startTexts(std::vector<BattleDamageTextInfo> texts) {
        viewer->SetDamageTextInfo(std::move(texts));
        viewer->SetDamageTextInfo();
    }

    Host::Bitmap nextPicture() {
        step();
        return picture();
    }

    // Optional because it can be built only after the stage is shown, when main() is there to be
    // passed in.
    std::optional<BattleViewer> viewer;
    BattleViewer::Monsters monsters;
};

TEST_F(BattleView, MembersTakeTheCornersAndACrowdOfMonstersRecedes) {
    begin(5, 5);
    players[4]->statusWindowDrawPosition = {400, 0};
    const Host::Bitmap shot = nextPicture();
    // Looks at a point near the upper right edge of each panel, 190 pixels in and 1 down.
    for (const Point corner : {Point{0, 198}, {768, 198}, {0, 468}, {768, 468}})
        EXPECT_THAT(shot.at(corner.x + 190, corner.y + 1), IsColor(PANEL_COLOR));
    // The fifth player's panel would start at x 400, so 400 + 190 = 590 would show it. Black means
    // that only four are drawn.
    EXPECT_THAT(shot.at(590, 1), IsColor(Colors::Black));

    EXPECT_EQ(boundsOf(Testing::crop(shot, {0, 0, 960, 250}), near(MONSTER_COLOR)), (Rectangle{450, 186, 60, 60}));
    // The crop ends at row 320, so 63 of this monster's 80 rows are left: 257 + 63 = 320. The
    // sizes 60, 80 and 100 show the crowd receding, while the last line shows that a group of
    // three keeps full scale.
    EXPECT_EQ(boundsOf(Testing::crop(shot, {0, 0, 400, 320}), near(MONSTER_COLOR)), (Rectangle{272, 257, 80, 63}));
    EXPECT_EQ(BattleViewer::GetMonsterDrawRect(*monsters[4], 1), (Rectangle{670, 328, 100, 100}));
    EXPECT_EQ(BattleViewer::GetMonsterDrawScale(*monsters[1], 3), 1);
}

TEST_F(BattleView, AManualLayoutHoldsOnlyInThe3DPresentation) {
    begin(1, 2);
    monsters[0]->arrangmentType = Slot::Manual;
    viewer->refreshLayout(players, monsters);
    EXPECT_EQ(monsters[0]->arrangmentType, Slot::MiddleLeft);

    // The viewer stays the same and only the setting changes, so the layout must ask for it at
    // each refresh.
    main().catalog->getGameSettings()->battleType = Rom::GameSettings::BattleType::MODERN;
    monsters[0]->arrangmentType = Slot::Manual;
    viewer->refreshLayout(players, monsters);
    EXPECT_EQ(monsters[0]->arrangmentType, Slot::Manual);
}

TEST_F(BattleView, APanelShowsItsGaugesAndTurnsRedForTheFallen) {
    begin(1, 0);
    // 30 of 120 hit points is a quarter, drawn as 40 pixels. The magic points have no maximum
    // here, and a gauge for them must not appear at all.
    players[0]->battleStatusData = {.Name = "Ada", .HitPoint = 30, .MaxHitPoint = 120, .MagicPoint = 5};
    const Host::Bitmap shot = nextPicture();
    const Rectangle bar = boundsOf(Testing::crop(shot, {0, 244, 192, 1}), near({150, 150, 240}));
    EXPECT_EQ(bar, (Rectangle{10, 0, 40, 1}));
    EXPECT_EQ(Testing::countPixels(shot, near({16, 180, 96})), 0);

    players[0]->battleStatusData.StatusAilments = Ailments::DOWN;
    EXPECT_THAT(nextPicture().at(190, 199), IsColor({200, 0, 0}));
}

TEST_F(BattleView, AFaceOnTheRightIsMirroredAndSlidesToTheLeft) {
    begin(2, 0);
    // No frame is stepped, so the tween is still at its start. Its 10.9 is cut to 10, which puts
    // the face at 768 - 10 = 758.
    players[1]->characterImageTween.Begin({10.9f, 0}, {}, 5);
    Rectangle destination, source;
    CharacterFaceImageDrawer::GetDrawRect(*players[1], destination, source);
    EXPECT_EQ(destination, (Rectangle{758, -2, 192, 272}));
    // The negative width reads the image from x 320 back to 0, which mirrors it.
    EXPECT_EQ(source, (Rectangle{320, 64, -320, 448}));
}

TEST_F(BattleView, TheCommandWindowOpensAboutItsMiddleOnce) {
    begin(1, 0);
    viewer->CommandWindowBasePosition = {210, 10};
    viewer->OpenWindow(WindowType::PlayerCommandWindow);
    const auto frame = [&] {
        // The crop starts at the window's left edge, x 210, and so leaves out the needle, which
        // ends there: 194 + 16 = 210.
        return boundsOf(Testing::crop(picture(), {210, 0, 750, 540}), Testing::farFrom(Colors::Black));
    };
    step();
    EXPECT_LT(frame().height, 100);
    // The full window runs from row 10 for 260 rows, so its middle is 10 + 130 = 140. The first,
    // still low frame must be centred there already.
    EXPECT_NEAR(frame().center().y, 140, 1);

    step(7);
    // Opening a window that is open must not start the animation again, or the next frame would be
    // low once more.
    viewer->OpenWindow(WindowType::PlayerCommandWindow);
    step();
    EXPECT_EQ(frame(), (Rectangle{0, 10, 230, 260}));
    EXPECT_EQ(boundsOf(picture(), near(NEEDLE_COLOR)), (Rectangle{194, 132, 16, 16}));

    for (int i = 0; i < 6; ++i)
        viewer->battleCommandChoiceWindowDrawer->AddChoiceData("Wait", true);
    viewer->BallonImageReverse = true;
    // Reversed, the needle moves to the window's other side, at 210 + 230 = 440.
    EXPECT_EQ(boundsOf(nextPicture(), near(NEEDLE_COLOR)), (Rectangle{440, 157, 16, 16}));
}

TEST_F(BattleView, TheTargetCursorDimsTheOthersAndShowsItsMonstersMarks) {
    addEffect("atk_up", Colors::Red);
    addEffect("Poison", Colors::Yellow);
    begin(1, 2);
    monsters[1]->PowerEnhancement = 5;
    monsters[1]->Status = Ailments::POISON;
    monsters[1]->IsSelect = true;
    viewer->SetDisplayMessage("Slime", WindowType::CommandTargetMonsterListWindow);

    const Host::Bitmap shot = nextPicture();
    // The monster that is not selected is dimmed, while the one at x 648 keeps at least its full
    // blue. The two marks stand 24 pixels to either side of it: 624 and 672.
    EXPECT_THAT(shot.at(312, 297), IsColor({0, 0, 50}));
    EXPECT_GE(shot.at(648, 297).b, MONSTER_COLOR.b);
    EXPECT_EQ(boundsOf(shot, near(Colors::Red)).center(), (Point{624, 223}));
    EXPECT_EQ(boundsOf(shot, near(Colors::Yellow)).center(), (Point{672, 223}));
    EXPECT_THAT(Testing::drawnTexts(), Contains("Slime"));
}

TEST_F(BattleView, MarksOfOneKindTakeTurnsOverThePanel) {
    addEffect("agi_down", Colors::Blue);
    addEffect("Sleep", Colors::Green);
    addEffect("Poison", Colors::Yellow);
    begin(1, 0);
    players[0]->SpeedEnhancement = -3;
    players[0]->Status = Ailments::POISON | Ailments::SLEEP;
    // Called after the data has changed, since the marks are chosen from it.
    viewer->SetPlayerStatusEffect(*players[0]);

    // A turn of an ailment's mark lasts about 11 frames, so the looks come at frames 5, 16 and 27,
    // each in the middle of one. The slowed speed is of another kind and keeps its own place at x
    // 24 throughout.
    for (const Color ailment : {Colors::Green, Colors::Yellow, Colors::Green}) {
        step(5);
        const Host::Bitmap shot = picture();
        EXPECT_THAT(shot.at(24, 174), IsColor(Colors::Blue));
        EXPECT_THAT(shot.at(72, 174), IsColor(ailment));
        step(6);
    }
}

TEST_F(BattleView, AnActionEffectPlaysOnAllItsTargetsAtOnce) {
    Rom::Effect& quake = addEffect("quake", Colors::Red);
    quake.origPos = Rom::Effect::OrigPos::ORIG_FOOT;
    begin(1, 2);
    for (const auto& monster : monsters)
        viewer->SetBattleMonsterEffect(quake.guId, monster);
    EXPECT_FALSE(viewer->IsEffectEndPlay());
    // The area spans both squares: from 312 - 10 = 302 to 648 + 10 = 658. A height of 20 puts them
    // on one line.
    EXPECT_EQ(boundsOf(nextPicture(), near(Colors::Red)), (Rectangle{302, 337, 356, 20}));
    // One after the other, two effects of ten frames would need at least 20.
    EXPECT_LT(stepUntil([&] { return viewer->IsEffectEndPlay(); }), 13);

    // The hero's id names no effect, so there must be nothing to wait for.
    viewer->SetBattlePlayerEffect(hero.guId, players[0]);
    EXPECT_TRUE(viewer->IsEffectEndPlay());
}

TEST_F(BattleView, DigitsAppearOneByOneAndJump) {
    settings.damageNumColors[numberOf(TextType::CriticalDamage)] = Colors::Red;
    begin(0, 1);
    startTexts({{TextType::CriticalDamage, monsters[0], "120"}});
    // Measures the digits by their colour, so the width tells how many have appeared so far.
    const auto digits = [&] { return boundsOf(picture(), near(Colors::Red)); };
    step(4);
    EXPECT_EQ(digits().width, 0);
    step(3);
    EXPECT_EQ(digits().width, DIGIT_SIDE);
    step(7);
    // At frame 14 the first digit is near the top of its jump, 25 pixels above its resting row of
    // 297.
    EXPECT_NEAR(digits().y, 297 - 25, 1);
    step(30);
    // At rest the three digits are centred on the monster: 454 + 26 = 480. The whole play takes
    // about 51 frames, of which 44 have passed.
    EXPECT_EQ(digits(), (Rectangle{454, 297, 52, DIGIT_SIDE}));
    EXPECT_NEAR(stepUntil([&] { return !viewer->IsPlayDamageTextAnimation(); }), 51 - 44, 1);
}

TEST_F(BattleView, TheTextsOfOneTargetTakeTurnsAndAnEmptyOneIsNotAwaited) {
    begin(0, 2);
    // Two texts for each monster, one of them empty. The emoji takes several bytes, so it shows
    // whether a text is split by characters or by bytes.
    viewer->SetDamageTextInfo({{TextType::Miss, monsters[0], "A😀"},
                               {TextType::MagicPointDamage, monsters[1]},
                               {TextType::Miss, monsters[0], "B"},
                               {TextType::Miss, monsters[1], "C"}});
    // Longer than a text plays, to show that waiting alone does not start it.
    step(60);
    EXPECT_TRUE(viewer->IsPlayDamageTextAnimation());
    EXPECT_THAT(Testing::drawnTexts(), ElementsAre());

    viewer->SetDamageTextInfo();
    step();
    // Both monsters start together. The second one's empty text is passed over at once, so C
    // appears beside A, while B waits for the first text of its own monster.
    EXPECT_THAT(Testing::drawnTexts(), ElementsAre("A", "😀", "C"));
    step(50);
    EXPECT_THAT(Testing::drawnTexts(), ElementsAre("B"));
    step(50);
    EXPECT_FALSE(viewer->IsPlayDamageTextAnimation());
}

TEST_F(BattleView, AFadeThatIsTurnedRoundStillEnds) {
    begin(0, 1);
    viewer->AddFadeOutCharacter(monsters[0]);
    step(20);
    // Half of the 40 frames are gone, and so is half of the monster's colour.
    EXPECT_THAT(picture().at(480, 297), IsColor({0, 0, 100}));
    viewer->AddFadeInCharacter(monsters[0]);
    // The way back starts from the half that is left, so it takes 20 frames and not the full 40.
    EXPECT_NEAR(stepUntil([&] { return viewer->IsFadeEnd(); }), 20, 1);
    EXPECT_GE(monsters[0]->imageAlpha, 1);

    viewer->AddFadeOutCharacter(monsters[0]);
    EXPECT_NEAR(stepUntil([&] { return viewer->IsFadeEnd(); }), 40, 1);
    EXPECT_THAT(picture().at(480, 297), IsColor(Colors::Black));
}

TEST_F(BattleView, NothingOfAStoppedBattleReachesTheNext) {
    const Rom::Effect& slash = addEffect("slash", Colors::Red);
    begin(1, 1);
    viewer->SetDisplayMessage("Ada attacks!", WindowType::MessageWindow);
    viewer->SetDamageTextInfo({{TextType::HitPointDamage, monsters[0], "5"}});
    viewer->SetBattleMonsterEffect(slash.guId, monsters[0]);
    viewer->AddFadeOutCharacter(monsters[0]);

    // Started again while a message, a number, an effect and a fade are all pending and no frame
    // has been drawn.
    viewer->BattleStart(players, monsters);
    EXPECT_FALSE(viewer->IsPlayDamageTextAnimation());
    EXPECT_TRUE(viewer->IsFadeEnd());
    EXPECT_TRUE(viewer->IsEffectEndPlay());
    // The test's own list must be the one holder left. A higher count would mean that the viewer
    // still keeps the monster alive.
    EXPECT_EQ(monsters[0].use_count(), 1);
    step();
    EXPECT_THAT(Testing::drawnTexts(), Not(Contains("Ada attacks!")));
}

} // namespace
} // namespace Tavek::Engine
