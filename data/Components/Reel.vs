#version 330 core
// A band reel's quad: positions through the world, view and orthographic matrices; the texture coordinates and
// where the vertex stands in the quad (0 to 1 from the top-left corner) passed on.
layout(std140) uniform MatrixBuffer {
  mat4 worldMatrix;
  mat4 viewMatrix;
  mat4 projectionMatrix;
};

layout(location = 0) in vec3 inputPosition;
layout(location = 1) in vec2 inputTex;

out vec2 tex;
out vec2 quadPos;

// The corners of a bitmap's six vertices, in the order the bitmap writes them.
const vec2 kCorners[6] = vec2[6](vec2(0.0, 0.0), vec2(1.0, 1.0), vec2(0.0, 1.0), vec2(0.0, 0.0), vec2(1.0, 0.0),
                                 vec2(1.0, 1.0));

void main() {
  vec4 position = vec4(inputPosition, 1.0) * worldMatrix;
  position = position * viewMatrix;
  position = position * projectionMatrix;
  position.z = position.z * 2.0 - position.w;  // depth 0..1 to GL's -1..1
  gl_Position = position;
  tex = inputTex;
  quadPos = kCorners[gl_VertexID % 6];
}
