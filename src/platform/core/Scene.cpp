/*
 * Both lists are fresh copies of plain pointers, so later changes to objects_ don't reach them.
 */
#include "platform/core/Scene.h"

#include "platform/core/GameObject.h"

Scene::Scene(std::string name) : name_(std::move(name)) {
}

// Defined here because deleting the objects needs the full GameObject type, which the header only
// forward-declares.
Scene::~Scene() = default;

std::vector<GameObject*> Scene::rootObjects() const {
    std::vector<GameObject*> roots;
    for (const auto& o : objects_)
        if (!o->transform().parent()) roots.push_back(o.get());
    return roots;
}

std::vector<GameObject*> Scene::objects() const {
    std::vector<GameObject*> all;
    all.reserve(objects_.size());
    for (const auto& o : objects_)
        all.push_back(o.get());
    return all;
}
