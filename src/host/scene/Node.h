#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/scene/Component.h"
#include "host/scene/Transform.h"

namespace Tavek::Host {

class Scene;
class World;

/// An object of the scene graph. Its parent owns it, or its scene when it has none; others hold a `Ref` or an
/// `OwnedNode`.
class Node final : public Referable {
public:
    using List = std::vector<std::unique_ptr<Node>>;

    std::string name;
    std::string tag;

    ~Node();

    World& world() const;
    Scene& scene() const;
    Node* parent() const { return mParent; }
    const List& children() const { return mChildren; }
    Node& createChild(std::string childName);
    /// Makes the node the last child of `parent`, or a root of its scene for null. It keeps its place in the world.
    /// A node cannot go below itself: that changes nothing.
    void setParent(Node* parent);
    /// Makes the node a root of `target`.
    void moveToScene(Scene& target);
    /// The direct child of that name.
    Node* child(std::string_view childName) const;
    /// The first node of that name, depth first, among this one and its descendants, inactive ones included.
    Node* find(std::string_view wanted);
    /// Appends the descendants, depth first.
    void collectDescendants(std::vector<Node*>& result, bool includeInactive) const;

    bool activeSelf() const { return mActive; }
    bool activeInHierarchy() const;
    void setActive(bool active);

    /// Destroys the node and its descendants at the end of the frame.
    void destroy();
    void destroyNow();

    const Transform& local() const { return mLocal; }
    void setLocal(const Transform& transform);
    Vector3 localPosition() const { return mLocal.position; }
    Quaternion localRotation() const { return mLocal.rotation; }
    Vector3 localScale() const { return mLocal.scale; }
    void setLocalPosition(Vector3 position);
    void setLocalRotation(Quaternion rotation);
    void setLocalScale(Vector3 scale);

    const Matrix& localToWorld() const;
    Vector3 position() const { return localToWorld().column(3); }
    Quaternion rotation() const;
    Vector3 forward() const { return rotation() * Vector3{0, 0, 1}; }
    void setPosition(Vector3 position);
    void setRotation(Quaternion rotation);

    template <class T, class... Args>
    T& addComponent(Args&&... args) {
        return static_cast<T&>(attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }

    template <class T>
    T* getComponent() const {
        for (const auto& component : mComponents)
            if (auto* match = dynamic_cast<T*>(component.get()))
                return match;
        return nullptr;
    }

    template <class T>
    T& getOrAddComponent() {
        T* existing = getComponent<T>();
        return existing ? *existing : addComponent<T>();
    }

    /// The components of this node and of its descendants, depth first. Descendants that are switched off are left
    /// out, whatever the state of this node and its ancestors.
    template <class T>
    std::vector<T*> getComponentsInChildren() {
        std::vector<Node*> nodes{this};
        collectDescendants(nodes, false);
        std::vector<T*> found;
        for (const Node* node : nodes)
            if (T* component = node->getComponent<T>())
                found.push_back(component);
        return found;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return mComponents; }
    /// Destroys the component at once.
    void removeComponent(const Component& component);

private:
    friend class Scene;

    Node(std::string nodeName, Scene& scene, Node* parent);

    Component& attach(std::unique_ptr<Component> component);
    List& siblings() const;
    std::unique_ptr<Node> detach();
    void moveTo(Scene& scene, Node* parent);
    Vector3 worldScale() const;
    void notifyEnabled();
    void invalidateMatrix();

    Scene* mScene; ///< Kept up to date on roots only.
    Node* mParent;
    List mChildren;
    std::vector<std::unique_ptr<Component>> mComponents;
    Transform mLocal;
    mutable Matrix mLocalToWorld;
    mutable bool mMatrixStale = true;
    bool mActive = true;
};

/// The handle of a node's maker. Dropping it destroys the node at the end of the frame.
class OwnedNode {
public:
    OwnedNode() = default;
    explicit OwnedNode(Node& node) : mNode(node) {}
    OwnedNode(OwnedNode&& other) noexcept : mNode(std::exchange(other.mNode, {})) {}
    OwnedNode& operator=(OwnedNode other) noexcept {
        std::swap(mNode, other.mNode);
        return *this;
    }
    ~OwnedNode() { reset(); }

    Node* get() const { return mNode.get(); }
    Node* operator->() const { return get(); }
    Node& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

    void reset();
    void resetNow();
    /// Leaves the node to its parent.
    void disown() { mNode = {}; }

private:
    Ref<Node> mNode;
};

} // namespace Tavek::Host
