#version 330 core
in vec2 vUv;
in vec3 vLight;
in vec3 vHighlight;
uniform sampler2D uTex;
uniform vec4 uColor;
uniform vec3 uEmission;
out vec4 fragColor;
void main() {
    vec4 base = texture(uTex, vUv) * uColor;
    fragColor = vec4(base.rgb * vLight + vHighlight + uEmission, base.a);
}
