#include "app/frontend/WorldView.h"

#include <cmath>

#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/ui/Canvas.h"
#include "play/world/CameraFollow.h"

WorldView WorldView::find() {
    WorldView view;
    GameObject* cam = SceneManager::findByName("Main Camera");
    if (!cam && CameraFollow::current() && CameraFollow::current()->isActiveAndEnabled())
        cam = &CameraFollow::current()->gameObject();
    if (!cam) return view;
    view.hasCamera_ = true;
    view.camera_ = cam->transform().position();
    if (const CameraFollow* follow = cam->getComponent<CameraFollow>()) view.camera_ = follow->viewPosition();
    // Shake states are named "...Vibrate<N>"; a larger N shakes harder.
    if (const Animator* shaker = cam->getComponent<Animator>()) {
        const std::string& state = shaker->currentState();
        const auto at = state.find("Vibrate");
        if (at != std::string::npos && !shaker->isComplete()) {
            const char last = state.back();
            const float level = last >= '1' && last <= '9' ? static_cast<float>(last - '0') : 1.0f;
            const float strength = 0.05f + 0.04f * level;
            const float t = Time::unscaledTime();
            view.camera_.x += strength * std::sin(t * 71.0f);
            view.camera_.y += strength * std::sin(t * 53.0f + 1.3f);
        }
    }
    return view;
}

Vec2 WorldView::toCanvas(float x, float y) const {
    return {Canvas::referenceWidth * 0.5f + (x - camera_.x) * pixelsPerUnit,
            Canvas::referenceHeight * 0.5f - (y - camera_.y) * pixelsPerUnit};
}

Vec3 WorldView::toWorld(Vec2 canvas) const {
    return {camera_.x + (canvas.x - Canvas::referenceWidth * 0.5f) / pixelsPerUnit,
            camera_.y - (canvas.y - Canvas::referenceHeight * 0.5f) / pixelsPerUnit, 0.0f};
}
