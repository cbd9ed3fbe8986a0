#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/GpuResource.h"

struct MeshVertex {
    glm::vec3 position{0.f};
    glm::vec3 normal{0.f, 1.f, 0.f};
    glm::vec2 uv{0.f};
};

// Triangle geometry held on the CPU; a renderer uploads it the first time it draws it and again
// after MarkChanged(). The world is x right, y up, z forward; a triangle winds clockwise seen from the side
// its normals face, and a texture reads the right way round from that side. The primitives are centred on the
// origin and sized in metres; their texture coordinates run 0..1 (v = 0 at the bottom). Meshes are shared:
// many renderers may draw one.
class Mesh {
public:
    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> indices;  // three per triangle

    // Axis-aligned box of the given edge lengths; each face maps the whole texture.
    [[nodiscard]] static std::shared_ptr<Mesh> Box(glm::vec3 size = glm::vec3(1.f));
    // UV sphere; u runs once around the equator, v from the south pole to the north pole.
    [[nodiscard]] static std::shared_ptr<Mesh> Sphere(float radius = 0.5f, int segments = 24, int rings = 16);
    // Upright cylinder (axis y) with capped ends.
    [[nodiscard]] static std::shared_ptr<Mesh> Cylinder(float radius = 0.5f, float height = 1.f,
                                                        int segments = 24, bool capped = true);
    // Ring lying in the XZ plane: `radius` from the centre to the middle of the tube.
    [[nodiscard]] static std::shared_ptr<Mesh> Torus(float radius = 0.5f, float tubeRadius = 0.1f,
                                                     int segments = 32, int sides = 12);
    // Upright capsule (axis y); `height` is the whole length, caps included (at least 2 radius).
    [[nodiscard]] static std::shared_ptr<Mesh> Capsule(float radius = 0.5f, float height = 2.f,
                                                       int segments = 16, int capRings = 6);
    // Flat ground in the XZ plane, facing +y, split into subdivisions x subdivisions cells.
    [[nodiscard]] static std::shared_ptr<Mesh> Plane(glm::vec2 size = glm::vec2(10.f), int subdivisions = 1);
    // Flat card in the XY plane facing -z, toward a camera that looks along +z at it.
    [[nodiscard]] static std::shared_ptr<Mesh> Quad(glm::vec2 size = glm::vec2(1.f));

    // Adds another mesh's triangles moved by `transform` (normals follow): builds one mesh out
    // of many parts, so a net or a fence is drawn in one go.
    void Append(const Mesh& other, const glm::mat4& transform = glm::mat4(1.f));

    [[nodiscard]] size_t triangleCount() const { return indices.size() / 3; }
    [[nodiscard]] glm::vec3 boundsMin() const;
    [[nodiscard]] glm::vec3 boundsMax() const;

    // Call after editing vertices or indices so the next draw uploads them again.
    void MarkChanged() { _version = GpuResource::NewVersion(); }
    [[nodiscard]] uint64_t version() const { return _version; }

    // Renderer side: the uploaded buffers, if any.
    mutable std::unique_ptr<GpuResource> gpu;

private:
    uint64_t _version = GpuResource::NewVersion();
};
