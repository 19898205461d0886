#version 330 core
// Screen-space quad: positions through the world, view and orthographic matrices (row vectors, as the
// matrices are laid out), texture coordinates passed on.
layout(std140) uniform MatrixBuffer {
  mat4 worldMatrix;
  mat4 viewMatrix;
  mat4 projectionMatrix;
};

layout(location = 0) in vec3 inputPosition;
layout(location = 1) in vec2 inputTex;

out vec2 tex;

void main() {
  vec4 position = vec4(inputPosition, 1.0) * worldMatrix;
  position = position * viewMatrix;
  position = position * projectionMatrix;
  position.z = position.z * 2.0 - position.w;  // depth 0..1 to GL's -1..1
  gl_Position = position;
  tex = inputTex;
}
