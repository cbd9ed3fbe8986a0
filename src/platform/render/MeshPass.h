#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/DrawSignature.h"
#include "platform/render/GlResources.h"

class MeshRenderer;
class SceneManager;
class Texture;

// Draws the enabled MeshRenderers of the loaded scenes with their materials, lit per vertex by
// the scene's directional light and a sky ambient: opaque surfaces writing depth, those that
// share a picture one after another and otherwise near to far (hidden pixels fail the depth
// test before shading), transparent ones far to near, blended and not writing depth; within
// each kind a lower sortingOrder comes first. It also gathers the blob-shadow casters for the
// ShadowPass.
// Order: Collect once a frame, then DrawOpaque, then what lies between the two kinds (the
// background, the shadows), then DrawTransparent. Needs the GL context it was made in.
class MeshPass {
public:
    // The camera and light a frame is drawn with.
    struct View {
        glm::mat4 viewProj{1.f};
        glm::vec3 cameraPos{0.f};
        glm::vec3 lightDir{0.f, -1.f, 0.f};  // normalised, the way the light shines
        glm::vec3 lightColor{1.f};
        glm::vec3 ambient{0.f};
    };
    struct Draw {
        const MeshRenderer* renderer;
        glm::mat4 model;
        float distance;  // from the camera, for sorting
        int batch = 0;   // opaque meshes of one sorting order that share a picture
    };

    MeshPass(GlContextToken context, std::string& error);
    ~MeshPass();
    MeshPass(const MeshPass&) = delete;
    MeshPass& operator=(const MeshPass&) = delete;

    // Sorts this frame's meshes (a renderer without a mesh, a material or triangles draws nothing
    // but may still cast a shadow).
    void Collect(const SceneManager& scenes, const glm::vec3& cameraPos);
    // Adds what the collected meshes and shadow casters draw with to `into`.
    void Sign(DrawSignature& into) const;
    // Each returns the number of meshes drawn (one draw call each).
    int DrawOpaque(const View& view);
    int DrawTransparent(const View& view);
    // This frame's opaque meshes in the order they are drawn.
    [[nodiscard]] const std::vector<Draw>& opaque() const { return _opaque; }
    // This frame's renderers with castBlobShadow, in scene order.
    [[nodiscard]] const std::vector<Draw>& shadowCasters() const { return _casters; }

private:
    // Opaque meshes that share a picture are drawn one after another: on the software renderer
    // each change of picture copies the whole pixel state into the frame (about 36 KB).
    void BatchByPicture();
    void Use(const View& view);
    void DrawMesh(const Draw& draw);

    GlContextToken _context;
    std::unique_ptr<GlProgram> _program;
    std::shared_ptr<Texture> _white;
    std::vector<Draw> _opaque, _transparent, _casters;
    struct Uniforms {
        GLint viewProj = -1, lightDir = -1, lightColor = -1, ambient = -1, cameraPos = -1, tex = -1;
        GLint model = -1, normal = -1, uv = -1, color = -1, emission = -1, specular = -1, unlit = -1;
    } _u;
};
