#pragma once

#include <memory>

namespace Tavek::Host {

/// The base of whatever a `Ref` can point at.
class Referable {
public:
    Referable(const Referable&) = delete;
    Referable& operator=(const Referable&) = delete;

protected:
    Referable() = default;
    ~Referable() = default;

private:
    template <class T>
    friend class Ref;

    std::shared_ptr<const void> mLife = std::make_shared<char>();
};

/// Points at a node or a component without owning it, and reads as absent once that is destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* target) : mTarget(target) {
        if (target)
            mLife = static_cast<const Referable*>(target)->mLife;
    }
    Ref(T& target) : Ref(&target) {}

    T* get() const { return mLife.expired() ? nullptr : mTarget; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return !mLife.expired(); }

private:
    T* mTarget = nullptr;
    std::weak_ptr<const void> mLife;
};

} // namespace Tavek::Host
