#version 330 core
in vec2 vUv;
uniform float uStrength;
out vec4 fragColor;
void main() {
    float d = length(vUv * 2.0 - 1.0);
    float a = uStrength * (1.0 - smoothstep(0.15, 1.0, d));
    fragColor = vec4(0.02, 0.02, 0.05, a);
}
