/*
 * Keeps the state of the classic battle view: which window is open, the message, the effects of
 * the running action and the monsters that fade in or out. LoadResourceData builds the windows and
 * lists from the game's settings, and ReleaseResourceData drops them again. In between, Update
 * advances pulses, tweens, effects, fades and marks once per frame, while the engine starts them
 * through the other methods and polls for their end.
 */
#include "battle/view/BattleViewer.h"

#include <algorithm>

#include "battle/engine/BattleDamageTextInfo.h"
#include "battle/engine/BattleEnemyData.h"
#include "battle/engine/BattlePlayerData.h"
#include "battle/engine/CommandTargetSelecter.h"
#include "database/Catalog.h"
#include "database/rom/GameSettings.h"

namespace Tavek::Engine {
namespace {

// A full fade takes 1 / 0.025 = 40 frames.
constexpr float FADE_PER_FRAME = 0.025f;
constexpr int COMMAND_WINDOW_OPENING_FRAMES = 7;

} // namespace

// The cursor's blinker has no colours of its own until they are set here.
BattleViewer::BattleViewer(GameMain& owner) : game(owner) {
    restartCursorPulse();
}

// Defined here because the header only declares some of the types that the members own, and
// destroying them needs the full types.
BattleViewer::~BattleViewer() = default;

// Runs before LoadResourceData, so nothing here may use the windows or the catalog.
void BattleViewer::BattleStart(const Players& playerData, const Monsters& enemyMonsterData) {
    forgetBattle();
    refreshLayout(playerData, enemyMonsterData);
}

// An event can stop a battle in the middle of an action.
void BattleViewer::forgetBattle() {
    displayWindow = WindowType::None;
    displayMessageText.clear();
    // Only the address is compared, and a monster of the next battle could get the same one. It
    // would then pass for already noted.
    prevSelectedMonster = nullptr;
    damageTextList.clear();
    effectDrawTargetPlayerList.clear();
    effectDrawTargetMonsterList.clear();
    fadeoutEnemyList.clear();
    fadeinEnemyList.clear();
    playerEffectDrawer.finalize();
    monsterEffectDrawer.finalize();
}

void BattleViewer::LoadResourceData(Catalog& gameCatalog, const Rom::GameSettings& gameSettings) {
    // Comes first, since the list makers below read the catalog through this member. Only the
    // pointer is kept, so the catalog has to outlive its use here.
    catalog = &gameCatalog;
    const Rom::Glossary& glossary = gameSettings.glossary;

    windowDrawer = WindowSkin(*catalog, gameSettings.systemGraphics.battleMessage);
    // Built only now because the drawer cannot exist without its skin. The labels are set after
    // it, as each emplace starts with the default ones.
    battleStatusWindowDrawer.emplace(WindowSkin::ofImage("./res/battle/battle_status_bg.png"));
    battleStatusWindowDrawer->HPLabelText = glossary.hp;
    battleStatusWindowDrawer->MPLabelText = glossary.mp;
    commandTargetSelector = std::make_unique<CommandTargetSelecter>(game, *this);

    battleCommandChoiceWindowDrawer = makeCommandList(gameSettings);
    skillSelectWindowDrawer = makePagedList(gameSettings, WindowType::SkillListWindow);
    skillSelectWindowDrawer->ItemNoneText = glossary.noSkill;
    itemSelectWindowDrawer = makePagedList(gameSettings, WindowType::ItemListWindow);
    itemSelectWindowDrawer->ItemNoneText = glossary.noItem;
    itemSelectWindowDrawer->ChoiceItemNumberPositionOffset = {-8, 0};
    itemSelectWindowDrawer->ItemTextScale = 0.9f;

    damageNumberImageId = ImageHandle::loadDiv("./res/battle/battle_number.png", 1, 10);
    serifImageId = ImageHandle::load("./res/battle/battle_needle.png");
    statusMarks = StatusMarks(*catalog);
}

// Needs `catalog` to be set. The list gets one column and COMMAND_ROWS rows.
std::unique_ptr<ChoiceWindowDrawer> BattleViewer::makeCommandList(const Rom::GameSettings& gameSettings) const {
    const auto& skins = gameSettings.systemGraphics;
    // The 3D view puts a frame of its own behind the list.
    const bool isFramed = gameSettings.battleType == Rom::GameSettings::BattleType::CLASSIC;
    auto list = std::make_unique<ChoiceWindowDrawer>(
        game, isFramed ? WindowSkin(*catalog, skins.battleCommands2D) : WindowSkin(), textDrawer, COMMAND_ROWS, 1, 0);
    list->listType = WindowType::PlayerCommandWindow;
    list->CursorDrawer = WindowSkin(*catalog, skins.menuSelected);
    list->RowSpaceMarginPixel = 1;
    list->ChoiceItemIconPositionOffset = {8, 0};
    list->ChoiceItemTextPositionOffset = {40, 0};
    list->ItemTextScale = isFramed ? 0.9f : 0.75f;
    // The black text goes with the item backgrounds, which only the framed list has.
    if (isFramed) {
        list->ChoiceItemBackgroundDrawer = WindowSkin(*catalog, skins.menuSelectable);
        list->EnableItemTextColor = Colors::Black;
    }
    return list;
}

// What the skill and item lists have in common. The caller adds what differs, such as the text for
// an empty list.
std::unique_ptr<ChoiceWindowDrawer> BattleViewer::makePagedList(const Rom::GameSettings& gameSettings,
                                                                WindowType type) const {
    const auto& skins = gameSettings.systemGraphics;
    auto list = std::make_unique<ChoiceWindowDrawer>(game, WindowSkin(*catalog, skins.battleSkillItemList), textDrawer,
                                                     6, 2, 1);
    list->listType = type;
    list->CursorDrawer = WindowSkin(*catalog, skins.menuSelected);
    list->ChoiceItemBackgroundDrawer = WindowSkin(*catalog, skins.menuSelectable);
    list->RowSpaceMarginPixel = 1;
    list->ColumnSpaceMarginPixel = 4;
    list->ChoiceItemTextPositionOffset = {32, 0};
    list->IsDisplayPageIcon = true;
    list->PageIconMarginPixel = 8;
    list->CancelButtonText = gameSettings.glossary.battle_cancel;
    list->CancelButtonHeight = 48;
    list->TextAreaSize = {625, 75};
    list->WindowFrameThickness = 2;
    return list;
}

// Undoes LoadResourceData. The lists and the target selector are null from here until the next
// load.
void BattleViewer::ReleaseResourceData() {
    forgetBattle();
    windowDrawer = {};
    battleStatusWindowDrawer.reset();
    commandTargetSelector.reset();
    battleCommandChoiceWindowDrawer.reset();
    skillSelectWindowDrawer.reset();
    itemSelectWindowDrawer.reset();
    damageNumberImageId.reset();
    serifImageId.reset();
    statusMarks = {};
}

// The 2D view ignores the background. The co_return makes this a routine that ends without waiting
// for anything.
Routine BattleViewer::SetBackGround(Guid) {
    co_return;
}

void BattleViewer::Update(const Players& playerData, const Monsters& enemyMonsterData) {
    blinker.update();
    choiceWindowCursolColor.update();
    tweenBattleCommandWindowScale.Update();
    openingMonsterScaleTweener.Update();
    openingColorTweener.Update();
    // An effect that has ended is not updated again until startActionEffect initializes it.
    for (EffectDrawer* effect : {&playerEffectDrawer, &monsterEffectDrawer}) {
        if (!effect->isEndPlaying)
            effect->update();
    }
    updateFades();
    for (const auto& player : playerData)
        StatusMarks::update(*player);
    for (const auto& monster : enemyMonsterData)
        StatusMarks::update(*monster);
}

// Opening the window that is already shown changes nothing, so repeated calls do not restart the
// opening or the pulse.
void BattleViewer::OpenWindow(WindowType windowType) {
    if (windowType == displayWindow)
        return;
    displayWindow = windowType;
    // The command window unfolds downwards in scale only: full width from the start, and from a
    // fifth of its height to all of it.
    if (windowType == WindowType::PlayerCommandWindow)
        tweenBattleCommandWindowScale.Begin({1, 0.2f}, {1, 1}, COMMAND_WINDOW_OPENING_FRAMES);
    if (windowType == WindowType::PlayerCommandWindow || windowType == WindowType::SkillListWindow ||
        windowType == WindowType::ItemListWindow)
        restartCursorPulse();
}

void BattleViewer::restartCursorPulse() {
    choiceWindowCursolColor.setColor(Colors::White, Colors::White.withAlpha(128), 30);
}

// Sets the window directly, so a new text also replaces one shown in the same window.
void BattleViewer::SetDisplayMessage(std::string text, WindowType windowType) {
    displayWindow = windowType;
    displayMessageText = std::move(text);
}

// Each target is added to the list, while the effect itself is started anew. Targets set one after
// another in the same frame so run in step.
void BattleViewer::SetBattlePlayerEffect(const Guid& guid, std::shared_ptr<BattleCharacterBase> target) {
    startActionEffect(playerEffectDrawer, guid);
    effectDrawTargetPlayerList.push_back(std::move(target));
}

void BattleViewer::SetBattleMonsterEffect(const Guid& guid, std::shared_ptr<BattleCharacterBase> target) {
    startActionEffect(monsterEffectDrawer, guid);
    effectDrawTargetMonsterList.push_back(std::move(target));
}

void BattleViewer::startActionEffect(EffectDrawer& effect, const Guid& guid) const {
    // The same effect is loaded once, however many targets it has. Another one replaces it, which
    // needs the catalog from LoadResourceData.
    if (!effect.rom || effect.rom->guId != guid) {
        effect.finalize();
        effect.load(catalog->getItemFromGuid<Rom::Effect>(guid), *catalog);
    }
    effect.initialize();
}

// Compares addresses, so two monsters of the same kind are told apart.
bool BattleViewer::isAmong(const BattleCharacterBase& character, const Combatants& list) {
    return std::ranges::any_of(list, [&](const auto& listed) { return listed.get() == &character; });
}

void BattleViewer::AddFadeOutCharacter(std::shared_ptr<BattleCharacterBase> character) {
    // In both lists at once, a character would lose and gain the same step each frame, and neither
    // fade would end. The erase has to come before the move, which empties the pointer.
    std::erase(fadeinEnemyList, character);
    fadeoutEnemyList.push_back(std::move(character));
}

void BattleViewer::AddFadeInCharacter(std::shared_ptr<BattleCharacterBase> character) {
    std::erase(fadeoutEnemyList, character);
    fadeinEnemyList.push_back(std::move(character));
}

// Characters leave their list once they reach 0 or 1, and IsFadeEnd turns true when both lists are
// empty.
void BattleViewer::updateFades() {
    const float step = FADE_PER_FRAME * GameMain::getRelativeParam60FPS();
    for (const auto& character : fadeoutEnemyList)
        character->imageAlpha -= step;
    // Removed in a pass of its own, so the loop above does not change the list it walks. The alpha
    // is not clamped and may end slightly below 0.
    std::erase_if(fadeoutEnemyList, [](const auto& character) { return character->imageAlpha <= 0; });
    for (const auto& character : fadeinEnemyList)
        character->imageAlpha += step;
    std::erase_if(fadeinEnemyList, [](const auto& character) { return character->imageAlpha >= 1; });
}

// Changes the combatant, not the view. Update moves the marks on but does not reassign them, so
// this has to be called when the player's effects change.
void BattleViewer::SetPlayerStatusEffect(BattlePlayerData& player) const {
    statusMarks.assign(player);
}

void BattleViewer::SetMonsterStatusEffect(BattleEnemyData& monster) const {
    statusMarks.assign(monster);
}

} // namespace Tavek::Engine
