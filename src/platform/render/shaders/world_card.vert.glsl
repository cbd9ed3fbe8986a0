#version 330 core
layout(location = 0) in vec2 aCorner;
uniform mat4 uModel;
uniform mat4 uViewProj;
out vec2 vUv;
void main() {
    vUv = aCorner;
    gl_Position = uViewProj * uModel * vec4(aCorner, 0.0, 1.0);
}
