// The painter puts "#version" and the features of this program before this text:
// TEXTURED (tinted picture), SOFT (blurred edge), BORDER.
in vec2 vLocal;
in vec2 vUv;
in float vT;
flat in vec2 vSize;
flat in vec4 vColor;
flat in vec4 vBottomColor;
flat in vec4 vBorderColor;
flat in vec3 vShape;
uniform float uPxScale;
uniform sampler2D uTex;
out vec4 fragColor;
void main() {
    vec4 c = mix(vColor, vBottomColor, vT);
#ifdef TEXTURED
    c *= texture(uTex, vUv);
#endif
    vec2 halfSize = vSize * 0.5;
    float r = min(vShape.x, min(halfSize.x, halfSize.y));
    vec2 q = abs(vLocal - halfSize) - (halfSize - vec2(r));
    float dist = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r;
#ifdef SOFT
    float inside = 1.0 - smoothstep(-vShape.z * 0.5, vShape.z * 0.5, dist);
#else
    // One window pixel of smoothing keeps edges clean at any scale.
    float inside = clamp(0.5 - dist * uPxScale, 0.0, 1.0);
#endif
#ifdef BORDER
    float b = clamp(0.5 - (dist + vShape.y) * uPxScale, 0.0, 1.0);
    c = mix(vBorderColor, c, b);
#endif
    fragColor = vec4(c.rgb, c.a * inside);
}
