/*
 * Fills a monster's battle values from its database record and runs the blink that opens its
 * action. ExecuteCommandStart begins the colour tween, and Update has to be called for it to
 * advance.
 */
#include "battle/engine/BattleEnemyData.h"

#include "database/rom/Monster.h"

namespace Tavek::Engine {
namespace {

constexpr int BLINK_FRAMES = 4, BLINK_PASSES = 4;

} // namespace

// The record's power and vitality take no part in battle.
void BattleEnemyData::SetParameters(const Rom::Monster& m) {
    // Current points and maxima are set together, so the monster starts with full HP and MP.
    HitPoint = MaxHitPointBase = m.hitpoint;
    MagicPoint = MaxMagicPointBase = m.magicpoint;
    AttackBase = m.attack;
    DefenseBase = m.defense;
    MagicBase = m.magic;
    SpeedBase = m.speed;
    EvationBase = m.evasion;
    DexterityBase = m.dexterity;
    // The order is that of AttackAttributeType, with the leading 0 for None.
    ResistanceAttackAttributeBase = {
        0, m.attrADefense, m.attrBDefense, m.attrCDefense, m.attrDDefense, m.attrEDefense, m.attrFDefense};
    ResistanceAilmentStatus = {m.poisonResistant,    m.sleepResistant,       m.paralysisResistant,
                               m.confusionResistant, m.fascinationResistant, m.deathResistant};
    PoisonDamegePercent = m.poisonDamegePercent;
    AttackEffect = m.attackEffect;
    Name = m.name;
}

void BattleEnemyData::Update() {
    commandEffectColor.Update();
}

void BattleEnemyData::ExecuteCommandStart() {
    commandEffectColor.Begin(Colors::White.withAlpha(0), Colors::White, BLINK_FRAMES, BLINK_PASSES,
                             TweenStyle::PingPong);
    // The base version tells actionHandler, so dropping this call would silence the listener.
    BattleCharacterBase::ExecuteCommandStart();
}

} // namespace Tavek::Engine
