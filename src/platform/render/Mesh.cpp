#include "platform/render/Mesh.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/gtc/constants.hpp>

namespace {
constexpr float kPi = glm::pi<float>();

// Adds a grid of (cols+1) x (rows+1) vertices made by fn(u, v), joined into quads. Seen from
// outside, u must grow to the right and v upwards (so the texture is not mirrored); the quads
// then wind clockwise from outside.
template <class Fn>
void AddGrid(Mesh& m, int cols, int rows, Fn&& fn) {
    const uint32_t base = static_cast<uint32_t>(m.vertices.size());
    for (int r = 0; r <= rows; ++r)
        for (int c = 0; c <= cols; ++c) m.vertices.push_back(fn(float(c) / cols, float(r) / rows));
    const uint32_t stride = static_cast<uint32_t>(cols + 1);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            const uint32_t i = base + r * stride + c;
            m.indices.insert(m.indices.end(), {i, i + stride + 1, i + 1, i, i + stride, i + stride + 1});
        }
}

// A disc facing +y (up) or -y at height y.
void AddDisc(Mesh& m, float radius, float y, int segments, bool up) {
    const uint32_t centre = static_cast<uint32_t>(m.vertices.size());
    const glm::vec3 n(0.f, up ? 1.f : -1.f, 0.f);
    m.vertices.push_back({{0.f, y, 0.f}, n, {0.5f, 0.5f}});
    for (int s = 0; s <= segments; ++s) {
        const float a = 2.f * kPi * s / segments;
        const float x = std::cos(a), z = std::sin(a);
        m.vertices.push_back({{radius * x, y, radius * z}, n, {0.5f + 0.5f * x, 0.5f + 0.5f * z}});
    }
    for (int s = 0; s < segments; ++s) {
        const uint32_t a = centre + 1 + s, b = a + 1;
        if (up)
            m.indices.insert(m.indices.end(), {centre, b, a});
        else
            m.indices.insert(m.indices.end(), {centre, a, b});
    }
}
}  // namespace

std::shared_ptr<Mesh> Mesh::Box(glm::vec3 size) {
    auto m = std::make_shared<Mesh>();
    const glm::vec3 h = size * 0.5f;
    // Each face: its normal and the direction that is up on it seen from outside.
    struct Face {
        glm::vec3 n, up;
    };
    const Face faces[] = {
        {{1, 0, 0}, {0, 1, 0}},   {{-1, 0, 0}, {0, 1, 0}}, {{0, 1, 0}, {0, 0, 1}},
        {{0, -1, 0}, {0, 0, -1}}, {{0, 0, 1}, {0, 1, 0}},  {{0, 0, -1}, {0, 1, 0}},
    };
    for (const Face& f : faces) {
        // The viewer's right, looking at the face from outside (along -n) in a world where
        // x is right, y up and z forward.
        const glm::vec3 right = glm::cross(f.n, f.up);
        AddGrid(*m, 1, 1, [&](float u, float v) {
            const glm::vec3 p = (f.n + right * (2.f * u - 1.f) + f.up * (2.f * v - 1.f)) * h;
            return MeshVertex{p, f.n, {u, v}};
        });
    }
    return m;
}

std::shared_ptr<Mesh> Mesh::Sphere(float radius, int segments, int rings) {
    auto m = std::make_shared<Mesh>();
    AddGrid(*m, segments, rings, [&](float u, float v) {
        const float lon = 2.f * kPi * u, lat = kPi * (v - 0.5f);
        const glm::vec3 n(std::cos(lat) * std::cos(lon), std::sin(lat), std::cos(lat) * std::sin(lon));
        return MeshVertex{n * radius, n, {u, v}};
    });
    return m;
}

std::shared_ptr<Mesh> Mesh::Cylinder(float radius, float height, int segments, bool capped) {
    auto m = std::make_shared<Mesh>();
    const float h = height * 0.5f;
    AddGrid(*m, segments, 1, [&](float u, float v) {
        const float a = 2.f * kPi * u;
        const glm::vec3 n(std::cos(a), 0.f, std::sin(a));
        return MeshVertex{glm::vec3(n.x * radius, -h + v * height, n.z * radius), n, {u, v}};
    });
    if (capped) {
        AddDisc(*m, radius, h, segments, true);
        AddDisc(*m, radius, -h, segments, false);
    }
    return m;
}

