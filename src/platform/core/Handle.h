#pragma once
#include <concepts>
#include <memory>
#include <stdexcept>

// A reference that reads as null once its target is destroyed (end of frame, scene load, engine end), for
// anything that can outlive what it points at: a pooled enemy's hero, what a persistent object keeps of a
// scene. T is GameObject or a Behaviour type.
template <class T> class Handle {
  public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : target_(target) {
        if (target) life_ = target->lifeToken();
    }
    Handle(T& target) : Handle(&target) {}
    template <class U>
    requires std::convertible_to<U*, T*> Handle(const Handle<U>& other) : Handle(other.get()) {}

    T* get() const { return life_.expired() ? nullptr : target_; }
    explicit operator bool() const { return get() != nullptr; }
    // Using a dead handle is a bug worth a clear message rather than a crash somewhere else.
    T* operator->() const { return &operator*(); }
    T& operator*() const {
        T* t = get();
        if (!t) throw std::logic_error("Handle: the object it refers to was destroyed");
        return *t;
    }
    bool operator==(const Handle& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }

  private:
    T* target_ = nullptr;
    std::weak_ptr<const void> life_;
};
