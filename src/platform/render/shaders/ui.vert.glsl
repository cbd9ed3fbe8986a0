#version 330 core
layout(location = 0) in vec2 aCorner;
uniform vec4 uRect;
uniform vec4 uUv;
uniform vec2 uLayout;
out vec2 vLocal;
out vec2 vUv;
out float vT;
void main() {
    vec2 p = uRect.xy + aCorner * uRect.zw;
    vLocal = aCorner * uRect.zw;
    vUv = vec2(mix(uUv.x, uUv.z, aCorner.x), mix(uUv.w, uUv.y, aCorner.y));
    vT = aCorner.y;
    gl_Position = vec4(p.x * 2.0 / uLayout.x - 1.0, 1.0 - p.y * 2.0 / uLayout.y, 0.0, 1.0);
}