std::shared_ptr<Mesh> Mesh::Torus(float radius, float tubeRadius, int segments, int sides) {
    auto m = std::make_shared<Mesh>();
    AddGrid(*m, segments, sides, [&](float u, float v) {
        const float a = 2.f * kPi * u, b = 2.f * kPi * v;
        const glm::vec3 ring(std::cos(a), 0.f, std::sin(a));
        const glm::vec3 n = ring * -std::cos(b) + glm::vec3(0.f, -std::sin(b), 0.f);
        return MeshVertex{ring * radius + n * tubeRadius, n, {u, v}};
    });
    return m;
}

std::shared_ptr<Mesh> Mesh::Capsule(float radius, float height, int segments, int capRings) {
    auto m = std::make_shared<Mesh>();
    const float half = std::max(0.f, height * 0.5f - radius);
    const int rows = 2 * capRings + 1;
    AddGrid(*m, segments, rows, [&](float u, float v) {
        // Rows 0..capRings sweep the lower cap, one straight row, then the upper cap.
        const int row = static_cast<int>(std::lround(v * rows));
        float lat, centreY;
        if (row <= capRings) {
            lat = -0.5f * kPi + 0.5f * kPi * row / capRings;
            centreY = -half;
        } else {
            lat = 0.5f * kPi * (row - capRings - 1) / capRings;
            centreY = half;
        }
        const float lon = 2.f * kPi * u;
        const glm::vec3 n(std::cos(lat) * std::cos(lon), std::sin(lat), std::cos(lat) * std::sin(lon));
        const glm::vec3 p = n * radius + glm::vec3(0.f, centreY, 0.f);
        const float total = 2.f * (half + radius);
        return MeshVertex{p, n, {u, total > 0.f ? (p.y + half + radius) / total : v}};
    });
    return m;
}

std::shared_ptr<Mesh> Mesh::Plane(glm::vec2 size, int subdivisions) {
    auto m = std::make_shared<Mesh>();
    const int n = std::max(1, subdivisions);
    AddGrid(*m, n, n, [&](float u, float v) {
        return MeshVertex{{(u - 0.5f) * size.x, 0.f, (v - 0.5f) * size.y}, {0.f, 1.f, 0.f}, {u, v}};
    });
    return m;
}

std::shared_ptr<Mesh> Mesh::Quad(glm::vec2 size) {
    auto m = std::make_shared<Mesh>();
    // Seen from -z looking along +z, +x is to the right and u follows it.
    AddGrid(*m, 1, 1, [&](float u, float v) {
        return MeshVertex{{(u - 0.5f) * size.x, (v - 0.5f) * size.y, 0.f}, {0.f, 0.f, -1.f}, {u, v}};
    });
    return m;
}

void Mesh::Append(const Mesh& other, const glm::mat4& transform) {
    const uint32_t base = static_cast<uint32_t>(vertices.size());
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(transform)));
    // A mirroring transform turns the winding around; swap two corners to keep it outward.
    const bool mirrored = glm::determinant(glm::mat3(transform)) < 0.f;
    for (const MeshVertex& v : other.vertices)
        vertices.push_back({glm::vec3(transform * glm::vec4(v.position, 1.f)),
                            glm::normalize(normalMatrix * v.normal), v.uv});
    for (size_t i = 0; i + 2 < other.indices.size(); i += 3) {
        const uint32_t a = base + other.indices[i], b = base + other.indices[i + 1],
                       c = base + other.indices[i + 2];
        if (mirrored)
            indices.insert(indices.end(), {a, c, b});
        else
            indices.insert(indices.end(), {a, b, c});
    }
    MarkChanged();
}

glm::vec3 Mesh::boundsMin() const {
    glm::vec3 lo(vertices.empty() ? 0.f : std::numeric_limits<float>::max());
    for (const auto& v : vertices) lo = glm::min(lo, v.position);
    return lo;
}

glm::vec3 Mesh::boundsMax() const {
    glm::vec3 hi(vertices.empty() ? 0.f : std::numeric_limits<float>::lowest());
    for (const auto& v : vertices) hi = glm::max(hi, v.position);
    return hi;
}
