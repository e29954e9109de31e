/*
 * Builds a small game with 3D battles and drives it for tests. The constructor makes the records
 * and the files they need, and the fields of the class refer to those records. fightBoss() starts
 * a battle from an event and stops at the first command, playInBattle() runs script lines inside
 * it, and finishBattle() plays it to the end. The static helpers read an actor's place and motion
 * back for comparison.
 */
#include "battle/view/ModernGame.h"

#include <stdexcept>

#include "battle/engine/BattleEventController.h"
#include "database/resource/MapChip.h"
#include "host/scene/Animator.h"
#include "platform/models/ModifiedModelInstance.h"
#include "support/GltfBuilder.h"

namespace Tavek::Testing {

using namespace Engine;

// addField() runs here before the other fields of the class are set, so it cannot rely on any of
// them.
ModernGame::ModernGame()
    : sand(addField("sand", SAND_COLOR)),
      sword(add<Rom::Item>("Sword")),
      spell(addSkill("Spark", Rom::TargetType::ENEMY_ALL)),
      ben(addMember("Ben")),
      slime(addMonster("Slime", 20)),
      golem(addMonster("Golem", 20)) {
    settings.battleType = Rom::GameSettings::BattleType::MODERN;
    settings.systemGraphics.battleCommands3D = settings.systemGraphics.battleStatus3D = settings.menuWindow;
    map.mapBattleSetting.battleBg = sand.guId;
    map.mapBattleSetting.battleBgCenterX = map.mapBattleSetting.battleBgCenterY = FIELD_SIDE / 2;

    ben.graphic = addModel("ben", Colors::White, {"attack", "wait", "walk", "skill", "damage", "KO", "win"}).guId;
    slime.graphic = addCharacter("slime", SLIME_COLOR).guId;
    golem.graphic = addModel("golem", GOLEM_COLOR, {"run", "wait", "keepdown"}).guId;
    sword.setType(Rom::ItemType::WEAPON);
    sword.model = addModel("sword", Colors::Black, {}).guId;
    sword.equipable->dexterity = 100;
    ben.equipments.weapon = sword.guId;
    spell.enemyEffect->hitpoint = 3;
}

Rom::Map& ModernGame::addField(const std::string& name, Color ground) {
    constexpr int side = Resource::MapChip::MAPCHIP_GRID_SIZE;
    Rom::Map& field = addMap(name, FIELD_SIDE, FIELD_SIDE);
    field.addChip(1, addImage<Resource::MapChip>("res/mapchip/" + name + ".png", {side, side, ground}).guId);
    // Cell 45 is column 5 of row 2; the loop lays chip 1 on each of the 400 cells.
    for (int cell = 0; cell < FIELD_SIDE * FIELD_SIDE; ++cell)
        field.setTerrainAttrib(cell % FIELD_SIDE, cell / FIELD_SIDE, 1);
    return field;
}

Resource::Character& ModernGame::addModel(const std::string& name, Color color, const std::vector<std::string>& motions,
                                          const std::string& hook) {
    // The position of the hook in model.nodes below; the two have to change together.
    constexpr int HOOK_NODE = 2;
    constexpr Vector3 HAND{0.5f, 0.5f, 0};
    GltfBuilder model;
    model.nodes = {{.name = "Spine"},
                   {.name = "Body", .panel = {{.max = {0.5f, 1.5f}, .color = color, .joints = {0}}}},
                   {.name = hook, .position = HAND}};
    for (const std::string& motion : motions) {
        // The takes are still empty for the first motion alone, so just that one lifts the hook,
        // from height 0.5 to 1.5.
        const Vector3 lift(0, model.takes.empty() ? 1 : 0, 0);
        model.takes.push_back({.name = motion, .moves = {{HOOK_NODE, {HAND, HAND + lift}}}});
    }
    const std::string stem = "res/character/3D/" + name + "/" + name;
    model.write(files, stem);
    auto& record = add<Resource::Character>(name);
    record.path = storedPath(stem + ".gltf");
    return record;
}

void ModernGame::fightBoss(const Monsters& monsters, const Rom::Map& arena) {
    // The attributes carry no names, so the order of the pushes matters: after the count come the
    // monsters' ids, three flags, an empty id and the arena.
    Command line(Command::FuncType::BOSSBATTLE, countOf(monsters));
    for (const Rom::Monster* kind : monsters)
        line.pushAttr(kind->guId);
    for (const int flag : {1, 0, 0})
        line.pushAttr(flag);
    line.pushAttr(Guid());
    line.pushAttr(arena.guId);
    launch({line});
    stepUntil([&] { return mapScene().isBattle; });
    playTurn();
}

void ModernGame::finishBattle() {
    playOut();
    stepUntil([&] { return mapScene().playerLocked == 0; });
    step();
}

void ModernGame::playInBattle(Lines lines) {
    const auto script = std::make_shared<Rom::Script>();
    script->commands = std::move(lines);
    script->trigger = Trigger::BATTLE_TURN;
    // The reference is used again after the loop, so the controller must outlive the script, even
    // one that ends the battle.
    BattleEventController& events = *battle().battleEvents;
    const auto runner = std::make_shared<ScriptRunner>(events, std::make_shared<MapCharacter>(), script);
    events.runnerDic.Add(runner->key, runner);
    runner->Run();
    // Arrivals and departures are only taken up when the battle asks whether it may go on.
    stepUntil([&] { return !events.isBusy(); });
    events.runnerDic.Remove(runner->key);
}

ModernGame::Actor& ModernGame::monsterActor(int index) const {
    Actor* actor = view().searchFromActors(&monster(index));
    if (!actor)
        throw std::logic_error("that monster has no actor");
    return *actor;
}

// Both points are truncated before the subtraction. With a centre at 10, an actor at 9.5 gives 9 -
// 10 = -1, whereas truncating the difference -0.5 would give 0.
Point ModernGame::placeOf(const Actor& actor) {
    return truncated(Vector2(actor.X(), actor.Z())) - truncated(BattleViewer3D::CenterOfField);
}

// An actor without a model instance reports the motion stored in its map character. For a model
// the first animator decides, and without an animator or a clip the name is empty.
std::string ModernGame::motionOf(const Actor& actor) {
    const ModifiedModelInstance* model = actor.mapChr->getModelInstance();
    if (!model)
        return actor.mapChr->nowMotion;
    const auto animators = model->inst->instance->getComponentsInChildren<Host::Animator>();
    return !animators.empty() && animators[0]->clip() ? animators[0]->clip()->name : "";
}

} // namespace Tavek::Testing
