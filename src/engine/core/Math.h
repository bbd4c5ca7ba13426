// Vectors, rotations and matrices on GLM in the engine's conventions: world units, x right, y up,
// z forward, angles in degrees. Euler angles (x, y, z) make the rotation qy · qx · qz: z is applied
// first, then x, then y.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

inline constexpr Vector3 kRight{1.0f, 0.0f, 0.0f};
inline constexpr Vector3 kUp{0.0f, 1.0f, 0.0f};
inline constexpr Vector3 kForward{0.0f, 0.0f, 1.0f};

// Rotation by `degrees` about `axis` (normalised here). Positive turns follow GLM's right-hand
// rule: about x, +y toward +z; about y, +z toward +x; about z, +x toward +y.
Quaternion AngleAxis(float degrees, Vector3 axis);

// The rotation of Euler angles in degrees: z first, then x, then y.
Quaternion QuaternionFromEuler(Vector3 degrees);

// The Euler angles of a rotation, each in [0, 360) degrees; x is kept in [0, 90] ∪ [270, 360).
Vector3 EulerFromQuaternion(const Quaternion& rotation);

// Translation · rotation · scale.
Matrix4 ComposeTransform(Vector3 position, const Quaternion& rotation, Vector3 scale);

// Whether two rotations turn every vector the same way (q and −q are the same rotation).
bool SameRotation(const Quaternion& a, const Quaternion& b, float tolerance = 1e-5f);

}  // namespace engine
