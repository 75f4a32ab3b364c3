#pragma once

// The drawing order of pickups on the ground: behind the fighters, in front of the floor.
inline constexpr int pickupOrder = -1;
