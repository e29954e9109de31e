/*
 * Gives tests of the battle views a running game with plain coloured pictures and an otherwise
 * black screen. The constructor writes the settings and pictures before the game starts; show()
 * then starts it and adds the task that draws. addPlayer() takes its heroes from the party of that
 * game, so it comes after show().
 */
#pragma once

#include <functional>
#include <memory>

#include "battle/engine/BattleEnemyData.h"
#include "battle/engine/BattlePlayerData.h"
#include "battle/view/BattleViewer.h"
#include "platform/gfx/Graphics.h"
#include "support/Pictures.h"
#include "support/TestGame.h"
#include "support/TestHost.h"

namespace Tavek::Testing {

/// A running game whose frames show a part of the battle presentation on black, without a battle behind it.
class ViewStage : public TestGame, public testing::Test {
protected:
    static constexpr Color PANEL_COLOR{200, 200, 200}, MONSTER_COLOR{0, 0, 200}, NEEDLE_COLOR{0, 255, 255};
    static constexpr int MONSTER_SIDE = 100, DIGIT_SIDE = 20;

    ViewStage() {
        settings.systemGraphics.battleMessage = settings.messageWindow;
        settings.systemGraphics.battleSkillItemList = settings.systemGraphics.battleCommands2D = settings.messageWindow;
        settings.glossary.battle_cancel = "Cancel";
        paint("battle/battle_status_bg", {192, 72, PANEL_COLOR});
        paint("battle/status_bar", {16, 8, Colors::White});
        paint("battle/status_bar_panel", {16, 8, Colors::Black});
        // Room for ten digits of 20 by 20 pixels, one above the other.
        paint("battle/battle_number", {DIGIT_SIDE, 10 * DIGIT_SIDE, Colors::White});
        paint("battle/battle_needle", {16, 16, NEEDLE_COLOR});
        paint("battle/monster", {MONSTER_SIDE, MONSTER_SIDE, MONSTER_COLOR});
        paint("system/page_icons", {32, 16, Colors::White});
        paint("system/arrow", {24, 24, Colors::White});
    }

    void paint(const std::string& name, const Host::Bitmap& image) {
        files.write("res/" + name + ".png", Host::encodePng(image));
    }

    /// Starts the game, in which `frame` then runs once a frame.
    void show(std::function<void()> frame) {
        startOnMap();
        main().pushTask([frame = std::move(frame)] {
            Engine::Graphics::DrawFillRect(0, 0, 960, 540, Colors::Black);
            frame();
            return true;
        });
    }

    Engine::BattlePlayerData& addPlayer() {
        auto& player = *players.emplace_back(std::make_shared<Engine::BattlePlayerData>());
        // The new entry is already counted. A third player in a party of two gets index min(3, 2)
        // - 1 = 1, the last member again; an empty party has no valid index.
        player.player = party().members.at(std::min(players.size(), party().members.size()) - 1);
        player.Name = player.player->rom->name;
        player.calcHeroLayout(countOf(players) - 1);
        // The object belongs to a shared pointer, so the reference stays valid when `players`
        // grows.
        return player;
    }

    Engine::BattleViewer::Players players;
};

} // namespace Tavek::Testing
