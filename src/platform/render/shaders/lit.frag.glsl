#version 330 core
in vec2 vUv;
in vec3 vLight;
in vec3 vHighlight;
flat in vec4 vColor;
flat in vec3 vEmission;
uniform sampler2D uTex;
out vec4 fragColor;
void main() {
    vec4 base = texture(uTex, vUv) * vColor;
    fragColor = vec4(base.rgb * vLight + vHighlight + vEmission, base.a);
}
