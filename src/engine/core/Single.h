// Bases for components of which there is one. Neither pointer outlives its component, so nothing is left of one App
// for the next.
#pragma once

#include <stdexcept>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"

// One that a scene places. It can be reached from the moment it is built, so also by the scene's OnCreated callbacks.
template <class T>
class Single : public Component {
public:
    static T* InstanceOrNull() { return static_cast<T*>(instance_); }
    static T& Instance() {
        if (!instance_) throw std::logic_error(std::string("The scene has no ") + typeid(T).name());
        return *InstanceOrNull();
    }

protected:
    Single() { instance_ = this; }
    ~Single() override {
        if (instance_ == this) instance_ = nullptr;
    }

private:
    static inline Single* instance_ = nullptr;
};

// One that is made on first use, on an object named T::HostName that survives scene changes.
template <class T>
class LongLived : public Single<T> {
public:
    static T& Instance() {
        T* existing = Single<T>::InstanceOrNull();
        return existing ? *existing : Engine::Current().PersistentRoot().AddChild(T::HostName).template Add<T>();
    }
};
