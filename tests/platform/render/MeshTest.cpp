/*
 * Builds the ready-made mesh shapes and checks their vertex and index data in memory, with no
 * window or GL context. A table pairs each shape's maker with the bounds it must fill and a
 * function that gives an inner point for a vertex, and one loop runs the same checks over every
 * row. The facing direction computed from three indices is compared with the stored normals there
 * and again after meshes are joined. A separate test ties texture directions to positions.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/Mesh.h"

namespace {

struct PrimitiveCase {
    std::string name;
    std::function<std::shared_ptr<Mesh>()> make;
    glm::vec3 min, max;
    // Where "outside" is measured from: the closest point of the shape's core.
    std::function<glm::vec3(glm::vec3)> core;
    bool closed;
};

// Enough for a box or sphere centred on zero, where an outward normal has a positive dot product
// with the position: the box corner (1, 0.5, 0.25) with normal (1, 0, 0) gives 1.
glm::vec3 Origin(glm::vec3) {
    return glm::vec3(0.f);
}

// The cylinder's core stops at y 0.9, short of its caps at 1, so a cap vertex lies 0.1 beyond its
// core point. Unclamped, that difference would have no y part and its dot product with the cap's
// normal would be 0. The capsule's core ends at 0.75 - 0.25 = 0.5, the centres of its round ends.
std::vector<PrimitiveCase> Cases() {
    return {
        {"box",
         [] {
             return Mesh::Box({2.f, 1.f, 0.5f});
         },
         {-1, -0.5f, -0.25f},
         {1, 0.5f, 0.25f},
         Origin,
         true},
        {"sphere", [] { return Mesh::Sphere(0.3f, 16, 12); }, glm::vec3(-0.3f), glm::vec3(0.3f), Origin,
         true},
        {"cylinder",
         [] { return Mesh::Cylinder(0.5f, 2.f, 20); },
         {-0.5f, -1, -0.5f},
         {0.5f, 1, 0.5f},
         [](glm::vec3 p) { return glm::vec3(0.f, glm::clamp(p.y, -0.9f, 0.9f), 0.f); },
         true},
        {"torus",
         [] { return Mesh::Torus(1.f, 0.2f, 24, 12); },
         {-1.2f, -0.2f, -1.2f},
         {1.2f, 0.2f, 1.2f},
         [](glm::vec3 p) {
             // The nearest point on the ring of radius 1 through the middle of the tube: (1.2, 0,
             // 0) gives (1, 0, 0). The hole keeps vertices off the axis, where normalize would
             // divide by zero.
             const glm::vec2 xz(p.x, p.z);
             const glm::vec2 ring = glm::normalize(xz);
             return glm::vec3(ring.x, 0.f, ring.y);
         },
         true},
        {"capsule",
         [] { return Mesh::Capsule(0.25f, 1.5f, 12, 5); },
         {-0.25f, -0.75f, -0.25f},
         {0.25f, 0.75f, 0.25f},
         [](glm::vec3 p) { return glm::vec3(0.f, glm::clamp(p.y, -0.5f, 0.5f), 0.f); },
         true},
        {"plane",
         [] {
             // A flat shape has no inside, so its core point lies one unit behind it: here below,
             // which makes up the required normal direction, and for the quad at z 1, which makes
             // it -z.
             return Mesh::Plane({4.f, 6.f}, 3);
         },
         {-2, 0, -3},
         {2, 0, 3},
         [](glm::vec3 p) { return glm::vec3(p.x, -1.f, p.z); },
         false},
        {"quad",
         [] {
             return Mesh::Quad({2.f, 1.f});
         },
         {-1, -0.5f, 0},
         {1, 0.5f, 0},
         [](glm::vec3 p) { return glm::vec3(p.x, p.y, 1.f); },
         false},
    };
}

// In the engine's world (x right, y up, z forward) a triangle seen from its front winds
// clockwise; with the usual right-handed cross product that is (b - a) x (c - a) along the normal.
glm::vec3 FaceNormal(const Mesh& m, size_t t) {
    const glm::vec3 a = m.vertices[m.indices[t]].position, b = m.vertices[m.indices[t + 1]].position,
                    c = m.vertices[m.indices[t + 2]].position;
    // Left unnormalised: the length is twice the triangle's area, so a collapsed triangle shows up
    // as a length near zero.
    return glm::cross(b - a, c - a);
}

TEST(Mesh, PrimitivesHaveTheirSizeUnitNormalsAndTrianglesFacingOut) {
    for (const PrimitiveCase& pc : Cases()) {
        SCOPED_TRACE(pc.name);
        const auto m = pc.make();
        ASSERT_GT(m->triangleCount(), 0u);
        ASSERT_EQ(m->indices.size() % 3, 0u);
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(m->boundsMin()[i], pc.min[i], 1e-4f);
            EXPECT_NEAR(m->boundsMax()[i], pc.max[i], 1e-4f);
        }
        for (const MeshVertex& v : m->vertices) {
            EXPECT_NEAR(glm::length(v.normal), 1.f, 1e-4f);
            EXPECT_GT(glm::dot(v.normal, v.position - pc.core(v.position)), 0.f) << "normal points inward";
            EXPECT_TRUE(v.uv.x >= -1e-5f && v.uv.x <= 1.f + 1e-5f && v.uv.y >= -1e-5f &&
                        v.uv.y <= 1.f + 1e-5f);
        }
        int degenerate = 0;
        for (size_t t = 0; t < m->indices.size(); t += 3) {
            // Must come before FaceNormal, which uses these indices to read the vertices
            // unchecked.
            for (int k = 0; k < 3; ++k) ASSERT_LT(m->indices[t + k], m->vertices.size());
            const glm::vec3 fn = FaceNormal(*m, t);
            if (glm::length(fn) < 1e-7f) {
                ++degenerate;  // the pole rows of a sphere or capsule
                continue;
            }
            const glm::vec3 vn = m->vertices[m->indices[t]].normal + m->vertices[m->indices[t + 1]].normal +
                                 m->vertices[m->indices[t + 2]].normal;
            EXPECT_GT(glm::dot(fn, vn), 0.f) << "triangle " << t / 3 << " winds the wrong way";
        }
        // At most a quarter of the triangles may collapse, so a mesh cannot pass by having most of
        // them skipped above.
        EXPECT_LE(degenerate * 4, static_cast<int>(m->triangleCount()));
    }
}

TEST(Mesh, TexturesReadTheRightWayRoundFromTheFront) {
    // A viewer in front of a face sees u grow to its right and v upwards.
    const auto quad = Mesh::Quad();  // seen from -z: right is +x
    for (const MeshVertex& v : quad->vertices) {
        EXPECT_EQ(v.uv.x > 0.5f, v.position.x > 0.f);
        EXPECT_EQ(v.uv.y > 0.5f, v.position.y > 0.f);
    }
    const auto box = Mesh::Box();
    for (const MeshVertex& v : box->vertices) {
        if (v.normal.z < -0.5f) {
            EXPECT_EQ(v.uv.x > 0.5f, v.position.x > 0.f) << "front face mirrored";
        }
        if (v.normal.x > 0.5f) {
            EXPECT_EQ(v.uv.x > 0.5f, v.position.z > 0.f) << "right face mirrored";
        }
    }
}

TEST(Mesh, AppendMovesPartsAndKeepsMirroredPartsFacingOut) {
    Mesh combined;
    const auto cube = Mesh::Box();
    combined.Append(*cube, glm::translate(glm::mat4(1.f), {3.f, 0.f, 0.f}));
    // The negative x scale mirrors the cube and would reverse its winding, so Append has to turn
    // the triangles round. The y scale of 2 makes the half height 1 and would stretch normals that
    // are not brought back to unit length.
    combined.Append(*cube, glm::scale(glm::mat4(1.f), {-1.f, 2.f, 1.f}));
    const uint64_t before = combined.version();
    EXPECT_EQ(combined.triangleCount(), 2 * cube->triangleCount());
    EXPECT_NEAR(combined.boundsMax().x, 3.5f, 1e-5f);
    EXPECT_NEAR(combined.boundsMax().y, 1.f, 1e-5f);
    for (size_t t = 0; t < combined.indices.size(); t += 3) {
        const MeshVertex& v = combined.vertices[combined.indices[t]];
        EXPECT_NEAR(glm::length(v.normal), 1.f, 1e-5f);
        EXPECT_GT(glm::dot(FaceNormal(combined, t), v.normal), 0.f) << "triangle " << t / 3;
    }
    combined.Append(*cube);
    EXPECT_GT(combined.version(), before) << "a changed mesh must be uploaded again";
}

}  // namespace
