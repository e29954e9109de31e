/*
 * Connects game objects to the scene graph of the host. Initialize looks up the fixed root nodes
 * by name and keeps them in sState, and setParent later hangs objects below them according to the
 * part that has the screen. Nodes that a scene has tagged with ObjectInfo can be claimed one at a
 * time by model path or terrain number. The remaining functions split a game matrix into position,
 * rotation and scale and apply them to a node.
 */
#include "platform/gfx/HostUtil.h"

#include <cmath>

#include "core/RunReset.h"
#include "host/Engine.h"
#include "host/scene/World.h"
#include "platform/GameLink.h"
#include "platform/gfx/ObjectInfo.h"

using namespace Tavek;
using Engine::GameLink;
using SharpQorMath::Matrix4;

namespace {

// Removing the tag is what marks the node as taken: the next call with the same arguments skips it
// and finds the next one. With three nodes tagged for one model, three calls return each of them
// once and the fourth returns null.
template <class Predicate>
Host::Node* takeTaggedObject(ObjectInfo::ObjectType type, Predicate matches) {
    for (Host::Node* node : Host::engine().world().nodes(false)) {
        const auto* info = node->getComponent<ObjectInfo>();
        if (info && info->objectType == type && matches(*info)) {
            node->removeComponent(*info);
            return node;
        }
    }
    return nullptr;
}

// The length covers all four components. In a matrix whose last column is 0 in this row, the
// fourth adds nothing.
float rowLength(float x, float y, float z, float w) {
    return std::sqrt(x * x + y * y + z * z + w * w);
}

} // namespace

HostUtil::State HostUtil::sState;
// Assigning a fresh State puts the current part back to MAP and both slots back to NO_SCENE.
const RunReset HostUtil::sReset(RunReset::Layer::Platform, [] { sState = {}; });

void HostUtil::Initialize() {
    Host::World& world = Host::engine().world();
    Node* mapRoot = world.find("MapScene");
    // Without a map root nothing is stored, and the references in sState stay as they were.
    if (!mapRoot)
        return;
    Node* battleRoot = world.find("BattleScene");
    // The order follows SceneType, with MAP at 0 and BATTLE at 1. The battle root may be null.
    sState.partRoots = {mapRoot, battleRoot};
    sState.sound = world.find("Sound");
    sState.templates = world.find("Template");
    sState.entryCamera = world.find("Main Camera");
    if (!GameLink::current().isDivideMapScene())
        return;

    // The lookups by name have to be finished before the renaming. From here on the roots are
    // reached through sState, not by their old names.
    mapRoot->name = "mrl_dynamic_map";
    if (battleRoot)
        battleRoot->name = "mrl_dynamic_battle";
    world.setSceneListener({onActiveSceneChanged, onSceneLoaded, onSceneUnloaded});
}

Host::Node& HostUtil::createObject(ParentType parent, std::string name) {
    Node& object = Host::engine().world().createNode(std::move(name));
    setParent(parent, object);
    return object;
}

// ROOT and CAMERA have no case here and leave the parent of the object unchanged.
void HostUtil::setParent(ParentType parent, Node& obj) {
    const bool isBattle = sState.currentScene == SceneType::BATTLE;
    switch (parent) {
    case ParentType::OBJECT: obj.setParent(sState.partRoots[isBattle ? 1 : 0].get()); break;
    case ParentType::SOUND: obj.setParent(sState.sound.get()); break;
    case ParentType::TEMPLATE: obj.setParent(sState.templates.get()); break;
    default: break;
    }
}

std::vector<Host::Node*> HostUtil::getChildren(const Node& obj, bool includeInactive) {
    std::vector<Node*> result;
    obj.collectDescendants(result, includeInactive);
    return result;
}

Host::Node* HostUtil::findPlacedModelObject(std::string_view path) {
    return takeTaggedObject(ObjectInfo::ObjectType::Model,
                            [&](const ObjectInfo& info) { return info.modelPath == path; });
}

Host::Node* HostUtil::findTerrainObject(int index) {
    return takeTaggedObject(ObjectInfo::ObjectType::Terrain,
                            [&](const ObjectInfo& info) { return info.terrainClusterNo == index; });
}

void HostUtil::destroyObject(Host::OwnedNode& obj) {
    if (GameLink::current().isImportMapScene())
        obj.resetNow();
    else
        obj.reset();
}

Vector3 HostUtil::ExtractPosition(const Matrix4& m) {
    return m.translation();
}

// Takes the third row as forward and the second row as up. A row of zeros gives no direction, so
// the z or y axis stands in for it. The identity matrix gives (0, 0, 1) and (0, 1, 0), which is no
// rotation.
Host::Quaternion HostUtil::ExtractRotation(const Matrix4& m) {
    const Vector3 forward{m.m20, m.m21, m.m22}, up{m.m10, m.m11, m.m12};
    return Host::Quaternion::lookRotation(forward == Vector3() ? Vector3(0, 0, 1) : forward,
                                          up == Vector3() ? Vector3(0, 1, 0) : up);
}

// Each scale factor is the length of one row. Rows (2, 0, 0), (0, 3, 0) and (0, 0, 4) give (2, 3,
// 4). A length is not negative, so a mirroring matrix loses its sign here.
Vector3 HostUtil::ExtractScale(const Matrix4& m) {
    return {rowLength(m.m00, m.m01, m.m02, m.m03), rowLength(m.m10, m.m11, m.m12, m.m13),
            rowLength(m.m20, m.m21, m.m22, m.m23)};
}

void HostUtil::calcTransformFromMatrix(Node& t, const Matrix4& m) {
    t.setLocalScale(ExtractScale(m));
    t.setRotation(ExtractRotation(m));
    t.setPosition(ExtractPosition(m));
}

// The matrix is applied first, because the flip works on the local position that results from it.
// A local position of (3, 5, 2) becomes (3, -5, 2); rotation and scale are not touched.
void HostUtil::placeInMapSpace(Node& t, const Matrix4& m) {
    calcTransformFromMatrix(t, m);
    t.setLocalPosition(t.localPosition() * Vector3(1, -1, 1));
}
