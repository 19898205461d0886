/*
 * Row-major 4x4 arithmetic in the row-vector convention. A point is transformed as p * M, so
 * translation sits in row 3 and MatrixMultiply(a, b) applies a, then b. The helpers in the
 * anonymous namespace serve only the look-at matrix.
 */
#include "frontend/engine/matrix.h"

#include <cmath>

namespace {

Vector3 Subtract(const Vector3& a, const Vector3& b)
{
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}

Vector3 Cross(const Vector3& a, const Vector3& b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

float Dot(const Vector3& a, const Vector3& b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

Vector3 Normalize(const Vector3& v)
{
    const float length = std::sqrt(Dot(v, v));
    // A zero vector comes back unchanged rather than divided by zero. This happens when eye equals
    // at, or when up is parallel to the view.
    if (length == 0.0f) return v;
    return {v.x / length, v.y / length, v.z / length};
}

}  // namespace

Matrix MatrixIdentity()
{
    Matrix r;
    r(0, 0) = r(1, 1) = r(2, 2) = r(3, 3) = 1.0f;
    return r;
}

Matrix MatrixTranspose(const Matrix& a)
{
    Matrix r;
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column) r(row, column) = a(column, row);
    return r;
}

Matrix MatrixMultiply(const Matrix& a, const Matrix& b)
{
    Matrix r;
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column) {
            float sum = 0;
            // Row of a times column of b.
            for (int k = 0; k < 4; ++k) sum += a(row, k) * b(k, column);
            r(row, column) = sum;
        }
    return r;
}

Matrix MatrixOrthographicLH(float width, float height, float zNear, float zFar)
{
    Matrix r;
    r(0, 0) = 2.0f / width;
    r(1, 1) = 2.0f / height;
    // Depth becomes (z - zNear) / (zFar - zNear). With near 1 and far 11, z = 1 gives 0, z = 6
    // gives 0.5 and z = 11 gives 1.
    r(2, 2) = 1.0f / (zFar - zNear);
    r(3, 2) = zNear / (zNear - zFar);
    r(3, 3) = 1.0f;
    return r;
}

Matrix MatrixLookAtLH(const Vector3& eye, const Vector3& at, const Vector3& up)
{
    const Vector3 zAxis = Normalize(Subtract(at, eye));
    const Vector3 xAxis = Normalize(Cross(up, zAxis));
    const Vector3 yAxis = Cross(zAxis, xAxis);
    Matrix r;
    r(0, 0) = xAxis.x;
    r(0, 1) = yAxis.x;
    r(0, 2) = zAxis.x;
    r(1, 0) = xAxis.y;
    r(1, 1) = yAxis.y;
    r(1, 2) = zAxis.y;
    r(2, 0) = xAxis.z;
    r(2, 1) = yAxis.z;
    r(2, 2) = zAxis.z;
    // The translation row takes the eye to the origin: each entry is minus the eye's position
    // along that axis.
    r(3, 0) = -Dot(xAxis, eye);
    r(3, 1) = -Dot(yAxis, eye);
    r(3, 2) = -Dot(zAxis, eye);
    r(3, 3) = 1.0f;
    return r;
}

Matrix MatrixRotationYawPitchRoll(float yaw, float pitch, float roll)
{
    Matrix z = MatrixIdentity();
    z(0, 0) = std::cos(roll);
    z(0, 1) = std::sin(roll);
    z(1, 0) = -std::sin(roll);
    z(1, 1) = std::cos(roll);
    Matrix x = MatrixIdentity();
    x(1, 1) = std::cos(pitch);
    x(1, 2) = std::sin(pitch);
    x(2, 1) = -std::sin(pitch);
    x(2, 2) = std::cos(pitch);
    Matrix y = MatrixIdentity();
    y(0, 0) = std::cos(yaw);
    y(0, 2) = -std::sin(yaw);
    y(2, 0) = std::sin(yaw);
    y(2, 2) = std::cos(yaw);
    // With row vectors, z * x * y applies the roll first, then the pitch, then the yaw.
    return MatrixMultiply(MatrixMultiply(z, x), y);
}

Vector3 TransformCoord(const Vector3& v, const Matrix& m)
{
    const float x = v.x * m(0, 0) + v.y * m(1, 0) + v.z * m(2, 0) + m(3, 0);
    const float y = v.x * m(0, 1) + v.y * m(1, 1) + v.z * m(2, 1) + m(3, 1);
    const float z = v.x * m(0, 2) + v.y * m(1, 2) + v.z * m(2, 2) + m(3, 2);
    const float w = v.x * m(0, 3) + v.y * m(1, 3) + v.z * m(2, 3) + m(3, 3);
    // For the orthographic and look-at matrices w is 1. A w of 0 returns x, y, z undivided.
    if (w == 0.0f) return {x, y, z};
    return {x / w, y / w, z / w};
}
