/*
 * Moves the camera a fixed share of the way to its target each late update, then clamps it to the
 * zone and shifts the far layer.
 */
#include "play/level/CameraFollow.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

CameraFollow* CameraFollow::current_ = nullptr;

CameraFollow::CameraFollow() {
    current_ = this;
}

CameraFollow::~CameraFollow() {
    if (current_ == this) current_ = nullptr;
}

void CameraFollow::lateUpdate() {
    if (!isMove || !target) return;
    Transform& cam = transform();
    posBefore = cam.position();
    desiredPosition = target->position() + offset;
    // With the default 0.08, a camera at x 10 aiming for 20 moves to 10.8.
    smoothedPosition = posBefore + (desiredPosition - posBefore) * smoothSpeed;
    if (posBefore.x >= zoneLeft && posBefore.x <= zoneRight) cam.setPosition(smoothedPosition);
    // A limit that moved past the camera takes it along at once.
    const float x = cam.position().x;
    if (x > zoneRight)
        cam.setPosition({zoneRight, smoothedPosition.y, -10.0f});
    else if (x < zoneLeft)
        cam.setPosition({zoneLeft, smoothedPosition.y, -10.0f});

    // Old minus new position: a camera step of +2 gives -2, and the layer moves +1.
    camMovementAmount = {posBefore.x - cam.position().x, 0.0f, 0.0f};
    if (layerBG2) {
        Vec3 p = layerBG2->transform().position();
        p.x += -0.5f * camMovementAmount.x;
        layerBG2->transform().setPosition(p);
    }
}
