/*
 * Fills the one settings record that tells the game how to look, sound and play. addSettings
 * creates the record in the project and passes the same reference on to setTexts and to the three
 * helpers here, then sets what depends on the variant. The helpers write to separate fields, so
 * their order does not matter.
 */
#include "sample/Settings.h"

#include "database/rom/GameSettings.h"
#include "sample/Assets.h"
#include "sample/art/Palette.h"

namespace Tavek::Sample {

namespace {

using Settings = Rom::GameSettings;

void setTitleScreen(Settings::TitleScreen& title) {
    using Title = Settings::TitleScreen;
    title.splashImage = Pictures::splash;
    title.titleBackgroundImage = Pictures::title;
    title.titleGraphics = Pictures::logo;
    title.titleLogoDisplayPosition = Title::ContentAlignment::TopLeft;
    title.titleAnimation = Title::TitleAnimation::FadeIn;
    title.titleTextColor = Palette::yellow;
    title.selectItemPosition = Title::ContentAlignment::BottomCenter;
    title.selectItemTextColor = Palette::cream;
    title.cursorGraphics = Windows::titleCursor;
    title.cursorAnimation = Title::CursorAnimation::Pan;
    title.bgm = Music::title;
    title.bgs = Ambience::waves;
}

void setLooks(Settings& settings) {
    settings.messageWindow = Windows::message;
    // One window serves the menu and the choices, so a change here shows in both; the next line
    // shares the selection box in the same way.
    settings.menuWindow = settings.choicesWindow = Windows::menu;
    settings.selectedBox = settings.systemGraphics.menuSelected = Windows::selected;
    settings.systemGraphics.menuSelectable = Windows::selectable;
    settings.systemGraphics.battleMessage = Windows::battleMessage;
    settings.systemGraphics.battleSkillItemList = Windows::battleList;
    settings.systemGraphics.battleCommands2D = Windows::battleBalloon;
    settings.systemGraphics.battleCommands3D = Windows::battleCommands;
    settings.systemGraphics.battleStatus3D = Windows::battleStatus;
    settings.escapeIcon = iconRef(Icon::Escape);
    settings.returnIcon = iconRef(Icon::Back);
    settings.newItemIcon = iconRef(Icon::New);
    // Told apart by position alone, so the order of the five colours matters.
    settings.damageNumColors = {Palette::white, Palette::pink, Palette::gold, Palette::lime, Palette::sky};
}

void setSounds(Settings& settings) {
    settings.battleBgm = Music::battle;
    settings.battleWinBgm = Music::victory;
    settings.gameoverBgm = Music::gameOver;
    settings.innJingle = Music::inn;
    settings.seDecide = Sounds::decide;
    settings.seCancel = Sounds::cancel;
    settings.seSelect = Sounds::select;
    settings.seBuy = Sounds::buy;
    settings.seItem = Sounds::item;
    settings.seLevelUp = Sounds::levelUp;
    settings.seEscape = Sounds::escape;
    settings.seDefeat = Sounds::defeat;
    settings.seSkill = Sounds::skill;
    settings.seTextInput = Sounds::textInput;
    settings.seTextDelete = Sounds::textDelete;
}

} // namespace

void addSettings(Project& project, Variant variant) {
    // Everything below writes through this reference into the project's own record; nothing is
    // handed back to the project afterwards.
    Settings& settings = project.add<Settings>(stableGuid("settings"), "");
    setTexts(settings, Language::English);
    setTitleScreen(settings.title);
    setLooks(settings);
    setSounds(settings);
    settings.dlcList = {dlcGuid()};
    // Only Flat selects CLASSIC; the default variant, Spatial, ends up as MODERN.
    settings.battleType =
        variant.battle == Variant::Battle::Flat ? Settings::BattleType::CLASSIC : Settings::BattleType::MODERN;
    // Movement sets grid and control together so that they cannot disagree: Free gives FREE with
    // FPS_LIKE, Grid gives SNAP with DUNGEON_RPG_LIKE.
    const bool free = variant.movement == Variant::Movement::Free;
    settings.gridMode = free ? Settings::GridMode::FREE : Settings::GridMode::SNAP;
    settings.controlMode = free ? Settings::ControlMode::FPS_LIKE : Settings::ControlMode::DUNGEON_RPG_LIKE;
}

} // namespace Tavek::Sample
