#pragma once

#include "host/scene/Ref.h"

namespace Tavek::Host {

class DrawList;
class Node;

/// A behaviour or a property of a node, which owns it. The world calls the hooks while the node is active.
class Component : public Referable {
public:
    virtual ~Component() = default;

    /// Not known yet in a constructor.
    Node& node() const { return *mNode; }

    /// On joining an active node, and whenever the node becomes active.
    virtual void onEnable() {}
    /// Before the first `update`.
    virtual void start() {}
    /// Once a frame, after the game's own update.
    virtual void update() {}
    /// Once a frame, after every component's `update`.
    virtual void lateUpdate() {}
    /// Moves animations on by the raw frame time. Unlike the other hooks it is also called on inactive nodes.
    virtual void advance(float /*seconds*/) {}
    /// Adds what the component shows to a picture.
    virtual void draw(DrawList&) {}

private:
    friend class Node;
    friend class World;

    Node* mNode = nullptr;
    bool mStarted = false;
};

} // namespace Tavek::Host
