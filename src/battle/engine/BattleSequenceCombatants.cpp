// Making and dismissing combatants, and the numbers on the members' panels.

#include <algorithm>

#include "battle/engine/BattleEnemyData.h"
#include "battle/engine/BattlePlayerData.h"
#include "battle/engine/BattleSequenceManager.h"
#include "battle/engine/BattleTargets.h"
#include "battle/engine/CommandTargetSelecter.h"
#include "battle/view/BattleViewer3D.h"
#include "battle/view/CharacterFaceImageDrawer.h"
#include "core/Text.h"
#include "database/Catalog.h"
#include "database/resource/Monster.h"
#include "database/rom/GameSettings.h"
#include "database/rom/Hero.h"
#include "database/rom/Monster.h"
#include "host/Engine.h"

namespace Tavek::Engine {
namespace {

constexpr int ROLL_FRAMES = 30;
constexpr int MONSTER_ESCAPE_PERCENT = 100;

// Fills either the numbers on display or those a panel rolls towards, depending on the status
// passed in.
void takePoints(BattleStatusData& status, const BattleCharacterBase& character) {
    status.HitPoint = character.HitPoint;
    status.MagicPoint = character.MagicPoint;
    status.MaxHitPoint = character.MaxHitPoint();
    status.MaxMagicPoint = character.MaxMagicPoint();
}

// Combines one flag for each raised value: power and speed above 0 give PowerUp | SpeedUp. Lowered
// values, below 0, show no icon.
int32_t buffsOf(const BattleCharacterBase& character) {
    using enum BattleStatusData::StatusIconType;
    return (character.PowerEnhancement > 0 ? PowerUp : None) | (character.VitalityEnhancement > 0 ? VitalityUp : None) |
           (character.MagicEnhancement > 0 ? MagicUp : None) | (character.SpeedEnhancement > 0 ? SpeedUp : None);
}

} // namespace

/// Pauses after each combatant, whose face or picture is loaded from its file.
Routine BattleSequenceManager::gatherCombatants(std::vector<Guid> monsters, std::vector<Point> monsterLayout) {
    // Must come before the clearing below, which drops the sides but not participants or the links
    // between the characters.
    dismissCombatants();
    playerData.clear();
    enemyMonsterData.clear();

    // By index, as the list is read again after each pause.
    for (int i = 0; isIndexOf(i, party->members) && countOf(playerData) < GameData::Party::MAX_PARTY; ++i) {
        addPlayerData(party->members[i]);
        co_await Routine::nextFrame();
    }
    // Only the 3D viewer limits the number of monsters; otherwise there is room for all that were
    // asked for.
    const int room = viewer3D() ? BattleViewer3D::MAX_ENEMIES : countOf(monsters);
    for (int i = 0; i < countOf(monsters) && countOf(enemyMonsterData) < room; ++i) {
        // A monster without a record adds nothing and takes up no room. The layout is still read
        // by the position in the request, so those after it keep their own places.
        addEnemyData(monsters[i], isIndexOf(i, monsterLayout) ? std::optional(monsterLayout[i]) : std::nullopt, -1);
        co_await Routine::nextFrame();
    }
    // Done once both sides are complete, because each character receives a copy of the lists.
    refreshSides();
}

// Gives each character its own side, itself included, and the opposing one. These are copies, so
// this has to run again whenever a side gains or loses someone.
void BattleSequenceManager::refreshSides() const {
    const BattleCharacters members(playerData.begin(), playerData.end());
    const BattleCharacters enemies(enemyMonsterData.begin(), enemyMonsterData.end());
    for (const auto& character : createBattleCharacterList()) {
        character->friendPartyMember = character->asPlayer() ? members : enemies;
        character->enemyPartyMember = character->asPlayer() ? enemies : members;
    }
}

/// Lets go of their pictures, and of the lists by which they would keep each other alive.
void BattleSequenceManager::dismissCombatants() {
    // Walks participants rather than the two sides, as monsters that fled or were replaced are
    // found only there. The exchange empties the list first, so a second call finds nobody to
    // dismiss.
    for (const auto& character : std::exchange(participants, {})) {
        character->forgetOthers();
        character->positiveEffectDrawers.clear();
        character->negativeEffectDrawers.clear();
        character->statusEffectDrawers.clear();
        if (BattlePlayerData* player = character->asPlayer())
            player->disposeFace();
        else
            character->asEnemy()->imageId.reset();
    }
    // These also share ownership of combatants and would keep them alive past this point.
    activeCharacter = commandSelectPlayer = nullptr;
    commandSelectedMemberCount = 0;
    battleEntryCharacters.clear();
    recoveryStatusInfo.clear();
}

std::shared_ptr<BattlePlayerData> BattleSequenceManager::addPlayerData(const std::shared_ptr<GameData::Hero>& hero) {
    auto player = std::make_shared<BattlePlayerData>();
    player->UniqueID = idNumber++;
    player->player = hero;
    player->setFaceImage(catalog.getItemFromGuid<Resource::Face>(hero->rom->face));
    player->EscapeSuccessMessage = gameSettings.glossary.battle_escape;
    // Set before applyParameters, which copies the ailments to the panel.
    player->Status = hero->statusAilments;
    // The count is taken before the member is added, so the first one gets place 0.
    player->calcHeroLayout(countOf(playerData));
    applyParameters(*player);
    // Has to precede the next line, which moves the pointer away.
    participants.push_back(player);
    return playerData.emplace_back(std::move(player));
}

// The order matters: the parameters first, then the panel from them, then the start and goal of a
// roll. Shown numbers and goal end up equal, so a panel does not roll because of this call.
void BattleSequenceManager::applyParameters(BattlePlayerData& player) const {
    const Common::DebugSettings& debug = owner.debugSettings;
    player.SetParameters(*player.player, debug.battleHpAndMpMax, debug.battleStatusMax, *party);
    SetBattleStatusData(player);
    SetNextBattleStatus(player);
}

// Makes a monster and adds it to the end of its side, or returns null if the guid has no record.
// An index of 0 or more replaces the monster with that UniqueID; -1 replaces none. The friend and
// enemy lists are not touched here, so refreshSides must follow.
std::shared_ptr<BattleEnemyData> BattleSequenceManager::addEnemyData(const Guid& guid, std::optional<Point> layout,
                                                                     int index) {
    auto* record = catalog.getItemFromGuid<Rom::Monster>(guid);
    if (!record)
        return nullptr;

    auto enemy = std::make_shared<BattleEnemyData>();
    enemy->monster = record;
    enemy->SetParameters(*record);
    enemy->EscapeSuccessBaseParcent = MONSTER_ESCAPE_PERCENT;
    enemy->EscapeSuccessMessage = Text::formatAuthored(gameSettings.glossary.battle_enemy_escape, record->name);
    enemy->image = catalog.getItemFromGuid<Resource::ResourceItem>(record->graphic);
    // The picture is loaded only if the graphic is a Monster resource; for any other kind imageId
    // stays as it was made.
    if (const auto* picture = catalog.getItemFromGuid<Resource::Monster>(record->graphic))
        enemy->imageId = ImageHandle::load(picture->path);
    if (layout) {
        enemy->pos = *layout;
        enemy->arrangmentType = BattleEnemyData::MonsterArrangementType::Manual;
    }

    // One that is replaced keeps its picture, to fade out with.
    const auto replaced = std::ranges::find(enemyMonsterData, index, &BattleEnemyData::UniqueID);
    // Removes it from the side but not from participants, which keeps it alive.
    if (replaced != enemyMonsterData.end())
        enemyMonsterData.erase(replaced);
    // A replacement takes over the number of the one it replaces, though not its position in the
    // list. Otherwise the number follows from the size: the first two monsters get 1 and 2.
    enemy->UniqueID = index >= 0 ? index : countOf(enemyMonsterData) + 1;
    participants.push_back(enemy);
    return enemyMonsterData.emplace_back(std::move(enemy));
}

// Members come first, then monsters. The result is a fresh list, so changes to either side do not
// disturb a loop over it.
BattleCharacters BattleSequenceManager::createBattleCharacterList() const {
    BattleCharacters all(playerData.begin(), playerData.end());
    all.insert(all.end(), enemyMonsterData.begin(), enemyMonsterData.end());
    return all;
}

// Asks for membership, not for health: the fallen still count, while monsters that fled or were
// replaced do not.
bool BattleSequenceManager::isInBattle(const std::shared_ptr<BattleCharacterBase>& character) const {
    return std::ranges::count(createBattleCharacterList(), character) > 0;
}

BattleTargets BattleSequenceManager::targets() const {
    return {catalog, Host::engine().random()};
}

BattleCharacters BattleSequenceManager::GetTargetCharacters(BattleCharacterBase& character) const {
    return targets().GetTargetCharacters(character, battleViewer->commandTargetSelector->CurrentSelectCharacter());
}

void BattleSequenceManager::ApplyPlayerDataToGameData(const BattlePlayerData& player) {
    GameData::Hero& hero = *player.player;
    hero.hitpoint = player.HitPoint;
    hero.magicpoint = player.MagicPoint;
    // Of the ailments only poison outlasts the battle: a member with poison and sleep leaves with
    // poison. A fallen member leaves with DOWN alone.
    hero.statusAilments = player.isDown() ? StatusAilments::DOWN : player.Status & StatusAilments::POISON;
}

void BattleSequenceManager::ApplyPlayerDataToGameData() const {
    for (const auto& player : playerData)
        ApplyPlayerDataToGameData(*player);
}

void BattleSequenceManager::ApplyDebugSetting() const {
    for (const auto& player : playerData) {
        // The fallen are raised before applyParameters, or it would copy DOWN to their panels
        // again.
        if (player->isDown()) {
            player->Status = StatusAilments::NONE;
            player->ChangeEmotion(Resource::Face::FaceType::FACE_NORMAL);
            player->characterImageColor = CharacterFaceImageDrawer::GetImageColor(*player);
        }
        applyParameters(*player);
    }
}

// The panels.

void BattleSequenceManager::SetBattleStatusData(BattlePlayerData& player) {
    BattleStatusData& shown = player.battleStatusData;
    takePoints(shown, player);
    shown.Name = player.Name;
    shown.StatusAilments = player.Status;
    shown.ParameterStatus = buffsOf(player);
}

// A roll starts from the numbers on display, not from the previous goal, so the panel does not
// jump if aimed again midway.
void BattleSequenceManager::SetNextBattleStatus(BattlePlayerData& player) {
    player.startStatusData = player.battleStatusData;
    takePoints(player.nextStatusData, player);
}

/// After an action or poison, which test play's switch for full HP and MP undoes.
void BattleSequenceManager::aimPanel(BattlePlayerData& player) const {
    if (owner.debugSettings.battleHpAndMpMax) {
        player.HitPoint = player.MaxHitPoint();
        player.MagicPoint = player.MaxMagicPoint();
    }
    SetNextBattleStatus(player);
}

// Moves one panel's HP along and tells whether it had to change. Rolling from 100 to 40, a tween
// value of 0.5 shows 70. Once the tween stops, the goal itself is set; that visit still returns
// true, and the next returns false.
bool BattleSequenceManager::UpdateBattleStatusData(BattlePlayerData& player) const {
    const int from = player.startStatusData.HitPoint;
    const int to = player.nextStatusData.HitPoint;
    int& shown = player.battleStatusData.HitPoint;
    if (shown == to)
        return false;
    // A float cannot reach every int, and the battle waits for the number to arrive.
    shown = statusUpdateTweener.IsPlayTween() ? toInt(mix(from, to, statusUpdateTweener.CurrentValue())) : to;
    return true;
}

// Runs from 0 to 1 rather than between HP values, so that one tweener serves all panels, each
// mapping it onto its own range.
void BattleSequenceManager::beginStatusRoll() {
    statusUpdateTweener.Begin(0, 1, ROLL_FRAMES);
}

// The |= does not stop early, so every panel is updated. The tweener advances once per call
// however many panels roll, and all of them keep the same pace.
bool BattleSequenceManager::rollStatusNumbers() {
    bool isRolling = false;
    for (const auto& player : playerData)
        isRolling |= UpdateBattleStatusData(*player);
    if (isRolling)
        statusUpdateTweener.Update();
    return isRolling;
}

} // namespace Tavek::Engine
