#include "platform/core/GameObject.h"

#include "platform/core/Engine.h"

GameObject::GameObject(std::string name) : name_(std::move(name)), transform_(*this) {
}

GameObject::~GameObject() {
    // Handles go null before anything of the object is torn down.
    freed_ = true;
    life_.reset();
    components_.clear();
}

void GameObject::setActive(bool active) {
    if (active_ == active) return;
    active_ = active;
    refreshTree();
}

void GameObject::destroy(GameObject* obj) {
    if (!obj || obj->destroyQueued_ || obj->destroyed_) return;
    obj->destroyQueued_ = true;
    Engine::current().queueDestroy(*obj);
}

void GameObject::attach(std::unique_ptr<Behaviour> component) {
    if (destroyed_) throw std::logic_error("addComponent on '" + name_ + "', which is being destroyed");
    Behaviour* b = component.get();
    b->gameObject_ = this;
    // Most objects get two or three components: one allocation instead of growing 1, 2, 4.
    if (components_.empty()) components_.reserve(4);
    components_.push_back(std::move(component));
    if (Engine::exists()) ++Engine::current().walkChanges_;
    b->syncState();
}

void GameObject::refreshTree() {
    const Transform* parent = transform_.parent();
    const bool was = hierarchyActive_;
    hierarchyActive_ = active_ && (!parent || parent->gameObject().hierarchyActive_);
    if (was != hierarchyActive_ && Engine::exists()) Engine::current().noteActive(*this);
    // By index and on a copy of the children: the hooks may add components or move children.
    for (std::size_t i = 0; i < components_.size(); ++i)
        components_[i]->syncState();
    const std::vector<Transform*> children = transform_.children();
    for (Transform* child : children)
        if (child->parent() == &transform_) child->gameObject().refreshTree();
}

void GameObject::parentChanged() {
    const Transform* parent = transform_.parent();
    if (parent && parent->gameObject().scene_ != scene_)
        Engine::current().moveTree(*this, *parent->gameObject().scene_);
    refreshTree();
}
