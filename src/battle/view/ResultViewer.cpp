/*
 * Runs the victory screen as a state machine that takes at most one state's step per update. The
 * window opens, the experience and money rows appear, and the drops are handed out page by page,
 * with a detour while the discard window is open. Then the experience is counted up, with a pause
 * for each level-up, until the end state is reached. Resources must be loaded before the results
 * are set, because icons are looked up in the catalog, and `Start` comes after both.
 */
#include "battle/view/ResultViewer.h"

#include <algorithm>
#include <cmath>

#include "battle/engine/BattlePlayerData.h"
#include "database/Catalog.h"
#include "database/resource/Window.h"
#include "database/rom/GameSettings.h"
#include "database/rom/Hero.h"
#include "database/rom/Item.h"
#include "database/rom/Skill.h"
#include "map/scene/MapScene.h"
#include "platform/audio/Audio.h"
#include "platform/input/Input.h"
#include "shell/gamedata/GameDataManager.h"

namespace Tavek::Engine {
namespace {

using GameData::Party;

// In frames.
constexpr int OPENING_TIME = 15, ROW_DELAY = 10, LEVEL_UP_TIME = 120, BLINK_TIME = 30;

/// Up to this much experience is counted point by point.
constexpr int SMALL_REWARD = 100;
/// Otherwise a step is at most this share of the reward, and of a level.
constexpr float COUNT_SHARE = 0.05f;

// While dimming, the brightness is multiplied by DIM_RATE at each update: 1, 0.9, 0.81 and so on,
// until it reaches DIMMEST on the fourteenth.
constexpr float DIMMEST = 0.25f, DIM_RATE = 0.9f;
constexpr int EXP_GAUGE_BORDER = 8;

bool isDecided() {
    return Input::KeyTest(Input::TRIGGER, Input::DECIDE);
}

GaugeDrawer loadExpGauge() {
    return {WindowSkin::ofImage("./res/battle/exp_panel.png", EXP_GAUGE_BORDER),
            WindowSkin::ofImage("./res/battle/exp_bar.png", EXP_GAUGE_BORDER),
            WindowSkin::ofImage("./res/battle/exp_bar_max.png", EXP_GAUGE_BORDER)};
}

} // namespace

// The total is kept over all levels, so the threshold of the current level is taken off. If level
// 2 starts at 100 and level 3 at 250, a total of 175 is 75 into a level that needs 150.
int ResultViewer::CharacterLevelUpData::CurrentExp() const {
    return clampToInt(int64_t{totalExp} - Party::expForLevel(*player->player->rom, CurrentLevel()), 0);
}

int ResultViewer::CharacterLevelUpData::NextLevelNeedExp() const {
    const Rom::Hero& rom = *player->player->rom;
    return Party::expForLevel(rom, CurrentLevel() + 1) - Party::expForLevel(rom, CurrentLevel());
}

bool ResultViewer::CharacterLevelUpData::IsLevelMax() const {
    return CurrentLevel() >= GameData::Hero::MAX_LEVEL;
}

// Members who are down or at the top level gain nothing, and they do not hold back the step of the
// others either.
bool ResultViewer::CharacterLevelUpData::IsAddExp() const {
    return !player->isDown() && !IsLevelMax();
}

float ResultViewer::CharacterLevelUpData::gaugeFraction() const {
    // The top level has no next threshold to measure against, so it returns before the division.
    if (IsLevelMax())
        return 1;
    // Rounding down keeps an almost full level below 1, where the gauge would change to its full
    // skin: 299 of 300 shows as 0.99.
    return std::floor(static_cast<float>(CurrentExp()) / static_cast<float>(NextLevelNeedExp()) * 100) / 100;
}

void ResultViewer::LoadResourceData(Catalog& gameCatalog) {
    catalog = &gameCatalog;
    gameSettings = catalog->getGameSettings();
    const auto window = [&](std::string_view name) { return catalog->getItemFromName<Resource::Window>(name); };

    skins.resultWindowDrawer = WindowSkin(window("battle_skilllist"));
    skins.resultButtonDrawer = WindowSkin(window("battle_unselected"));
    skins.resultCursolDrawer = WindowSkin(window("battle_selected"));
    skins.levelupWindowDrawer = WindowSkin::ofImageLike("./res/battle/lv_panel.png", window("battle_message"));
    skins.learnSkillWindowDrawer = WindowSkin::ofImageLike("./res/battle/skill_panel.png", window("battle_message"));
    skins.resultStatusWindowDrawer = {WindowSkin::ofImage("./res/battle/battle_status_bg.png"), loadExpGauge()};
    // The labels have to be set after the drawer is assigned, since the assignment brings its
    // default labels with it.
    skins.resultStatusWindowDrawer.LevelLabelText = gameSettings->glossary.battle_lv;
    skins.resultStatusWindowDrawer.ExpLabelText = gameSettings->glossary.battle_exp;
    skins.icons.add(*catalog, gameSettings->newItemIcon);
    if (!owner.IsBattle2D())
        skins.result3dImageId = ImageHandle::load("./res/battle/result.png");
}

// Going back to StartWait leaves `Update` with no step to take until the next `Start`.
void ResultViewer::ReleaseResourceData() {
    skins = {};
    characterLevelUpData.clear();
    drops.clear();
    ChangeResultState(ResultState::StartWait);
}

void ResultViewer::SetResultData(const std::vector<std::shared_ptr<BattlePlayerData>>& partyPlayer, int wonExp,
                                 int wonMoney, const std::vector<Rom::Item*>& items,
                                 const OrderedMap<Guid, int>& itemDictonary) {
    exp = wonExp;
    money = wonMoney;

    characterLevelUpData.clear();
    for (const auto& player : partyPlayer) {
        // Both levels of the status start out equal, so no rise is shown until the count reaches
        // one. The clamp keeps the level within the range the thresholds are asked for.
        const int level = std::clamp(player->player->level, 1, GameData::Hero::MAX_LEVEL);
        CharacterLevelUpData& member = characterLevelUpData.emplace_back();
        member.player = player;
        member.resultStatus = {player->Name, level, level};
        member.totalExp = player->player->exp;
    }
    updateGauges();

    drops.clear();
    for (const Rom::Item* item : items) {
        // Equal items are merged in the order of their first drop: a potion, a sword and a potion
        // become two potions and one sword. A linear search is enough for that and keeps the
        // order.
        if (const auto drop = std::ranges::find(drops, item, &Drop::item); drop != drops.end())
            ++drop->count;
        else
            drops.push_back({item, 1, !itemDictonary.contains(item->guId)});
        skins.icons.add(*catalog, item->icon);
    }
}

// Only the progress of the show is reset. The rewards and the members' counts stay as
// `SetResultData` left them, so a new battle needs that call first.
void ResultViewer::Start() {
    shownRows = Rows::None;
    countupExp = 0;
    itemPageCount = 1;
    processedDropItemIndex = 0;
    alphaForProcessDropItem = 1;
    itemNewIconAnimationFrameCount = 0;
    isItemNewIconVisible = false;
    resultWindowSizeTweener.Begin(Vector2(), ResultWindowSize, OPENING_TIME);
    ChangeResultState(ResultState::WindowOpen);
}

// Every change of state goes through here, so that the delays are counted from the moment a state
// is entered.
void ResultViewer::ChangeResultState(ResultState state) {
    resultState = state;
    resultFrameCount = 0;
}

// The gauges are refreshed after the step, so that they include the experience counted in this
// same update.
void ResultViewer::Update() {
    resultFrameCount += GameMain::getRelativeParam60FPS();
    resultWindowSizeTweener.Update();
    levelupWindowSizeTweener.Update();
    stepState();
    updateGauges();
    // Outside the discard flow the gap to full brightness shrinks by a tenth per update: 0.25
    // becomes 0.325, then 0.3925.
    alphaForProcessDropItem = resultState == ResultState::InventoryMax
                                  ? std::max(DIMMEST, alphaForProcessDropItem * DIM_RATE)
                                  : 1 - (1 - alphaForProcessDropItem) * DIM_RATE;
}

void ResultViewer::stepState() {
    switch (resultState) {
    case ResultState::StartWait: return;
    case ResultState::WindowOpen: return openWindow();
    case ResultState::Exp: return showRow(Rows::Exp, ResultState::Money);
    case ResultState::Money: return showRow(Rows::Money, ResultState::Item);
    case ResultState::Item: return handOutDrops();
    // Back in Item, the loop goes on with the drop after the one that did not fit.
    case ResultState::InventoryMax: return changeStateIf(!owner.mapScene->IsTrashVisible(), ResultState::Item);
    case ResultState::ItemNextPage: return waitForNextPage();
    case ResultState::AddExp: return countUp();
    case ResultState::LevelUpWindowOpen:
        return changeStateIf(!levelupWindowSizeTweener.IsPlayTween(), ResultState::LevelUp);
    case ResultState::LevelUp: return showLevelUp();
    case ResultState::LevelUpWindowClose: return finishLevelUp();
    // The end state keeps running, so the new-item icons and the cursor go on blinking until the
    // screen is closed.
    case ResultState::End: blinkNewItems(); return cursolColor.update();
    }
}

void ResultViewer::changeStateIf(bool condition, ResultState state) {
    if (condition)
        ChangeResultState(state);
}

void ResultViewer::openWindow() {
    // A second step in the frame: the window opens at twice the pace of the panels.
    resultWindowSizeTweener.Update();
    if (!resultWindowSizeTweener.IsPlayTween()) {
        shownRows = Rows::Title;
        ChangeResultState(ResultState::Exp);
    }
}

void ResultViewer::showRow(Rows row, ResultState next) {
    if (resultFrameCount >= ROW_DELAY) {
        shownRows = row;
        ChangeResultState(next);
    }
}

int ResultViewer::ItemPageDisplayCount() const {
    return owner.IsBattle2D() ? 6 : 12;
}

// With pages of 6 and 8 drops, page 1 ends at 6 and page 2 at 8, not 12.
int ResultViewer::endOfPage() const {
    return std::min(itemPageCount * ItemPageDisplayCount(), countOf(drops));
}

// The page number starts at 1, hence the subtraction: page 2 of 8 drops, 6 to a page, covers
// indexes 6 and 7. Without drops the span is empty.
std::span<const ResultViewer::Drop> ResultViewer::dropsOnPage() const {
    return {drops.begin() + (itemPageCount - 1) * ItemPageDisplayCount(), drops.begin() + endOfPage()};
}

void ResultViewer::handOutDrops() {
    if (resultFrameCount < ROW_DELAY)
        return;
    shownRows = Rows::Item;

    Party& party = owner.data->party;
    while (processedDropItemIndex < endOfPage()) {
        // The index moves on before the drop is dealt with, so a drop passed to the discard window
        // is not handed out again on return.
        const Drop& drop = drops[processedDropItemIndex++];
        // A free slot is needed only for an item the party does not hold yet; more of a held one
        // is added even when the inventory is full.
        if (party.GetItemNum(drop.item->guId) == 0 && party.checkInventoryEmptyNum() <= 0) {
            owner.mapScene->ShowTrashWindow(drop.item->guId, drop.count);
            return ChangeResultState(ResultState::InventoryMax);
        }
        party.AddItem(drop.item->guId, drop.count);
    }
    // Without drops the loop is skipped and this leads straight to the count.
    ChangeResultState(endOfPage() < countOf(drops) ? ResultState::ItemNextPage : ResultState::AddExp);
}

void ResultViewer::waitForNextPage() {
    blinkNewItems();
    if (isDecided()) {
        ++itemPageCount;
        ChangeResultState(ResultState::Item);
    }
}

void ResultViewer::blinkNewItems() {
    itemNewIconAnimationFrameCount += GameMain::getRelativeParam60FPS();
    // The icon changes between shown and hidden every 30 frames, whichever of the two states that
    // call this is active.
    if (itemNewIconAnimationFrameCount >= BLINK_TIME) {
        itemNewIconAnimationFrameCount = 0;
        isItemNewIconVisible = !isItemNewIconVisible;
    }
}

void ResultViewer::countUp() {
    // The count ends when the reward is used up or when nobody can gain any more, which also
    // covers an empty party.
    if (countupExp >= exp || std::ranges::none_of(characterLevelUpData, &CharacterLevelUpData::IsAddExp)) {
        cursolColor.setColor(Colors::White, Colors::White.withAlpha(0), BLINK_TIME);
        return ChangeResultState(ResultState::End);
    }

    const int step = countUpStep();
    // The reward is not divided: each member who can gain gets the whole step, while the shared
    // counter rises by it once.
    countupExp += step;
    for (CharacterLevelUpData& member : characterLevelUpData) {
        if (!member.IsAddExp())
            continue;
        member.totalExp = clampToInt(int64_t{member.totalExp} + step);
        if (member.CurrentExp() >= member.NextLevelNeedExp())
            levelUp(member);
    }

    // Members who rise in the same step share one window animation and one sound, and the count
    // pauses for all of them.
    if (std::ranges::any_of(characterLevelUpData, &CharacterLevelUpData::onLevelUpEffect)) {
        levelupWindowSizeTweener.Begin(0, 1, OPENING_TIME);
        Audio::PlaySound(owner.se.levelup);
        ChangeResultState(ResultState::LevelUpWindowOpen);
    }
}

// A step never carries anyone past a level.
int ResultViewer::countUpStep() const {
    if (exp <= SMALL_REWARD)
        return 1;
    const auto shareOf = [](int amount) { return toInt(static_cast<float>(amount) * COUNT_SHARE); };
    // The smallest limit wins. For a reward of 1000 the share is 50; a member whose level takes
    // 300 lowers it to 15, and if that member lacks only 4 points, the step is 4.
    int step = std::min(shareOf(exp), exp - countupExp);
    for (const CharacterLevelUpData& member : characterLevelUpData) {
        if (member.IsAddExp())
            step =
                std::min({step, shareOf(member.NextLevelNeedExp()), member.NextLevelNeedExp() - member.CurrentExp()});
    }
    // A share of a small amount can come to 0, which would stall the count forever.
    return std::max(step, 1);
}

void ResultViewer::levelUp(CharacterLevelUpData& member) const {
    member.onLevelUpEffect = true;
    // This must come before the loop, because CurrentLevel reads NextLevel and the skills are
    // matched against the level just reached.
    ++member.resultStatus.NextLevel;
    member.learnSkills.clear();
    for (const Rom::Hero::SkillLearnLevel& entry : member.player->player->rom->skillLearnLevelsList) {
        const auto* skill = catalog->getItemFromGuid<Rom::Skill>(entry.skill);
        // The insertion is tested last, so that only skills of this level are marked as displayed.
        // A skill listed twice is named once, and one the catalog lacks is passed over.
        if (skill && entry.level == member.CurrentLevel() && member.displayedSkills.insert(entry.skill).second)
            member.learnSkills.push_back(skill->name);
    }
    member.player->ChangeEmotion(Resource::Face::FaceType::FACE_SMILE);
}

void ResultViewer::showLevelUp() {
    // The window closes by itself after 120 frames, or earlier on the decide key.
    if (resultFrameCount >= LEVEL_UP_TIME || isDecided()) {
        levelupWindowSizeTweener.Begin(0, OPENING_TIME, 1, TweenStyle::Liner);
        ChangeResultState(ResultState::LevelUpWindowClose);
    }
}

void ResultViewer::finishLevelUp() {
    if (levelupWindowSizeTweener.IsPlayTween())
        return;
    // The flags have to be cleared before the count resumes, or its next step would take them for
    // a new level-up and open the window again.
    for (CharacterLevelUpData& member : characterLevelUpData)
        member.onLevelUpEffect = false;
    ChangeResultState(ResultState::AddExp);
}

void ResultViewer::updateGauges() {
    for (CharacterLevelUpData& member : characterLevelUpData)
        member.resultStatus.GaugeParcent = member.gaugeFraction();
}

} // namespace Tavek::Engine
