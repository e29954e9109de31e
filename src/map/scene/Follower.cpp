/*
 * Keeps one character in the scene's list that stands for a party member or a fixed graphic. The
 * constructors all end in `recreate`, which drops the old character and builds a new one from
 * `entry`. The remaining methods pass changes on to that character and do nothing while there is
 * none.
 */
#include "map/scene/Follower.h"

#include <algorithm>

#include "database/Catalog.h"
#include "map/scene/MapCharacter.h"
#include "map/scene/MapScene.h"
#include "shell/gamedata/GameDataManager.h"

namespace Tavek::Engine {

Follower::Follower(MapScene& s, int index) {
    entry.partyIndex = index;
    recreate(s);
}

Follower::Follower(MapScene& s, const Guid& guid) {
    entry.type = Entry::FollowerType::GRAPHIC;
    entry.graphic = guid;
    recreate(s);
}

Follower::Follower(MapScene& s, Entry saved) : entry(std::move(saved)) {
    recreate(s);
}

bool Follower::recreate(MapScene& s) {
    const bool isOnMap = std::ranges::find(s.mapCharList, mapChr) != s.mapCharList.end();
    // Read before `finalize`, which clears `mapChr`. A follower without a character on the map
    // starts out facing +z.
    const Vector3 facing = isOnMap ? mapChr->getCurDir() : Vector3(0, 0, 1);
    finalize(s);

    const GameData::Party& party = s.owner->data->party;
    const bool isMember = entry.graphic.empty();
    // The old character is already gone here, so a slot that the party no longer fills leaves
    // nobody on the map.
    if (isMember && !isIndexOf(entry.partyIndex, party.members))
        return false;

    const Guid graphic = isMember ? party.getMemberGraphic(entry.partyIndex) : entry.graphic;
    mapChr = std::make_shared<MapCharacter>();
    mapChr->ChangeGraphic(s.owner->catalog->getItemFromGuid<Resource::ResourceItem>(graphic), s.mapDrawer.get());
    mapChr->mapHeroSymbol = isMember;
    mapChr->setCurDir(facing);
    mapChr->setTgtDir(facing);
    s.mapCharList.push_back(mapChr);
    return true;
}

void Follower::finalize(MapScene& s) {
    if (!mapChr)
        return;
    // The graphic is freed now and not left to the destructor, since others may still share the
    // character.
    mapChr->Reset();
    std::erase(s.mapCharList, std::exchange(mapChr, nullptr));
}

void Follower::setPosition(float x, float y) {
    if (mapChr)
        mapChr->setPosition(x, y);
}

void Follower::setVisibility(bool v) {
    if (mapChr)
        mapChr->setHidden(MapCharacter::HideCauses::BY_FOLLOWERS, !v);
}

void Follower::updateMotion(const MapCharacter& hero) {
    if (!mapChr)
        return;
    if (!hero.nowMotion.empty())
        mapChr->playMotion(hero.nowMotion);
    mapChr->mMoveStep = hero.mMoveStep;
}

} // namespace Tavek::Engine
