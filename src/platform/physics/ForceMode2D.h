#pragma once

// How Rigidbody2D::addForce changes the velocity.
enum class ForceMode2D {
    // Acts over the next physics step: the velocity gains force / mass × that step's game time.
    Force,
    // At once: the velocity gains impulse / mass.
    Impulse,
};
