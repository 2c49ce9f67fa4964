// A pointer that reads as none once its target is gone, for whatever may outlive what it points at: a tween, a
// service's callback, a shot's target.
#pragma once

#include <memory>

// The base of everything that a Handle can point at.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

protected:
    ~Tracked() {
        if (alive_) *alive_ = false;
    }

private:
    template <class T>
    friend class Handle;

    const std::shared_ptr<bool>& AliveFlag() const {
        if (!alive_) alive_ = std::make_shared<bool>(true);
        return alive_;
    }

    mutable std::shared_ptr<bool> alive_;
};

template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : target_(target), alive_(target ? target->AliveFlag() : nullptr) {}

    T* Get() const { return alive_ && *alive_ ? target_ : nullptr; }
    operator T*() const { return Get(); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }

private:
    T* target_ = nullptr;
    std::shared_ptr<bool> alive_;
};
