/*
 * Moves the camera in two stages on each late update. First its own position eases toward the
 * target, is held to the zone and drags the background. Then the render camera gets a view
 * position derived from it, which is never written back. The second stage runs even while
 * following is switched off.
 */
#include "play/world/CameraFollow.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/RenderCamera.h"

CameraFollow* CameraFollow::current_ = nullptr;

CameraFollow::CameraFollow() {
    current_ = this;
}

CameraFollow::~CameraFollow() {
    // A camera created later may already have registered itself, and its entry must survive this
    // one's end.
    if (current_ == this) current_ = nullptr;
}

Vec3 CameraFollow::viewPosition() const {
    Vec3 p = transform().position();
    if (!parts_.target) return p;
    const float heroX = parts_.target->position().x;
    // With the hero at 10 the picture's x stays within 4.5 to 15.5, so a camera held at 3 is drawn
    // from 4.5.
    p.x = std::clamp(p.x, heroX - heroClearance, heroX + heroClearance);
    return p;
}

const std::vector<CameraFollow::Shake>& CameraFollow::shakes() {
    // A larger number shakes longer and harder.
    static const std::vector<Shake> table = {{"cameraVibrate1", 0.2f, 0.09f},
                                             {"cameraVibrate2", 0.3f, 0.13f},
                                             {"cameraVibrate3", 0.4f, 0.17f},
                                             {"cameraVibrate4", 0.6f, 0.21f}};
    return table;
}

void CameraFollow::shake(const std::string& state) {
    if (!view_) view_ = gameObject().getComponent<RenderCamera>();
    if (!view_) return;
    for (const Shake& s : shakes())
        if (state == s.state) view_->shake(s.strength, s.seconds);
}

void CameraFollow::lateUpdate() {
    follow();
    // The picture is taken from where the camera ended this frame.
    if (!view_) view_ = gameObject().getComponent<RenderCamera>();
    if (view_) view_->setViewPosition(viewPosition());
}

void CameraFollow::follow() {
    if (!isMove_ || !parts_.target) return;
    Transform& cam = transform();
    const Vec3 posBefore = cam.position();
    const Vec3 desiredPosition = parts_.target->position() + parts_.offset;
    // Covers a fixed share of the gap per call, not scaled by elapsed time: at 0.08 a gap of 10
    // closes by 0.8, then by 0.736.
    const Vec3 smoothedPosition = posBefore + (desiredPosition - posBefore) * parts_.smoothSpeed;
    // Tests the position before the move, so one step may overshoot a limit; the checks below pull
    // it back.
    if (posBefore.x >= zoneLeft_ && posBefore.x <= zoneRight_) cam.setPosition(smoothedPosition);
    // A limit that moved past the camera takes it along at once.
    const float x = cam.position().x;
    if (x > zoneRight_)
        cam.setPosition({zoneRight_, smoothedPosition.y, -10.0f});
    else if (x < zoneLeft_)
        cam.setPosition({zoneLeft_, smoothedPosition.y, -10.0f});

    // Measured after the limits are applied, so the background ignores travel that was cut off. A
    // camera going from 4 to 6 gives -2 here and moves the layer by +1.
    const float camMovementAmount = posBefore.x - cam.position().x;
    if (parts_.layerBG2) {
        Vec3 p = parts_.layerBG2->transform().position();
        p.x += -0.5f * camMovementAmount;
        parts_.layerBG2->transform().setPosition(p);
    }
}
