/*
 * Keeps the column of followers behind the hero: it makes them, moves them along the hero's
 * recorded trail, shows or hides them and puts them in a new order. In an update the motions come
 * first, then the moves, then the first follower with a character takes over the hero's facing and
 * height, and last the visibility is set. The game data keeps the followers' entries, and a sort
 * rewrites them at its end.
 */
#include <algorithm>

#include "map/scene/MapCharacter.h"
#include "map/scene/MapEngine.h"
#include "map/scene/MapScene.h"
#include "shell/gamedata/GameDataManager.h"

namespace Tavek::Engine {

namespace {

using FollowerType = Follower::Entry::FollowerType;

/// Followers closer together than this show as one.
constexpr float STACKED_DISTANCE = 0.1f;

GameData::Followers& savedColumn(const MapScene& scene) {
    return scene.owner->data->start.followers;
}

/// Moves the first follower that matches; false when none does.
template <class Matches>
bool moveFirst(std::vector<Follower>& from, std::vector<Follower>& to, Matches matches) {
    const auto found = std::ranges::find_if(from, matches);
    if (found == from.end())
        return false;
    // Moved out before the erase, and the others keep their order. The two lists must be different
    // ones, or the push could invalidate the iterator.
    to.push_back(std::move(*found));
    from.erase(found);
    return true;
}

} // namespace

bool MapEngine::visibility() const {
    return savedColumn(owner).visible;
}

void MapEngine::createFollowers(float x, float y) {
    std::vector<Follower::Entry>& saved = savedColumn(owner).list;
    // Without saved entries each party slot gets a follower and is saved; saved entries without
    // followers are built from the save; existing followers are only recreated.
    if (saved.empty()) {
        for (int slot = 0; slot < GameData::Party::MAX_PARTY; ++slot)
            saved.push_back(followers.emplace_back(owner, slot).entry);
    } else if (followers.empty()) {
        for (const Follower::Entry& entry : saved)
            followers.emplace_back(owner, entry);
    } else {
        for (Follower& follower : followers)
            follower.recreate(owner);
    }
    for (Follower& follower : followers) {
        follower.setPosition(x, y);
        // The height decides whether it stands on a roof or under it.
        if (follower.mapChr)
            follower.mapChr->y = hero().y;
    }
    updateFollowers();
}

void MapEngine::updateFollowers() {
    for (Follower& follower : followers)
        follower.updateMotion(hero());
    moveFollowersForFreeMove();

    // Not always the first in the list, since a follower may have no character. This comes after
    // the move, which has set the facing from the trail.
    if (const auto leader = std::ranges::find_if(followers, [](const Follower& f) { return f.mapChr != nullptr; });
        leader != followers.end()) {
        MapCharacter& standIn = *leader->mapChr;
        standIn.setDirectionFromRadian(hero().getDirectionRadian());
        standIn.setCurDir(hero().getCurDir());
        standIn.setTgtDir(hero().getCurDir());
        standIn.y = hero().y;
        standIn.offsetY = hero().offsetY;
    }
    // The second argument leaves the saved setting alone, so view mode hides the column only for
    // the time being.
    setFollowersVisible(visibility() && !isViewMode(), false,
                        isViewMode() || hero().isHiddenBy(MapCharacter::HideCauses::BY_EVENT));
}

void MapEngine::setFollowersVisible(bool flag, bool setToCurrent, bool forceHide) {
    // The first follower stands in for the hero.
    if (owner.hero)
        hero().setHidden(MapCharacter::HideCauses::BY_FOLLOWERS, flag);

    Vector3 ahead;
    for (Follower& follower : followers) {
        if (!follower.mapChr)
            continue;
        const Vector3 position = follower.mapChr->getPosition();
        // Measured from the last one not stacked: at 5, 5.05 and 5.12 the second is hidden, while
        // the third, 0.12 from the first, does not count as stacked.
        const bool isStacked = (position - ahead).length() < STACKED_DISTANCE;
        // A column that is being hidden first walks up to the hero.
        follower.setVisibility(!isStacked && !forceHide && (flag || follower.prevIndex > 0));
        if (!isStacked)
            ahead = position;
    }
    if (setToCurrent)
        savedColumn(owner).visible = flag;
}

void MapEngine::moveFollowersForFreeMove() {
    trail.record(hero());
    float cellsBehind = 0;
    int lastIndex = 0;
    for (Follower& follower : followers) {
        if (!follower.mapChr)
            continue;
        follower.prevIndex = trail.getIndexByTotalStep(cellsBehind, follower.prevIndex, follower.mapChr->mMoveStep);
        moveFollower(*follower.mapChr, trail[follower.prevIndex]);
        lastIndex = std::max(lastIndex, follower.prevIndex);
        // A visible column is spaced 0, 1, 2 cells behind; a hidden one asks for 0 throughout and
        // so closes up on the hero.
        if (visibility())
            ++cellsBehind;
    }
    trail.trim(lastIndex);
}

void MapEngine::moveFollower(MapCharacter& chr, const PosLog& to) {
    const Vector2 move{to.x - chr.getPosition().x, to.z - chr.getPosition().z};
    if (move == Vector2{})
        return;
    // Without an engine to ask, other characters do not block the follower, but the ground still
    // can. The facing comes from the trail point, not from the move.
    chr.Walk(move.x, move.y, false, *owner.mapDrawer, eventHeightMap, true, false, nullptr);
    chr.setDirectionFromRadian(to.dirRad, true, true);
    chr.setCurDir(to.dirVec);
    chr.setTgtDir(to.dirVec);
    chr.updatePosAngle(owner.yangle);
}

void MapEngine::startFollowerSort() {
    followersSortingBuffer = std::exchange(followers, {});
}

void MapEngine::pushFollower(int partyIndex) {
    const auto matches = [&](const Follower& follower) {
        return follower.entry.type == FollowerType::PARTY_MEMBER && follower.entry.partyIndex == partyIndex;
    };
    // A match is moved, not rebuilt, so it keeps its character.
    if (!moveFirst(followersSortingBuffer, followers, matches))
        followers.emplace_back(owner, partyIndex);
}

void MapEngine::pushFollower(const Guid& guid) {
    const auto matches = [&](const Follower& follower) {
        return follower.entry.type == FollowerType::GRAPHIC && follower.mapChr && follower.mapChr->getGraphic() &&
               follower.mapChr->getGraphic()->guId == guid;
    };
    if (!moveFirst(followersSortingBuffer, followers, matches))
        followers.emplace_back(owner, guid);
}

void MapEngine::endFollowerSort() {
    for (Follower& follower : std::exchange(followersSortingBuffer, {}))
        follower.finalize(owner);
    std::vector<Follower::Entry>& saved = savedColumn(owner).list;
    // startFollowerSort and the pushes leave the save untouched, so the new order is saved only
    // here.
    saved.clear();
    for (const Follower& follower : followers)
        saved.push_back(follower.entry);
}

} // namespace Tavek::Engine
