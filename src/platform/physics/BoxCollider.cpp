/*
 * Returns the box unscaled; users of the shape apply world scale.
 */
#include "platform/physics/BoxCollider.h"

Collider::Shape BoxCollider::localShape() const {
    return {Shape::Kind::Box, center, size};
}
