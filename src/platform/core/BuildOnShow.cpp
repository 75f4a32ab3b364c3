#include "platform/core/BuildOnShow.h"

#include <utility>

#include "platform/core/GameObject.h"

BuildOnShow& BuildOnShow::add(GameObject& obj, std::function<void()> build) {
    return obj.addComponent<BuildOnShow>(std::move(build));
}

void BuildOnShow::build() {
    // Taken out first: the content may show the object, which must not build it twice.
    if (std::function<void()> make = std::exchange(build_, nullptr)) make();
}

void BuildOnShow::awake() {
    if (built()) return;
    GameObject& obj = gameObject();
    obj.setActive(false);
    build();
    obj.setActive(true);
}
