#version 330 core
in float vT;
uniform vec4 uBottom;
uniform vec4 uTop;
out vec4 fragColor;
void main() { fragColor = mix(uBottom, uTop, clamp(vT, 0.0, 1.0)); }
