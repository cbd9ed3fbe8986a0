#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uModel;
uniform mat4 uViewProj;
uniform mat3 uNormalMatrix;
uniform vec4 uUvTransform;
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uCameraPos;
uniform float uSpecular;
uniform int uUnlit;
// The material's colours reach the pixels through the vertex stage: a uniform that the pixel
// stage reads costs the software renderer a copy of its whole pixel state each time it changes,
// which is at almost every mesh.
uniform vec4 uColor;
uniform vec3 uEmission;
out vec2 vUv;
out vec3 vLight;
out vec3 vHighlight;
flat out vec4 vColor;
flat out vec3 vEmission;
void main() {
    vec4 w = uModel * vec4(aPos, 1.0);
    vec3 n = normalize(uNormalMatrix * aNormal);
    vUv = aUv * uUvTransform.xy + uUvTransform.zw;
    vColor = uColor;
    vEmission = uEmission;
    // Lit per vertex: the meshes are low-poly and the software renderer spends most of a frame
    // shading pixels.
    vLight = vec3(1.0);
    vHighlight = vec3(0.0);
    if (uUnlit == 0) {
        vec3 l = -uLightDir;
        float diffuse = max(dot(n, l), 0.0);
        // Sky light from above, a little less from below: shapes read without real shadows.
        vLight = uAmbient * (0.8 + 0.2 * n.y) + uLightColor * diffuse;
        if (uSpecular > 0.0 && diffuse > 0.0) {
            vec3 h = normalize(l + normalize(uCameraPos - w.xyz));
            vHighlight = uLightColor * uSpecular * pow(max(dot(n, h), 0.0), 24.0);
        }
    }
    gl_Position = uViewProj * w;
}
