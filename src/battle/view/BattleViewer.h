#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "battle/view/BattleStatusWindowDrawer.h"
#include "battle/view/ChoiceWindowDrawer.h"
#include "battle/view/EffectDrawer.h"
#include "battle/view/Tween.h"
#include "battle/view/WindowType.h"
#include "core/Routine.h"

namespace Tavek::Engine {

class BattleCharacterBase;
class BattleDamageTextInfo;
class BattleEnemyData;
class BattlePlayerData;
class CommandTargetSelecter;
class VrCameraData;

/// All that a battle shows goes through its view. This one is the classic 2D presentation, and the base of the 3D one.
/// The battle sequence manager owns it, tells it what to show, and waits until it has been shown.
class BattleViewer {
public:
    using Players = std::vector<std::shared_ptr<BattlePlayerData>>;
    using Monsters = std::vector<std::shared_ptr<BattleEnemyData>>;
    using Combatants = std::vector<std::shared_ptr<BattleCharacterBase>>;

    static constexpr Vector2 StatusWindowSize{192, 72};

    explicit BattleViewer(GameMain& owner);
    virtual ~BattleViewer();

    // One battle: BattleStart, LoadResourceData, then Update and Draw every frame, then ReleaseResourceData.
    virtual void BattleStart(const Players& playerData, const Monsters& enemyMonsterData);
    virtual void LoadResourceData(Catalog& catalog, const Rom::GameSettings& gameSettings);
    virtual void Update(const Players& playerData, const Monsters& enemyMonsterData);
    /// Also moves the damage texts on, so every frame has to be drawn.
    virtual void Draw(const Players& playerData, const Monsters& enemyMonsterData);
    virtual void ReleaseResourceData();

    // What only a 3D view has.
    virtual Routine SetBackGround(Guid battleBg);
    virtual void SetupVrCameraData(bool /*bUpdateInfo*/) {}
    virtual VrCameraData* GetVrCameraData() { return nullptr; }

    /// Gives the members their corners and the monsters their slots.
    void refreshLayout(const Players& playerData, const Monsters& enemyMonsterData);
    static Vector2 GetMonsterDrawPosition(const BattleEnemyData& monster);
    static float GetMonsterDrawScale(const BattleEnemyData& monster, int enemyCount);
    static Rectangle GetMonsterDrawRect(const BattleEnemyData& monster, float scale);

    void OpenWindow(WindowType windowType);
    void CloseWindow() { displayWindow = WindowType::None; }
    void SetDisplayMessage(std::string text, WindowType windowType);
    WindowType shownWindow() const { return displayWindow; }
    const std::string& shownMessage() const { return displayMessageText; }

    /// Keeps the texts, in place of any others, until they are started.
    void SetDamageTextInfo(std::vector<BattleDamageTextInfo> damageTextInfo);
    /// Starts them.
    void SetDamageTextInfo();
    bool IsPlayDamageTextAnimation() const;

    // An action's effect on its own side and on the other. All the targets of one side share a playback.
    void SetBattlePlayerEffect(const Guid& guid, std::shared_ptr<BattleCharacterBase> target);
    void SetBattleMonsterEffect(const Guid& guid, std::shared_ptr<BattleCharacterBase> target);
    bool IsEffectEndPlay() const { return playerEffectDrawer.isEndPlaying && monsterEffectDrawer.isEndPlaying; }

    void AddFadeOutCharacter(std::shared_ptr<BattleCharacterBase> character);
    void AddFadeInCharacter(std::shared_ptr<BattleCharacterBase> character);
    bool IsFadeEnd() const { return fadeoutEnemyList.empty() && fadeinEnemyList.empty(); }

    // Rebuild a combatant's marks from its buffs, debuffs and ailments.
    void SetPlayerStatusEffect(BattlePlayerData& player) const;
    void SetMonsterStatusEffect(BattleEnemyData& monster) const;

    // These exist from LoadResourceData to ReleaseResourceData.
    std::unique_ptr<ChoiceWindowDrawer> battleCommandChoiceWindowDrawer;
    std::unique_ptr<ChoiceWindowDrawer> skillSelectWindowDrawer;
    std::unique_ptr<ChoiceWindowDrawer> itemSelectWindowDrawer;
    std::unique_ptr<CommandTargetSelecter> commandTargetSelector;

