#pragma once

// Where later subsystems plug into the frame (see Engine::step for the whole order).
enum class FrameStage { Input, Tweens, Animation, Physics, Draw };
