#include "play/level/BackgroundControl.h"

#include "model/holder/DataHolder.h"
#include "platform/core/GameObject.h"

void BackgroundControl::awake() {
    if (DataHolder::selectedMap() == 0) DataHolder::setSelectedMap(1);
    for (GameObject* obj : parts_.bg1)
        if (obj) obj->setActive(DataHolder::selectedMap() == 1);
    for (GameObject* obj : parts_.bg2)
        if (obj) obj->setActive(DataHolder::selectedMap() == 2);
}
