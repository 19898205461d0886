#version 330 core
// A disc reel's quad (already turned by its angle); the angle is passed on for the lamp positions.
layout(std140) uniform MatrixBuffer {
  vec4 discAngle;  // x: degrees
  mat4 worldMatrix;
  mat4 viewMatrix;
  mat4 projectionMatrix;
};

layout(location = 0) in vec3 inputPosition;
layout(location = 1) in vec2 inputTex;

out vec2 tex;
out float angle;

void main() {
  vec4 position = vec4(inputPosition, 1.0) * worldMatrix;
  position = position * viewMatrix;
  position = position * projectionMatrix;
  position.z = position.z * 2.0 - position.w;
  gl_Position = position;
  tex = inputTex;
  angle = discAngle.x;
}
