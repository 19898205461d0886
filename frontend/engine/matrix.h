// 4x4 matrices and the few transforms the drawing code uses.
#pragma once

// 4x4 matrices in the row-vector convention of the drawing code (a point is a row vector multiplied from the
// left: p' = p * M), stored row by row. Shaders receive them transposed and multiply the same way round.
struct Vector3 {
    float x = 0, y = 0, z = 0;
};

struct Matrix {
    float m[16] = {};
    float& operator()(int row, int column) { return m[row * 4 + column]; }
    float operator()(int row, int column) const { return m[row * 4 + column]; }
};

Matrix MatrixIdentity();
Matrix MatrixTranspose(const Matrix& a);
Matrix MatrixMultiply(const Matrix& a, const Matrix& b);
// Left-handed orthographic projection of a width x height view centred on the origin, depth mapped to 0..1.
Matrix MatrixOrthographicLH(float width, float height, float zNear, float zFar);
// Left-handed view matrix looking from eye towards at.
Matrix MatrixLookAtLH(const Vector3& eye, const Vector3& at, const Vector3& up);
// Roll about z, then pitch about x, then yaw about y (radians).
Matrix MatrixRotationYawPitchRoll(float yaw, float pitch, float roll);
// (x, y, z, 1) * M, divided by the resulting w.
Vector3 TransformCoord(const Vector3& v, const Matrix& m);
