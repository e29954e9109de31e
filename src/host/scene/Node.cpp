/*
 * Keeps the scene graph: who owns each node, where it stands in the world, and which components
 * hear that it has become active. Every change of the local transform goes through setLocal, which
 * marks the cached matrices below it stale, and localToWorld rebuilds them on demand. Moves and
 * immediate destruction both go through detach, which hands over the owning pointer.
 */
#include "host/scene/Node.h"

#include <algorithm>

#include "host/scene/World.h"

namespace Tavek::Host {
namespace {

/// Takes an element out before the caller drops it, so that its destructor finds the list in order.
template <class T>
std::unique_ptr<T> extract(std::vector<std::unique_ptr<T>>& list, const T* wanted) {
    const auto place = std::ranges::find(list, wanted, &std::unique_ptr<T>::get);
    if (place == list.end())
        return nullptr;
    std::unique_ptr<T> element = std::move(*place);
    list.erase(place);
    return element;
}

float ratio(float value, float divisor) {
    // Under a parent scaled by 2, a world scale of 6 becomes 3. A parent scale of 0 cannot be
    // undone, so the value stays as it is.
    return divisor == 0 ? value : value / divisor;
}

} // namespace

Node::Node(std::string nodeName, Scene& scene, Node* parent)
    : name(std::move(nodeName)), mScene(&scene), mParent(parent) {}

Node::~Node() = default;

World& Node::world() const {
    return mScene->world();
}

Scene& Node::scene() const {
    return mParent ? mParent->scene() : *mScene;
}

Node& Node::createChild(std::string childName) {
    return *mChildren.emplace_back(new Node(std::move(childName), *mScene, this));
}

void Node::setParent(Node* parent) {
    // A loop of parents would own itself and make every walk up the tree endless.
    for (const Node* above = parent; above; above = above->mParent)
        if (above == this)
            return;
    if (parent != mParent)
        moveTo(scene(), parent);
}

void Node::moveToScene(Scene& target) {
    if (mParent || mScene != &target)
        moveTo(target, nullptr);
}

void Node::moveTo(Scene& scene, Node* parent) {
    // The placement has to be read while the old parent is still in place. Reading the position
    // also refreshes the matrix, so the setters below are sure to pass staleness on to the
    // descendants.
    const Transform inWorld{position(), rotation(), worldScale()};
    const bool wasActive = activeInHierarchy();

    // Must come before the parent and scene change, since detach finds the owning list through
    // them. Until the push below, this pointer alone keeps the node alive.
    std::unique_ptr<Node> self = detach();
    mScene = &scene;
    mParent = parent;
    siblings().push_back(std::move(self));

    const Vector3 inherited = parent ? parent->worldScale() : Vector3(1);
    setLocalScale({ratio(inWorld.scale.x, inherited.x), ratio(inWorld.scale.y, inherited.y),
                   ratio(inWorld.scale.z, inherited.z)});
    setRotation(inWorld.rotation);
    setPosition(inWorld.position);
    // A node that was active already is not enabled a second time by moving.
    if (!wasActive && activeInHierarchy())
        notifyEnabled();
}

Node::List& Node::siblings() const {
    return mParent ? mParent->mChildren : mScene->mRoots;
}

std::unique_ptr<Node> Node::detach() {
    return extract<Node>(siblings(), this);
}

Node* Node::child(std::string_view childName) const {
    const auto found = std::ranges::find_if(mChildren, [&](const auto& node) { return node->name == childName; });
    return found == mChildren.end() ? nullptr : found->get();
}

Node* Node::find(std::string_view wanted) {
    if (name == wanted)
        return this;
    for (const auto& node : mChildren)
        if (Node* found = node->find(wanted))
            return found;
    return nullptr;
}

void Node::collectDescendants(std::vector<Node*>& result, bool includeInactive) const {
    for (const auto& node : mChildren) {
        // Skipping a node that is switched off leaves out its whole subtree, even children that
        // are switched on themselves.
        if (!includeInactive && !node->mActive)
            continue;
        result.push_back(node.get());
        node->collectDescendants(result, includeInactive);
    }
}

bool Node::activeInHierarchy() const {
    return mActive && (!mParent || mParent->activeInHierarchy());
}

void Node::setActive(bool active) {
    const bool wasActive = std::exchange(mActive, active);
    // Switching on a node below an inactive ancestor notifies nobody yet; the ancestor's own
    // switch does so later.
    if (!wasActive && activeInHierarchy())
        notifyEnabled();
}

void Node::notifyEnabled() {
    std::vector<Node*> nodes{this};
    collectDescendants(nodes, false);
    // A hook may add or destroy anything.
    std::vector<Ref<Component>> components;
    // The list is complete before the first hook runs, so hooks can change the tree without
    // upsetting a loop over it. Components added meanwhile are enabled by attach.
    for (const Node* node : nodes)
        for (const auto& component : node->mComponents)
            components.emplace_back(*component);
    for (const Ref<Component>& component : components)
        if (component)
            component->onEnable();
}

void Node::destroy() {
    world().mDoomed.emplace_back(this);
}

void Node::destroyNow() {
    // The returned pointer dies at the end of this statement and takes the node with it, so
    // nothing may touch the node afterwards.
    detach();
}

void Node::setLocal(const Transform& transform) {
    mLocal = transform;
    invalidateMatrix();
}

void Node::setLocalPosition(Vector3 position) {
    setLocal({position, mLocal.rotation, mLocal.scale});
}

void Node::setLocalRotation(Quaternion rotation) {
    setLocal({mLocal.position, rotation, mLocal.scale});
}

void Node::setLocalScale(Vector3 scale) {
    setLocal({mLocal.position, mLocal.rotation, scale});
}

void Node::invalidateMatrix() {
    // The descendants of a stale node are all stale.
    if (std::exchange(mMatrixStale, true))
        return;
    for (const auto& node : mChildren)
        node->invalidateMatrix();
}

const Matrix& Node::localToWorld() const {
    // Refreshing a node refreshes its ancestors first, so a fresh node never sits below a stale
    // one. That is what lets invalidateMatrix stop early.
    if (std::exchange(mMatrixStale, false))
        mLocalToWorld = mParent ? mParent->localToWorld() * Matrix::from(mLocal) : Matrix::from(mLocal);
    return mLocalToWorld;
}

Quaternion Node::rotation() const {
    // Multiplied up from the local rotations, which keeps scale out of the result.
    return mParent ? mParent->rotation() * mLocal.rotation : mLocal.rotation;
}

Vector3 Node::worldScale() const {
    return mParent ? mParent->worldScale() * mLocal.scale : mLocal.scale;
}

void Node::setPosition(Vector3 position) {
    setLocalPosition(mParent ? mParent->localToWorld().inverse().transformPoint(position) : position);
}

void Node::setRotation(Quaternion rotation) {
    // Undoes the parent's rotation first, so that multiplying it back in rotation() gives the
    // wanted one.
    setLocalRotation(mParent ? mParent->rotation().inverse() * rotation : rotation);
}

Component& Node::attach(std::unique_ptr<Component> component) {
    Component& added = *mComponents.emplace_back(std::move(component));
    // Set before any hook runs, because hooks may call node().
    added.mNode = this;
    world().enrol(added);
    // On an inactive node the hook waits for notifyEnabled.
    if (activeInHierarchy())
        added.onEnable();
    return added;
}

void Node::removeComponent(const Component& component) {
    // A component that belongs to another node is not found, and nothing happens.
    extract(mComponents, &component);
}

void OwnedNode::reset() {
    // The handle is emptied first, so a second reset does nothing.
    if (Node* node = std::exchange(mNode, {}).get())
        node->destroy();
}

void OwnedNode::resetNow() {
    if (Node* node = std::exchange(mNode, {}).get())
        node->destroyNow();
}

} // namespace Tavek::Host
