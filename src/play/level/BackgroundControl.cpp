#include "play/level/BackgroundControl.h"

#include "model/holder/DataHolder.h"
#include "platform/core/GameObject.h"
#include "platform/render/Backdrop.h"

void BackgroundControl::awake() {
    if (DataHolder::selectedMap() == 0) DataHolder::setSelectedMap(1);
    for (GameObject* obj : parts_.bg1)
        if (obj) obj->setActive(DataHolder::selectedMap() == 1);
    for (GameObject* obj : parts_.bg2)
        if (obj) obj->setActive(DataHolder::selectedMap() == 2);
    // A map without a backdrop of its own leaves the layers empty: the window shows a plain sky.
    if (!parts_.backdrop) return;
    const DataHolder* holder = DataHolder::current();
    const ChapterBackdrop* chapter = holder ? holder->backdrops().of(DataHolder::selectedMap()) : nullptr;
    if (chapter)
        parts_.backdrop->show(chapter->id(), chapter->layers);
    else
        parts_.backdrop->show({}, {});
}
