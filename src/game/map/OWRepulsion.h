// The numbers shared by the repulsive lines and points.
#pragma once

namespace OWRepulsion {

// Inside the core the mover is pushed out by most of its step.
constexpr float kPushOutShare = 0.95f;
constexpr float kStepOutShare = 0.99f;
// Nearer than this to a point, the mover has no direction from it.
constexpr float kNoDirection = 1e-15f;

// 1 / width and -core / width, so that the ramp is t = distance x factor + offset; a force without width
// has no ramp.
inline void ComputeRamp(float core, float width, float& reach, float& factor, float& offset)
{
    reach = core + width;
    const float span = reach - core;
    factor = span != 0.0f ? 1.0f / span : 0.0f;
    offset = -core * factor;
}

}   // namespace OWRepulsion
