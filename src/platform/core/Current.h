#pragma once
#include "platform/core/Engine.h"
#include "platform/core/Handle.h"
#include "platform/core/SceneManager.h"

// "The current X" of a scene (the level's controller, the menu's sound player): every such class spells
// it `static X* current()` over a private `static Current<X> current_`. Remembered through a handle, so
// it reads as none once the object is gone (scene change, new engine) instead of dangling.
template <class T> class Current {
  public:
    // Set on creation: the object registers itself and leaves when destroyed.
    void set(T* obj) { handle_ = obj; }
    void clear(T* obj) {
        if (handle_.get() == obj) handle_ = nullptr;
    }
    T* get() const { return handle_.get(); }

    // Searched: the first object of the type in the loaded scenes, found on first use and remembered.
    // Hidden ones count, so a badge behind a closed panel still redraws.
    T* find() {
        if (T* known = handle_.get()) return known;
        if (!Engine::exists()) return nullptr;
        handle_ = SceneManager::findObjectOfType<T>(true);
        return handle_.get();
    }

  private:
    Handle<T> handle_;
};
