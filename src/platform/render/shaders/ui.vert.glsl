#version 330 core
// One instance per box: the unit square's corners scaled onto the box's rect.
layout(location = 0) in vec2 aCorner;
layout(location = 1) in vec4 aRect;
layout(location = 2) in vec4 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 aBottomColor;
layout(location = 5) in vec4 aBorderColor;
layout(location = 6) in vec3 aShape;  // corner radius, border width, softness
uniform vec2 uLayout;
out vec2 vLocal;
out vec2 vUv;
out float vT;
flat out vec2 vSize;
flat out vec4 vColor;
flat out vec4 vBottomColor;
flat out vec4 vBorderColor;
flat out vec3 vShape;
void main() {
    vec2 p = aRect.xy + aCorner * aRect.zw;
    vLocal = aCorner * aRect.zw;
    vUv = vec2(mix(aUv.x, aUv.z, aCorner.x), mix(aUv.w, aUv.y, aCorner.y));
    vT = aCorner.y;
    vSize = aRect.zw;
    vColor = aColor;
    vBottomColor = aBottomColor;
    vBorderColor = aBorderColor;
    vShape = aShape;
    gl_Position = vec4(p.x * 2.0 / uLayout.x - 1.0, 1.0 - p.y * 2.0 / uLayout.y, 0.0, 1.0);
}
