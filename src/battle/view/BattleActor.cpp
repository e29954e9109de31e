// Making, equipping and drawing an actor.

#include "battle/view/BattleActor.h"

#include <utility>

#include "battle/engine/BattleCharacterPosition.h"
#include "battle/view/BattleViewer3D.h"
#include "core/RunReset.h"
#include "database/Catalog.h"
#include "database/resource/ResourceItem.h"
#include "database/rom/Hero.h"
#include "database/rom/Item.h"
#include "map/scene/MapCharacter.h"
#include "platform/gfx/Graphics.h"
#include "platform/models/ModifiedModelInstance.h"
#include "shell/gamedata/Party.h"

namespace Tavek::Engine {

MapData* BattleActor::map = nullptr;
const EventHeightMap BattleActor::dummyColList;

namespace {

// `map` is static and outlives any one actor, so it is nulled by this reset hook and not by a
// destructor.
const RunReset reset(RunReset::Layer::Game, [] { BattleActor::map = nullptr; });

struct HookNames {
    std::string_view right, left;
};
constexpr HookNames ITEM_HOOKS{"R_itemhook", "L_itemhook"};
constexpr HookNames HAND_HOOKS{"hook_R_hand", "hook_L_hand"};

const HookNames& hooksOf(const ModifiedModelInstance& body) {
    // An identity matrix is taken to mean that the body has no such node. Just the right hook is
    // tested, and its result picks the names for both hands.
    return body.inst->getNodeMatrix(ITEM_HOOKS.right) == SharpQorMath::Matrix4::identity() ? HAND_HOOKS : ITEM_HOOKS;
}

} // namespace

BattleActor::BattleActor(Resource::ResourceItem* graphic) : mapChr(std::make_shared<MapCharacter>()) {
    mapChr->ChangeGraphic(graphic, nullptr);
    mapChr->mapHeroSymbol = true;
    mapChr->useOverrideColor = true;
    setColor(Colors::White);
}

BattleActor::~BattleActor() {
    mapChr->Reset();
    // Hand has no destructor of its own, so the models have to be handed back to Graphics here.
    weapon.drop();
    shield.drop();
}

std::unique_ptr<BattleActor> BattleActor::GenerateFriend(const Catalog& catalog, const GameData::Hero& chr, int count,
                                                         int max, const GameData::Party* party) {
    const Guid graphic = party ? party->getMemberGraphic(*chr.rom) : chr.rom->graphic;
    // The constructor is private, which std::make_unique cannot reach, hence the plain new.
    std::unique_ptr<BattleActor> actor(new BattleActor(catalog.getItemFromGuid<Resource::ResourceItem>(graphic)));
    actor->mapChr->setBlend(SharpQorGfx::BLENDTYPE::kPREMULTIPLIED);
    actor->resetState(true, count, max);
    actor->createWeaponModel(catalog, chr);
    return actor;
}

std::unique_ptr<BattleActor> BattleActor::GenerateFriend(Catalog& catalog, Rom::Hero& chrRom, int count, int max) {
    return GenerateFriend(catalog, *GameData::Party::createHeroFromRom(catalog, chrRom), count, max);
}

std::unique_ptr<BattleActor> BattleActor::GenerateEnemy(Resource::ResourceItem* chr, int count, int max) {
    std::unique_ptr<BattleActor> actor(new BattleActor(chr));
    actor->resetState(false, count, max);
    return actor;
}

void BattleActor::resetState(bool isPlayer, int count, int max) {
    using enum BattleCharacterPosition::PosType;
    const Vector2 cell =
        BattleCharacterPosition::getPosition(BattleViewer3D::CenterOfField, isPlayer ? FRIEND : ENEMY, count, max);
    // The sign is opposite to the facing in both cases: a member looks along negative z and a
    // monster along positive z.
    frontDir = isPlayer ? 1 : -1;
    mapChr->setDirection(isPlayer ? Facing::NEG_Z : Facing::POS_Z, true);
    mapChr->freezeSheet(false);
    mapChr->setPosition(cell.x, cell.y);
    // Set after the position, since the height is taken from the map for where the body stands.
    mapChr->y = mapChr->getAdjustedYPosition(map);
    mapChr->hide = MapCharacter::HideCauses::NONE;
    mapChr->fixHeight = false;
    playMotion("wait2");

    // The queue goes first, and the type is then written past setActorState, which the present
    // state could refuse. Leaving ESCAPE this way also lets setColor work again.
    stateQueue.clear();
    // The state's option and wait stay, so a state queued next still waits out the one that was cut short.
    state.type = ActorStateType::WAIT;
    isSteppedOut = false;
    overRidedColor.reset();
}

void BattleActor::createWeaponModel(const Catalog& catalog, const GameData::Hero& chr) {
    weapon.hold(catalog, chr.equipments[GameData::Hero::WEAPON_SLOT]);
    shield.hold(catalog, chr.equipments[GameData::Hero::SHIELD_SLOT]);
}

void BattleActor::Hand::hold(const Catalog& catalog, const Rom::Item* next) {
    // Items are compared by address. The same one keeps its loaded model; a change to null, for an
    // empty hand, goes on to drop the old model and loads nothing.
    if (next == item)
        return;
    drop();
    item = next;
    if (const auto* resource = item ? catalog.getItemFromGuid<Resource::ResourceItem>(item->model) : nullptr)
        model = Graphics::LoadModel(resource->path);
    // A fresh model stays unseen until Draw has a hook matrix to place it at.
    hide();
}

void BattleActor::Hand::drop() {
    // The field is cleared as the model is handed over, so a second drop does not unload it twice.
    // `item` stays set: hold gives it a new value right afterwards, or the same item would count
    // as still loaded.
    Graphics::UnloadModel(std::exchange(model, nullptr));
}

void BattleActor::Hand::hide() const {
    if (model)
        model->inst->setVisibility(false);
}

void BattleActor::Hand::draw(SharpQorGfx::Render& scn, const SharpQorMath::Matrix4& hook) const {
    if (!model)
        return;
    // Undoes the hiding done at the start of BattleActor::Draw.
    model->inst->setVisibility(true);
    model->update();
    model->inst->update(GameMain::getElapsedTime());
    model->inst->setL2W(hook);
    model->inst->draw(scn);
}

void BattleActor::Draw(SharpQorGfx::Render& scn, bool isShadowScene) {
    // Hidden before the early return, so that weapon and shield do not stay visible when the body
    // is not drawn, as with a sprite in the shadow pass.
    weapon.hide();
    shield.hide();
    if ((isShadowScene && mapChr->isBillboard()) || !mapChr->draw(scn))
        return;
    // An event may change the body, so its hooks are not kept.
    if (const ModifiedModelInstance* body = mapChr->getModelInstance(); body && (weapon.model || shield.model)) {
        const HookNames& hooks = hooksOf(*body);
        weapon.draw(scn, body->inst->getNodeMatrix(hooks.right));
        shield.draw(scn, body->inst->getNodeMatrix(hooks.left));
    }
}

void BattleActor::setColor(Color color) {
    if (state.type != ActorStateType::ESCAPE)
        mapChr->ChangeColor(color.r, color.g, color.b, color.a);
}

bool BattleActor::sourceEqual(const Guid& graphic) const {
    const Resource::ResourceItem* shown = mapChr->getGraphic();
    // A body without a graphic is compared as a default Guid, so the null pointer is not followed.
    return (shown ? shown->guId : Guid()) == graphic;
}

bool BattleActor::isBillboardDead() const {
    return mapChr->isBillboard() && !mapChr->contains2dMotion("KO");
}

Vector2 BattleActor::getScreenPos(const SharpQorMath::Matrix4& pp, const SharpQorMath::Matrix4& vv,
                                  MapScene::EffectPosType posType) const {
    Point at;
    MapScene::GetCharacterScreenPos(*mapChr, at.x, at.y, pp, vv, posType);
    return {at.x, at.y};
}

Vector3 BattleActor::getPos() const {
    return mapChr->getPosition();
}

float BattleActor::Height() const {
    return mapChr->getHeight();
}

} // namespace Tavek::Engine
