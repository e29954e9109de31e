/*
 * Plays the commands that open windows or captions, the way a player would meet them: a script is
 * launched, keys are pressed, and the test then looks at the branch taken, the state of the party
 * and what is drawn. Marks in the scripts append to a trace, which shows the path through the
 * branches. The windows run over many frames, so keys and checks have to be spaced by steps.
 * Several tests end by checking that the player is no longer locked, since a window holds that
 * lock while it is open.
 */
#include "../ScriptTest.h"
#include "database/resource/Bgm.h"
#include "database/resource/Sprite.h"
#include "database/rom/Item.h"
#include "platform/audio/Audio.h"
#include "support/Pictures.h"
#include "support/TestHost.h"
#include "ui/event/ChoicesWindow.h"

namespace Tavek::Engine {
namespace {

using testing::Contains;
using Testing::drawnTexts;

constexpr int LEFT_PORTRAIT = SpriteManager::DIALOGUE_SPRITE_A, RIGHT_PORTRAIT = SpriteManager::DIALOGUE_SPRITE_B;
constexpr int CAPTION = SpriteManager::TELOP_SPRITE_TEXT, BACKDROP = SpriteManager::TELOP_SPRITE_BG;

class WindowCommands : public ScriptTest {
protected:
    /// Gives whatever is opening or closing time before each key.
    void answer(std::initializer_list<Key> keys) {
        // There is no wait after the last key, so a caller has to step or finish the runner before
        // checking the result.
        for (const Key key : keys) {
            step(30);
            press(key);
        }
    }

