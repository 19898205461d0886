#version 330 core
// Lines and boxes in one colour: position only.
layout(std140) uniform MatrixBuffer {
  mat4 worldMatrix;
  mat4 viewMatrix;
  mat4 projectionMatrix;
};

layout(location = 0) in vec3 inputPosition;

void main() {
  vec4 position = vec4(inputPosition, 1.0) * worldMatrix;
  position = position * viewMatrix;
  position = position * projectionMatrix;
  position.z = position.z * 2.0 - position.w;
  gl_Position = position;
}
