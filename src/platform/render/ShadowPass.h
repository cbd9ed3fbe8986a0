#pragma once

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/GlResources.h"
#include "platform/render/LazyProgram.h"
#include "platform/render/MeshPass.h"

class Mesh;

// Draws a blob shadow for each caster: a soft dark disc on the ground under the object, sized by
// its blobShadowRadius and scale, smaller and fainter the higher the object is (gone when it is
// below the ground). Blended over the opaque world, depth-tested a little in front of the ground
// and not writing depth, so it lies under everything transparent drawn after it. Needs the GL
// context it was made in.
class ShadowPass {
public:
    explicit ShadowPass(GlContextToken context);
    ~ShadowPass();
    ShadowPass(const ShadowPass&) = delete;
    ShadowPass& operator=(const ShadowPass&) = delete;

    // Returns the number of shadows drawn (one draw call each).
    int Draw(const std::vector<MeshPass::Draw>& casters, const glm::mat4& viewProj, float groundHeight);
    // Makes the program now rather than at the first shadow drawn; false when it cannot be made.
    bool Prepare() { return Program() != nullptr; }

private:
    GlProgram* Program();

    GlContextToken _context;
    LazyProgram _program;
    std::shared_ptr<Mesh> _quad;
    GLint _uViewProj = -1, _uModel = -1, _uStrength = -1, _uUv = -1;
};
