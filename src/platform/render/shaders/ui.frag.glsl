// The painter puts "#version" before this text, and TEXTURED for boxes showing a tinted picture.
// A soft edge and a border are the box's own: every box of a draw may differ.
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
    // A blurred edge (a drop shadow), or one window pixel of smoothing that keeps edges clean
    // at any scale.
    float inside = vShape.z > 0.0 ? 1.0 - smoothstep(-vShape.z * 0.5, vShape.z * 0.5, dist)
                                  : clamp(0.5 - dist * uPxScale, 0.0, 1.0);
    if (vShape.y > 0.0) {
        float b = clamp(0.5 - (dist + vShape.y) * uPxScale, 0.0, 1.0);
        c = mix(vBorderColor, c, b);
    }
    fragColor = vec4(c.rgb, c.a * inside);
}
