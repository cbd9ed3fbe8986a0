#version 330 core
in vec2 vLocal;
in vec4 vColor;
flat in int vShape;
out vec4 fragColor;
void main() {
    float r = length(vLocal);
    float a;
    if (vShape == 0) {
        // Five points: the edge reaches out along each spike and pulls in between them.
        float angle = atan(vLocal.y, vLocal.x);
        float spike = 0.5 + 0.5 * cos(5.0 * angle);
        float edge = mix(0.45, 1.0, spike * spike * (3.0 - 2.0 * spike));
        a = 1.0 - smoothstep(edge - 0.12, edge, r);
        a = max(a, 0.5 * (1.0 - smoothstep(0.0, 0.9, r)) * (1.0 - smoothstep(0.0, 1.0, r)));
    } else {
        a = 1.0 - smoothstep(0.2, 1.0, r);
    }
    // A white-hot core reads as a sparkle over any background.
    vec3 rgb = mix(vColor.rgb, vec3(1.0), 0.6 * (1.0 - smoothstep(0.0, 0.35, r)));
    fragColor = vec4(rgb, vColor.a * a);
    if (fragColor.a < 0.01) discard;
}
