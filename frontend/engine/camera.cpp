/*
 * Stores the camera's position and rotation and turns them into a left-handed look-at view matrix.
 * The setters only store values; the view changes only when Render runs, so call Render after
 * moving the camera and before GetViewMatrix.
 */
#include "frontend/engine/camera.h"

void Camera::SetPosition(float x, float y, float z)
{
    positionX = x;
    positionY = y;
    positionZ = z;
}

void Camera::SetRotation(float pitchDegrees, float yawDegrees, float rollDegrees)
{
    rotationX = pitchDegrees;
    rotationY = yawDegrees;
    rotationZ = rollDegrees;
}

void Camera::Render()
{
    constexpr float kRadiansPerDegree = 0.017453292f;
    // The arguments are passed in yaw, pitch, roll order: the y rotation first, then x, then z.
    const Matrix rotation = MatrixRotationYawPitchRoll(
        rotationY * kRadiansPerDegree, rotationX * kRadiansPerDegree, rotationZ * kRadiansPerDegree);
    const Vector3 up = TransformCoord({0, 1, 0}, rotation);
    const Vector3 look = TransformCoord({0, 0, 1}, rotation);
    const Vector3 position{positionX, positionY, positionZ};
    // The look-at point is one unit along the rotated +z axis from the position.
    const Vector3 at{position.x + look.x, position.y + look.y, position.z + look.z};
    view_ = MatrixLookAtLH(position, at, up);
}
