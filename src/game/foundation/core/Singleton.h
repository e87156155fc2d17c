#pragma once

#include "engine/scene/Scenes.h"
#include "game/Prelude.h"

namespace game {

/// Gives a component class `T` one instance that the whole game can reach.
template <class T>
class Instance {
public:
    /// The stored instance; when that is gone, the first active one in the scenes; else null.
    static T* i() {
        if (!_instance) _instance = Scenes::Find<T>();
        return _instance;
    }
    static T* instance() { return i(); }
    static void SetInstance(T* instance) { _instance = instance; }

protected:
    /// The stored instance, without a search.
    static T* Stored() { return _instance; }

    /// Stores `self` unless another is stored. Answers whether `self` is the instance now.
    static bool ClaimInstance(T* self) {
        if (!_instance) _instance = self;
        return _instance == self;
    }

    /// The first one stays for the whole run, and a later one's object is destroyed.
    static void ClaimForTheRun(T* self) {
        if (!ClaimInstance(self)) self->Owner().Destroy();
        Scenes::Keep(self->Owner());
    }

private:
    static inline Ref<T> _instance;
};

/// The latest one created is the instance; with `isPersistent` it behaves as `SingletonPersistant`.
template <class T>
class Singleton : public Component, public Instance<T> {
public:
    bool isPersistent = false;

protected:
    void OnCreate() override {
        if (isPersistent) {
            this->ClaimForTheRun(static_cast<T*>(this));
        } else {
            this->SetInstance(static_cast<T*>(this));
        }
    }
};

/// The first one created is the instance and survives scene changes; later ones destroy their objects.
template <class T>
class SingletonPersistant : public Component, public Instance<T> {
protected:
    void OnCreate() override { this->ClaimForTheRun(static_cast<T*>(this)); }
};

/// The first one created is the instance for as long as it lives.
template <class T>
class SingletonNonPersistant : public Component, public Instance<T> {
protected:
    void OnCreate() override { this->ClaimInstance(static_cast<T*>(this)); }
};

}  // namespace game
