#version 330 core
layout(location = 0) in vec2 aCorner;
layout(location = 1) in vec4 aCentreSize;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aSpinShape;
uniform mat4 uViewProj;
uniform vec3 uRight;
uniform vec3 uUp;
out vec2 vLocal;
out vec4 vColor;
flat out int vShape;
void main() {
    float c = cos(aSpinShape.x), s = sin(aSpinShape.x);
    vec2 corner = aCorner * 2.0 - 1.0;
    vLocal = vec2(c * corner.x - s * corner.y, s * corner.x + c * corner.y);
    vColor = aColor;
    vShape = int(aSpinShape.y);
    vec3 p = aCentreSize.xyz + (uRight * corner.x + uUp * corner.y) * aCentreSize.w * 0.5;
    gl_Position = uViewProj * vec4(p, 1.0);
}
