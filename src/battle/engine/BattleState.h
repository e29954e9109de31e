#pragma once

#include <cstdint>

namespace Tavek::Engine {

/// The steps of the turn machine. Drawing and the battle events compare their order.
enum class BattleState : int32_t {
    StartFlash,
    StartFadeOut,
    StartFadeIn,
    BattleStart,
    Wait,
    PlayerTurnStart,
    CheckTurnRecoveryStatus,
    DisplayTurnRecoveryStatus,
    SelectActivePlayer,
    CheckCommandSelect,
    SetPlayerBattleCommand,
    SelectPlayerBattleCommand,
    SetPlayerBattleCommandTarget,
    SetEnemyBattleCommand,
    ReadyExecuteCommand,
    ExecuteBattleCommand,
    SetStatusMessageText,
    DisplayStatusMessage,
    DisplayStatusDamage,
    SetCommandMessageText,
    DisplayMessageText,
    SetCommandEffect,
    DisplayCommandEffect,
    DisplayDamageText,
    CheckCommandRecoveryStatus,
    DisplayCommandRecoveryStatus,
    CheckBattleCharacterDown1,
    FadeMonsterImage1,
    BattleFinishCheck1,
    ProcessPoisonStatus,
    CheckBattleCharacterDown2,
    FadeMonsterImage2,
    BattleFinishCheck2,
    PlayerChallengeEscape,
    StartBattleFinishEvent,
    ProcessBattleFinish,
    Result,
    PlayerEscapeSuccess,
    StopByEvent,
    PlayerEscapeFail,
    MonsterEscape,
    SetFinishEffect,
    FinishFadeOut,
    FinishFadeIn,
};

/// The steps by which one member chooses a command. The turn machine reads the last two.
enum class SelectBattleCommandState : int32_t {
    None,
    CommandSelect,
    Attack_Command,
    Attack_MakeTargetList,
    Attack_SelectTarget,
    Guard_Command,
    Charge_Command,
    SkillSameEffect_Command,
    SkillSameEffect_MakeTargetList,
    SkillSameEffect_SelectTarget,
    Skill_Command,
    Skill_SelectSkill,
    Skill_MakeTargetList,
    Skill_SelectTarget,
    Item_Command,
    Item_SelectItem,
    Item_MakeTargetList,
    Item_SelectTarget,
    Escape_Command,
    Back_Command,
    CommandEnd,
    CommandCancel,
};

enum class BattleResultState : int32_t {
    /// No battle has run yet.
    Standby,
    NonFinish,
    Win,
    Lose_GameOver,
    /// The battle was one that may be lost.
    Lose_Continue,
    /// The party fled, or an event stopped the battle.
    Escape,
    /// The game-over settings revive the party.
    Lose_Advanced_GameOver,
    Escape_ToTitle,
};

} // namespace Tavek::Engine
