#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <vector>

class Transform;

// What a world pose is made of: the local position, rotation and scale of a Transform and of
// every parent above it, as last seen. A collider whose chain is unchanged has the same world
// pose and scale as when it was last synchronised, so the physics world need not work them
// out again; a move anywhere up the chain (a parent moved, turned or scaled, or the object
// given another parent) shows as a change.
//
// Values are compared bit for bit: "unchanged" always means the pose would come out identical.
// A new cache, or one that was Reset, reports a change on its next Refresh.
class PoseCache {
public:
    // True when the chain differs from the one last seen (or none was seen); remembers it.
    bool Refresh(const Transform& transform);
    // True when the chain is the one last seen; remembers nothing.
    [[nodiscard]] bool Matches(const Transform& transform) const;
    // Forgets the chain, so the next Refresh reports a change.
    void Reset();

private:
    struct Link {
        const Transform* transform;
        glm::vec3 position;
        glm::quat rotation;
        glm::vec3 scale;
    };
    std::vector<Link> _chain;
    bool _valid = false;
};