    Vector2 CommandWindowBasePosition;
    /// The command window's needle points right.
    bool BallonImageReverse = false;
    // The engine begins both as the battle fades in.
    TweenFloat openingMonsterScaleTweener;
    TweenColor openingColorTweener;
    // The engine empties them when an action has been shown.
    Combatants effectDrawTargetPlayerList;
    Combatants effectDrawTargetMonsterList;

protected:
    struct Area {
        Vector2 position;
        Vector2 size;
    };
    /// Where the damage texts of a combatant jump. Without a place they are dropped.
    using DamageTextAnchor = std::function<std::optional<Vector2>(BattleCharacterBase&)>;

    /// The monsters that the target cursor is not on.
    static constexpr Color DIMMED{64, 64, 64, 192};

    /// Every window but the command window.
    void Draw_Tiny();
    /// The part of `full` that the opening command window covers.
    Area commandWindowArea(Area full) const;
    void drawCommandList(Area area);
    void drawDamageTexts(const DamageTextAnchor& anchorOf);
    static void drawActionEffect(const EffectDrawer& effect, const Combatants& targets);
    /// Call every frame with the monster under the cursor, or null: one that is newly pointed at gets its marks.
    void noteSelectedMonster(const Monsters& enemyMonsterData, BattleEnemyData* selected);
    /// A combatant's marks in a row about `centre`, or lower if that is too near the top of the screen.
    static void drawStatusMarks(const BattleCharacterBase& character, Vector2 centre);
    bool isOpening() const { return openingMonsterScaleTweener.IsPlayTween() && openingColorTweener.IsPlayTween(); }
    static bool isAmong(const BattleCharacterBase& character, const Combatants& list);

    GameMain& game;
    Catalog* catalog = nullptr;
    WindowType displayWindow = WindowType::None;
    TextDrawer textDrawer{1};
    std::optional<BattleStatusWindowDrawer> battleStatusWindowDrawer;
    EffectDrawer playerEffectDrawer;
    EffectDrawer monsterEffectDrawer;
    /// Pulses whoever the target cursor is on.
    Blinker blinker{Colors::White, Colors::White.withAlpha(0), 20};

private:
    /// The rows of the command list, unless a member has more commands.
    static constexpr int COMMAND_ROWS = 5;

    /// The members that the screen has corners for.
    static std::span<const std::shared_ptr<BattlePlayerData>> fielded(const Players& playerData);
    std::unique_ptr<ChoiceWindowDrawer> makeCommandList(const Rom::GameSettings& gameSettings) const;
    std::unique_ptr<ChoiceWindowDrawer> makePagedList(const Rom::GameSettings& gameSettings, WindowType type) const;
    void forgetBattle();
    void restartCursorPulse();
    void startActionEffect(EffectDrawer& effect, const Guid& guid) const;
    void updateFades();

    void drawMonsters(const Monsters& enemyMonsterData);
    void drawMonster(BattleEnemyData& monster, float scale) const;
    bool isPointedAt(const BattleEnemyData& monster) const;
    Color tintOf(const BattleEnemyData& monster) const;
    void drawMember(const BattlePlayerData& player);
    void drawCommandWindow();
    void drawMessage() const;
    void drawPagedList(ChoiceWindowDrawer& list) const;
    void drawDamageText(const BattleDamageTextInfo& text, Vector2 anchor) const;

    WindowSkin windowDrawer;
    ImageHandle damageNumberImageId;
    ImageHandle serifImageId;
    StatusMarks statusMarks;

    std::string displayMessageText;
    TweenVector2 tweenBattleCommandWindowScale;
    Blinker choiceWindowCursolColor;
    std::vector<BattleDamageTextInfo> damageTextList;
    Combatants fadeoutEnemyList;
    Combatants fadeinEnemyList;
    /// Only compared.
    const BattleEnemyData* prevSelectedMonster = nullptr;
};

} // namespace Tavek::Engine
