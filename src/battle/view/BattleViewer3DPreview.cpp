/*
 * Builds a row of party actors and a random row of monsters in the constructor, then updates and
 * draws them while a camera glides between two settings. A draw call asks the callback for the map
 * and heading and hands them to Update, which also moves the camera on, before the actors are
 * drawn. Drawing does not apply the camera to the scene; its setting is read through
 * getCurrentAngle.
 */
#include "battle/view/BattleViewer3DPreview.h"

#include <algorithm>

#include "battle/view/BattleViewer3D.h"
#include "core/Random.h"
#include "database/Catalog.h"
#include "database/resource/ResourceItem.h"
#include "database/rom/Hero.h"
#include "database/rom/Monster.h"
#include "host/Engine.h"

namespace Tavek::Engine {
namespace {

constexpr int MOST_MONSTERS = 5;

} // namespace

BattleViewer3DPreview::BattleViewer3DPreview(GetUpdateInfo infoGetter, Catalog& catalog)
    : getUpdateInfo(std::move(infoGetter)) {
    lineUpParty(catalog);
    lineUpMonsters(catalog);
}

void BattleViewer3DPreview::lineUpParty(Catalog& catalog) {
    const std::vector<Guid>& party = catalog.getGameSettings()->party;
    // Default Guids are empty slots and do not count: four slots with one of them empty give 3.
    const int count = countOf(party) - static_cast<int>(std::ranges::count(party, Guid()));
    for (const Guid& member : party) {
        auto* hero = catalog.getItemFromGuid<Rom::Hero>(member);
        // The index is the number of friends so far, so a skipped slot leaves no gap in the row.
        if (hero && countOf(friends) < BattleViewer3D::MAX_FRIENDS)
            friends.push_back(BattleActor::GenerateFriend(catalog, *hero, countOf(friends), count));
    }
}

void BattleViewer3DPreview::lineUpMonsters(const Catalog& catalog) {
    const std::vector<Rom::Monster*> monsters = catalog.getFilteredItemList<Rom::Monster>();
    if (monsters.empty())
        return;
    Random& dice = Host::engine().random();
    // The upper bound is exclusive, so this gives 1 to 5 monsters; the same one may be picked more
    // than once.
    const int count = dice.next(1, MOST_MONSTERS + 1);
    for (int i = 0; i < count; ++i) {
        const Guid& graphic = monsters[dice.next(countOf(monsters))]->graphic;
        enemies.push_back(
            BattleActor::GenerateEnemy(catalog.getItemFromGuid<Resource::ResourceItem>(graphic), i, count));
    }
}

void BattleViewer3DPreview::finalize() {
    friends.clear();
    enemies.clear();
}

void BattleViewer3DPreview::setTweenData(const CameraSettings& start, const CameraSettings& end, float tweenTime,
                                         BattleCameraController::TweenType tweenType) {
    camera.set(start, 0);
    camera.push(end, tweenTime, tweenType);
}

void BattleViewer3DPreview::Update(const MapData* drawer, float yangle) {
    for (const auto* side : {&friends, &enemies})
        for (const auto& actor : *side)
            actor->Update(drawer, yangle);
    camera.update();
}

void BattleViewer3DPreview::draw(SharpQorGfx::Render& scn) {
    MapData* drawer = nullptr;
    float yangle = 0;
    // The callback must be set, since calling an empty std::function throws.
    getUpdateInfo(drawer, yangle);
    Update(drawer, yangle);

    for (const auto& actor : friends)
        actor->Draw(scn);
    // Hidden monsters are still updated above, so they have moved on when shown again.
    if (!hideMonsters)
        for (const auto& actor : enemies)
            actor->Draw(scn);
}

Vector3 BattleViewer3DPreview::getFriendPos(int index) const {
    return isIndexOf(index, friends) ? friends[index]->getPos() : Vector3();
}

} // namespace Tavek::Engine
