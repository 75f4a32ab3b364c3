#pragma once

// Easing curves of a tween: progress t in [0, 1] to eased progress (0 → 0, 1 → 1; OutBack overshoots).
enum class Ease { Linear, InQuad, OutQuad, InOutQuad, OutBack };

float evaluateEase(Ease ease, float t);
