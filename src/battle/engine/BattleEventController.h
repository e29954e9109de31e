#pragma once

#include <memory>

#include "map/scene/MapScene.h"
#include "script/ScriptRunner.h"

namespace Tavek::Engine {

/// The scene against which scripts run during a battle. The battle sequence manager owns one for each battle.
class BattleEventController final : public MapScene {
public:
    using Command = Rom::Script::Command;

    /// A queued change of the battle's party or monsters.
    struct MemberChangeData {
        /// Set when it is taken up; the script that asked for it waits until then.
        bool finished = false;
    };

    BattleEventController* asBattleHost() override { return this; }

    /// Runs a common event of the map within the battle.
    void start(const Guid& commonExec);

    // What script commands do to the battle.

    void showBattleUi(bool v);
    void healMonster(const Command& line);
    void healParty(const Command& line);
    void setNextAction(const Command& line);
    void setBattleStatus(const Command& line, bool typeReduced);
    std::shared_ptr<MemberChangeData> addMonster(const Command& line);
    std::shared_ptr<MemberChangeData> addRemoveMember(const Command& line);
    void battleStop();
    void fullRecovery(bool poison, bool revive);
    void addStatus(const GameData::Hero& member, ScriptRunner::HeroStatusType type, int num);
    void refreshEquipmentEffect(GameData::Hero& member);
    void RefreshHeroMapChr(const Rom::Hero& rom);
    bool MoveCharacter(MapCharacter& chr, int dir, bool ignoreHeight);

    // What scripts can ask about it.

    std::shared_ptr<MapCharacter> getBattleActorMapChr(const Command& line) const;
    int getStatus(Command::IfHeroSourceType kind, int option, const GameData::Hero& member) const;
    int getStatus(Command::VarHeroSourceType kind, const GameData::Hero& member) const;
    int getPartyStatus(Command::VarHeroSourceType kind, int index) const;
    int getEnemyStatus(Command::VarHeroSourceType kind, int index) const;
    Guid getEnemyGuid(int index) const;
    bool existMember(const Guid& heroGuid) const;

    /// 1 for a win, 2 for a loss, 3 for an escape.
    static inline int lastBattleResult = 0;
    static inline int lastSkillTargetIndex = 0;
};

} // namespace Tavek::Engine
