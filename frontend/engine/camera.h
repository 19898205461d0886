// The camera and its view matrix.
#pragma once

#include "frontend/engine/matrix.h"

// The view of the 2D scene: a camera at (0, 0, -10) looking along +z unless moved.
class Camera {
public:
    void SetPosition(float x, float y, float z);
    void SetRotation(float pitchDegrees, float yawDegrees, float rollDegrees);
    void Render();  // rebuilds the view matrix
    void GetViewMatrix(Matrix& view) const { view = view_; }

    float positionX = 0, positionY = 0, positionZ = 0;
    float rotationX = 0, rotationY = 0, rotationZ = 0;

private:
    Matrix view_ = MatrixIdentity();
};