    /// The trace of a command with two branches, once the keys have been pressed.
    std::string branchAfter(const Command& line, std::initializer_list<Key> keys) {
        // The mark behind ENDIF shows that the script went on after the branch, which gives
        // "then." or "else.". Taking the trace also empties it, so a test can call this several
        // times.
        const Runner runner = launch({line, mark("then"), Command(ELSE), mark("else"), Command(ENDIF), mark(".")});
        answer(keys);
        finish(runner);
        return takeTrace();
    }
};

TEST_F(WindowCommands, AVillagerTurnsTalksAsksAndGives) {
    const Guid herb = add<Rom::Item>("Herb").guId;
    const Guid face =
        addImage<Resource::Sprite>("res/face.png", Testing::blocks(2, {Colors::Blue, Colors::Yellow}, 90)).guId;
    // The last operand of a dialogue picks the speaking side, left for 0 and right for 1. Choices
    // count from 0 and the commands up to the first BRANCH belong to choice 0, so "Yes" leads to
    // BRANCH 1, which gives the herb and turns on the local switch.
    auto& giver = addEvent(
        {4, 3}, Trigger::TALK,
        nested({Command(DIALOGUE, "Hello, \\h[1].", 2, 0, face, 0, face, 0, 0),
                Command(DIALOGUE, "Want a herb?", 2, 0, face, 0, face, 0, 1), Command(CHOICES, 3, "No", "Yes", "Later"),
                mark("no"), Command(BRANCH, 1), Command(ITEM, herb, 0, 1, 1), Command(SWITCH, LOCAL, 0),
                Command(BRANCH, 2), mark("later"), Command(ENDIF), mark(".")}));
    giver.sheetList[0].graphic = villager.sheetList[0].graphic;
    giver.sheetList[0].direction = Facing::NEG_X;
    giver.sheetList[0].priority = Rom::Event::Priority::EQUAL;
    // This empty page takes over once the local switch is on, so the herb is not offered again.
    addPage(giver, LOCAL, Trigger::TALK, {});
    startOnMap();

    walk(Key::UpArrow);
    press(Key::Return);
    step(60);
    // The giver looked along NEG_X and has to turn towards the player, who came from below.
    EXPECT_EQ(chr(giver).getDirection(), Facing::POS_Z);
    EXPECT_EQ(sprites().GetColor(LEFT_PORTRAIT), Colors::White);
    // The silent side is dimmed to three quarters: 255 * 0.75 is 191 once truncated.
    EXPECT_EQ(sprites().GetColor(RIGHT_PORTRAIT), Color(191, 191, 191));
    Testing::keepPicture(picture(), "script-dialogue");

    press(Key::Return);
    // Between two dialogues with the same faces the portraits must stay. Checking one frame at a
    // time catches a gap of a single frame; an alpha of 254 is allowed for rounding.
    for (int frame = 0; frame < 60; ++frame) {
        step();
        ASSERT_GE(sprites().GetColor(LEFT_PORTRAIT).a, 254) << "the portrait flickers";
    }
    EXPECT_EQ(sprites().GetColor(RIGHT_PORTRAIT), Colors::White);

    // The first Return goes past the second line, the arrow moves from "No" to "Yes", and the last
    // Return chooses it. The trace therefore holds neither "no" nor "later".
    answer({Key::Return, Key::DownArrow, Key::Return});
    step(60);
    EXPECT_EQ(takeTrace(), ".");
    EXPECT_EQ(party().GetItemNum(herb), 1);
    EXPECT_EQ(chr(giver).currentPage, 1);
    EXPECT_EQ(sprites().GetColor(LEFT_PORTRAIT), Colors::Transparent);
    EXPECT_EQ(mapScene().playerLocked, 0);
}

TEST_F(WindowCommands, AShopTakesItsElseUnlessSomethingWasTraded) {
    auto &herb = add<Rom::Item>("Herb"), &rope = add<Rom::Item>("Rope");
    rope.price = 30;
    startOnMap();
    party().SetMoney(100);

    // The second ware is no item, and the third has no price of its own.
    const Command shop(SHOP, 3, herb.guId, hero.guId, rope.guId, 500, 1);
    // Goes straight to the third entry of the shop's menu, which leaves without a trade.
    EXPECT_EQ(branchAfter(shop, {Key::DownArrow, Key::DownArrow, Key::Return}), "else.");
    // Tries to buy the herb, which costs 500 here while the party holds 100. The refused purchase
    // must not count as a trade.
    EXPECT_EQ(branchAfter(shop, {Key::Return, Key::Return, Key::X, Key::DownArrow, Key::DownArrow, Key::Return}),
              "else.");
    EXPECT_EQ(party().GetMoney(), 100);

    const Runner runner = launch({shop, mark("then"), Command(ELSE), mark("else"), Command(ENDIF)});
    // The ware that is no item is dropped from the list, so a single step down from the herb
    // reaches the rope.
    answer({Key::Return, Key::DownArrow, Key::Return, Key::Return});
    step(200);
    answer({Key::X, Key::DownArrow, Key::DownArrow, Key::Return});
    finish(runner);
    EXPECT_EQ(takeTrace(), "then");
    EXPECT_EQ(party().GetItemNum(rope.guId), 1);
    // The rope was sold at the price in its own record: 100 - 30 = 70.
    EXPECT_EQ(party().GetMoney(), 70);
    EXPECT_EQ(mapScene().playerLocked, 0);

    launch({Command(SHOP, 1, herb.guId, 5, 0x7F000002)});
    step();
    // The last operand also sets where the next choices window opens, and the high bits of
    // 0x7F000002 do not get into that position.
    EXPECT_EQ(ChoicesWindow::nextPosition, 2);
}

TEST_F(WindowCommands, AnInnHealsForItsPriceAndBringsTheMusicBack) {
    const auto& theme = addSound<Resource::Bgm>("theme", 20);
    auto& jingle = addSound<Resource::Bgm>("jingle", 2);
    jingle.isLoop = false;
    map.mapBgm = theme.guId;
    settings.innJingle = jingle.guId;
    settings.glossary.notEnoughMoney = "Too poor";
    startOnMap();
    // Enough for one stay at 20 but not for two, which the last part of the test relies on.
    party().SetMoney(30);
    leader().hitpoint = 1;
    const Command inn(INN, 20, 1, 1);

    EXPECT_EQ(branchAfter(inn, {Key::DownArrow, Key::Return}), "else.");
    EXPECT_EQ(leader().hitpoint, 1);

    // Kept to prove below that the same sound comes back and not a new one for the same theme.
    const auto music = Audio::GetNowBgm();
    const Runner stay = launch({inn, mark("then"), Command(ELSE), mark("else"), Command(ENDIF)});
    answer({Key::Return});
    // By now the screen has faded to black and the jingle has replaced the map's music. The stay
    // ends only after both have been undone.
    step(100);
    EXPECT_EQ(mapScene().screenColor, Colors::Black);
    EXPECT_EQ(Audio::GetNowBgm()->rom, &live(jingle));
    finish(stay);
    EXPECT_EQ(takeTrace(), "then");
    EXPECT_EQ(leader().hitpoint, 30);
    EXPECT_EQ(Audio::GetNowBgm(), music);
    EXPECT_TRUE(Audio::IsBgmPlaying());
    EXPECT_EQ(mapScene().screenColor, Colors::Transparent);
    EXPECT_EQ(mapScene().playerLocked, 0);

    // The first stay left 30 - 20 = 10, so accepting a second one leads to the else branch and
    // costs nothing.
    EXPECT_EQ(branchAfter(inn, {Key::Return}), "else.");
    step(60);
    EXPECT_THAT(drawnTexts(), Contains("Too poor"));
    EXPECT_EQ(party().GetMoney(), 10);
}

TEST_F(WindowCommands, AnInnWithoutAJingleTakesThreeSecondsAndRevivesOnlyIfItSays) {
    // Bo stays on his feet while the command below knocks the leader down.
    settings.party.push_back(add<Rom::Hero>("Bo").guId);
    startOnMap();
    play({Command(CHG_STTAILM, hero.guId, 1, 0)});
    // The order matters: the stay that does not revive has to leave the leader at 0, so that the
    // next one can bring him back to 30.
    for (const auto& [revives, hitpoint] : {std::pair{0, 0}, {1, 30}}) {
        const Runner stay = launch({Command(INN, 0, 1, revives), Command(ENDIF)});
        answer({Key::Return});
        // Counting starts with the fade, so the time spent on the question is left out. Three
        // seconds are 180 frames at 60 a second.
        stepUntil([&] { return mapScene().screenColor.a > 0; });
        EXPECT_NEAR(finish(stay), 180, 3);
        EXPECT_EQ(leader().hitpoint, hitpoint);
    }
}

TEST_F(WindowCommands, EnteredTextIsStoredUnlessAVariablesIsEmpty) {
    const auto enter = [&](Command line, std::initializer_list<Key> keys) {
        // The first page of characters has two cells, Q and the one that ends the entry. Return
        // types the Q, the right arrow moves on, and the next Return finishes.
        for (const char* characters : {"Q\\e", "", "", ""})
            line.pushAttr(characters);
        const Runner runner = launch({line});
        answer(keys);
        finish(runner);
    };
    startOnMap();
    enter(Command(CHANGE_HERO_NAME, hero.guId, 8, 0), {Key::Return, Key::RightArrow, Key::Return});
    // The entry began with the current name, so the Q was appended to it.
    EXPECT_EQ(party().getHeroName(hero.guId), "AdaQ");
    enter(Command(CHANGE_STRING_VARIABLE, 3, 8, 0), {Key::Return, Key::RightArrow, Key::Return});
    // Ends the entry without typing anything, which must leave the earlier Q in place.
    enter(Command(CHANGE_STRING_VARIABLE, 3, 8, 0), {Key::RightArrow, Key::Return});
    EXPECT_EQ(system().StrVariables[3], "Q");
    EXPECT_EQ(mapScene().playerLocked, 0);
}

TEST_F(WindowCommands, TextEntryThatIsCutOffClosesItsWindow) {
    startOnMap();
    const Runner runner = launch({Command(CHANGE_HERO_NAME, hero.guId, 8, 0, "QRS", "", "", "")}, Trigger::NONE);
    step(40);
    EXPECT_EQ(mapScene().playerLocked, 1);
    EXPECT_THAT(drawnTexts(), Contains("Q"));
    // No key has ended the entry, so finalizing the runner is what must take down the window and
    // return the lock counted above.
    runner->finalize();
    step(40);
    EXPECT_EQ(mapScene().playerLocked, 0);
    EXPECT_THAT(drawnTexts(), testing::Not(Contains("Q")));
}

TEST_F(WindowCommands, AScrollingTelopGoesFourTimesAsFastWhileAKeyIsHeld) {
    startOnMap();
    const Lines credits{Command(TELOP, "The\nEnd", 2, 1)};
    const int frames = play(credits);
    // The sum is 621 steps at two frames each, so 1242 frames. With the key held about 310 remain.
    EXPECT_NEAR(frames, (540 + 61 + 20) * 2, 4);
    loop().setKey(Key::LeftShift, true);
    EXPECT_NEAR(play(credits), frames / 4, 3);
    EXPECT_FALSE(sprites().isVisible(CAPTION) || sprites().isVisible(BACKDROP));
}

TEST_F(WindowCommands, AStandingTelopWaitsForThePlayer) {
    startOnMap();
    const Runner banded = launch({Command(TELOP, "Chapter 1", 0, 0)});
    step(100);
    EXPECT_EQ(sprites().GetColor(CAPTION), Colors::White);
    Testing::keepPicture(picture(), "script-telop");
    press(Key::Return);
    // The caption fades out after the key, so the command keeps the script waiting for at least 18
    // more frames.
    EXPECT_GE(finish(banded), 18);
    EXPECT_FALSE(sprites().isVisible(CAPTION) || sprites().isVisible(BACKDROP));

    // A long one is measured first, and an image that is none leaves the last band hidden.
    launch({Command(TELOP, std::string(3000, 'i'), 1, hero.guId, 0)});
    // The caption must stay hidden during the frames spent measuring, and so first shows in the
    // fourth.
    EXPECT_EQ(stepUntil([&] { return sprites().isVisible(CAPTION); }), 1 + 3);
    EXPECT_FALSE(sprites().isVisible(BACKDROP));
}

} // namespace
} // namespace Tavek::Engine
