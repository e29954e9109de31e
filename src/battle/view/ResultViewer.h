#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <unordered_set>
#include <vector>

#include "battle/view/ResultStatusWindowDrawer.h"
#include "battle/view/Tween.h"
#include "core/OrderedMap.h"
#include "ui/framework/Blinker.h"
#include "ui/framework/IconSheets.h"

namespace Tavek::Engine {

class BattlePlayerData;

/// The screen after a victory: it lists the rewards, hands the dropped items to the party and counts the experience up.
/// The count is for show: the map scene gives the experience and the money. The battle sequence manager owns it.
class ResultViewer {
public:
    explicit ResultViewer(GameMain& owner) : owner(owner) {}

    void LoadResourceData(Catalog& catalog);
    void ReleaseResourceData();

    /// `itemDictonary` holds the items that the party has had before; the others are marked as new.
    void SetResultData(const std::vector<std::shared_ptr<BattlePlayerData>>& partyPlayer, int exp, int money,
                       const std::vector<Rom::Item*>& items, const OrderedMap<Guid, int>& itemDictonary);
    void Start();
    void Update();
    void Draw() const;
    /// All has been shown; the engine closes the screen.
    bool IsEnd() const { return resultState == ResultState::End; }

private:
    enum class ResultState : int32_t {
        StartWait,
        WindowOpen,
        Exp,
        Money,
        Item,
        InventoryMax,
        ItemNextPage,
        AddExp,
        LevelUpWindowOpen,
        LevelUp,
        LevelUpWindowClose,
        End,
    };

    /// How far the window has been filled in: each row stays once it is shown.
    enum class Rows { None, Title, Exp, Money, Item };

    struct Drop {
        const Rom::Item* item = nullptr;
        int count = 0;
        bool isNew = false;
    };

    /// One member's count of experience.
    struct CharacterLevelUpData {
        int CurrentLevel() const { return resultStatus.NextLevel; }
        /// What has been gained within the level, and what the whole level takes.
        int CurrentExp() const;
        int NextLevelNeedExp() const;
        bool IsLevelMax() const;
        bool IsAddExp() const;
        /// In whole percents.
        float gaugeFraction() const;

        std::shared_ptr<BattlePlayerData> player;
        ResultStatusWindowDrawer::StatusData resultStatus;
        int totalExp = 0;
        /// The names of the skills that came with the latest level.
        std::vector<std::string> learnSkills;
        std::unordered_set<Guid> displayedSkills;
        bool onLevelUpEffect = false;
    };

    /// What one battle loads.
    struct Skins {
        WindowSkin resultWindowDrawer;
        WindowSkin resultButtonDrawer;
        WindowSkin resultCursolDrawer;
        WindowSkin levelupWindowDrawer;
        WindowSkin learnSkillWindowDrawer;
        ResultStatusWindowDrawer resultStatusWindowDrawer;
        ImageHandle result3dImageId;
        IconSheets icons;
    };

    struct Layout;

    static constexpr Vector2 ResultWindowSize{560, 440};

    void ChangeResultState(ResultState state);
    void changeStateIf(bool condition, ResultState state);
    void stepState();
    void openWindow();
    void showRow(Rows row, ResultState next);
    void handOutDrops();
    void waitForNextPage();
    void blinkNewItems();
    void countUp();
    int countUpStep() const;
    void levelUp(CharacterLevelUpData& member) const;
    void showLevelUp();
    void finishLevelUp();
    void updateGauges();
    int ItemPageDisplayCount() const;
    int endOfPage() const;
    std::span<const Drop> dropsOnPage() const;

    void DrawFor2D() const;
    void DrawFor3D() const;
    void drawMember(const CharacterLevelUpData& member) const;
    void drawLevelUp(const CharacterLevelUpData& member, Vector2 anchor) const;
    /// Gives the height of its panel.
    float drawLearntSkill(const std::string& name, Vector2 bottomLeft) const;
    void drawRewards(const Layout& layout, Vector2 corner) const;
    void drawDrops(Vector2 firstCell, int columns) const;
    void drawDrop(const Drop& drop, Vector2 cell) const;
    void drawButton(Vector2 position) const;
    Color dimmed(Color color) const { return color * alphaForProcessDropItem; }

    GameMain& owner;
    Catalog* catalog = nullptr;
    const Rom::GameSettings* gameSettings = nullptr;
    Skins skins;
    TextDrawer textDrawer{1};

    int exp = 0;
    int money = 0;
    std::vector<Drop> drops;
    std::vector<CharacterLevelUpData> characterLevelUpData;

    ResultState resultState = ResultState::StartWait;
    Rows shownRows = Rows::None;
    /// Since the state last changed.
    float resultFrameCount = 0;
    int countupExp = 0;
    /// From 1.
    int itemPageCount = 1;
    int processedDropItemIndex = 0;
    /// The window's brightness: it dims behind the discard flow.
    float alphaForProcessDropItem = 1;
    float itemNewIconAnimationFrameCount = 0;
    bool isItemNewIconVisible = false;
    TweenVector2 resultWindowSizeTweener;
    TweenFloat levelupWindowSizeTweener;
    Blinker cursolColor;
};

} // namespace Tavek::Engine
