#version 330 core
in vec2 vLocal;
in vec2 vUv;
in float vT;
uniform vec4 uRect;
uniform vec4 uColor;
uniform vec4 uBottomColor;
uniform float uRadius;
uniform float uBorder;
uniform vec4 uBorderColor;
uniform float uSoftness;
uniform float uPxScale;
uniform int uUseTexture;
uniform sampler2D uTex;
out vec4 fragColor;
void main() {
    vec4 c = mix(uColor, uBottomColor, vT);
    if (uUseTexture == 1) c *= texture(uTex, vUv);
    vec2 halfSize = uRect.zw * 0.5;
    float r = min(uRadius, min(halfSize.x, halfSize.y));
    vec2 q = abs(vLocal - halfSize) - (halfSize - vec2(r));
    float dist = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r;
    // One window pixel of smoothing keeps edges clean at any scale; softness blurs further.
    float inside = uSoftness > 0.0 ? 1.0 - smoothstep(-uSoftness * 0.5, uSoftness * 0.5, dist)
                                   : clamp(0.5 - dist * uPxScale, 0.0, 1.0);
    if (uBorder > 0.0) {
        float b = clamp(0.5 - (dist + uBorder) * uPxScale, 0.0, 1.0);
        c = mix(uBorderColor, c, b);
    }
    fragColor = vec4(c.rgb, c.a * inside);
}
