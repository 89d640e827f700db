#include "platform/physics2d/Collider2D.h"

#include <algorithm>

namespace rh {

namespace {
std::vector<Collider2D*>& Registry() {
    static std::vector<Collider2D*> colliders;
    return colliders;
}
}  // namespace

const std::vector<Collider2D*>& Collider2D::All() { return Registry(); }

void Collider2D::OnEnable() { Registry().push_back(this); }
void Collider2D::OnDisable() { std::erase(Registry(), this); }

}  // namespace rh
