#include "platform/physics2d/Shape2D.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace rh {

namespace {

// Positive when b lies left of the line from o to a, zero when the three are collinear: o (0,0), a
// (1,0), b (0,1) gives 1.
float Cross(Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }
float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }

/// Andrew's monotone chain over pts[0, n), which it sorts in place; the hull goes to `hull`
/// (room for 2n points), counter-clockwise, no repeated or collinear corners. Returns its size.
/// One body for the kept shapes and the stack-only point test, so both see the same corners.
std::size_t HullInto(Vec2* pts, std::size_t n, Vec2* hull) {
    std::sort(pts, pts + n, [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    n = static_cast<std::size_t>(std::unique(pts, pts + n) - pts);
    if (n < 3) {
        std::copy(pts, pts + n, hull);
        return n;
    }
    std::size_t k = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const Vec2& p = pts[i];
        while (k >= 2 && Cross(hull[k - 2], hull[k - 1], p) <= 0.0f) --k;
        hull[k++] = p;
    }
    for (std::size_t i = n - 1, lower = k + 1; i-- > 0;) {
        while (k >= lower && Cross(hull[k - 2], hull[k - 1], pts[i]) <= 0.0f) --k;
        hull[k++] = pts[i];
    }
    return k - 1;  // the last point repeats the first
}

std::vector<Vec2> ConvexHull(std::vector<Vec2> pts) {
    std::vector<Vec2> hull(pts.size() * 2);
    hull.resize(HullInto(pts.data(), pts.size(), hull.data()));
    return hull;
}

/// HasArea of a hull of n corners.
bool HullHasArea(const Vec2* p, std::size_t n) {
    if (n < 3) return false;
    float twiceArea = 0.0f;
    for (std::size_t i = 1; i + 1 < n; ++i) twiceArea += Cross(p[0], p[i], p[i + 1]);
    return twiceArea > Shape2D::kEpsilon * Shape2D::kEpsilon;
}

/// Contains for a hull of n corners.
bool HullContains(const Vec2* p, std::size_t n, Vec2 point) {
    if (!HullHasArea(p, n)) return false;
    for (std::size_t i = 0; i < n; ++i) {
        const Vec2 a = p[i];
        const Vec2 b = p[(i + 1) % n];
        // Signed distance to the edge's line, negative outside a counter-clockwise polygon.
        if (Cross(a, b, point) < -Shape2D::kEpsilon * (b - a).Length()) return false;
    }
    return true;
}

struct Interval {
    float min;
    float max;
};

Interval Project(const Shape2D& s, Vec2 axis) {
    if (s.IsCircle()) {
        const float c = Dot(s.Center(), axis);
        return {c - s.Radius(), c + s.Radius()};
    }
    // Starts inverted so that the first point sets both ends.
    Interval out{std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest()};
    for (const Vec2& p : s.Points()) {
        const float d = Dot(p, axis);
        out.min = std::min(out.min, d);
        out.max = std::max(out.max, d);
    }
    return out;
}

/// Whether the axis (unit length) separates the shapes, touching counting as separated.
bool Separates(const Shape2D& a, const Shape2D& b, Vec2 axis) {
    const Interval ia = Project(a, axis);
    const Interval ib = Project(b, axis);
    // With kEpsilon at 1e-5, the intervals [0,1] and [1,2] separate because 1 <= 1.00001, so
    // neighbouring cells do not overlap.
    return ia.max <= ib.min + Shape2D::kEpsilon || ib.max <= ia.min + Shape2D::kEpsilon;
}

/// The outward edge normals of a counter-clockwise polygon, unit length.
void AddEdgeNormals(const Shape2D& s, std::vector<Vec2>& axes) {
    const auto& p = s.Points();
    for (std::size_t i = 0; i < p.size(); ++i) {
        const Vec2 e = p[(i + 1) % p.size()] - p[i];
        const float len = e.Length();
        if (len > 0.0f) axes.push_back({e.y / len, -e.x / len});
    }
}

}  // namespace

Shape2D Shape2D::Polygon(std::vector<Vec2> points) {
    Shape2D s;
    s.points_ = ConvexHull(std::move(points));
    return s;
}

Shape2D Shape2D::Rect(Vec2 a, Vec2 b) { return Polygon({a, {b.x, a.y}, b, {a.x, b.y}}); }

Shape2D Shape2D::Circle(Vec2 center, float radius) {
    Shape2D s;
    s.circle_ = true;
    s.center_ = center;
    s.radius_ = std::max(0.0f, radius);
    return s;
}

bool Shape2D::HasArea() const {
    if (circle_) return radius_ > 0.0f;
    return HullHasArea(points_.data(), points_.size());
}

bool Shape2D::Contains(Vec2 point) const {
    if (circle_) {
        if (!HasArea()) return false;
        const float r = radius_ + kEpsilon;
        const Vec2 d = point - center_;
        return Dot(d, d) <= r * r;
    }
    return HullContains(points_.data(), points_.size(), point);
}

bool Shape2D::PolygonContains(std::span<const Vec2> points, Vec2 point) {
    constexpr std::size_t kOnStack = 8;
    if (points.size() > kOnStack) return Polygon({points.begin(), points.end()}).Contains(point);
    Vec2 pts[kOnStack];
    Vec2 hull[2 * kOnStack];
    std::copy(points.begin(), points.end(), pts);
    return HullContains(hull, HullInto(pts, points.size(), hull), point);
}

bool Shape2D::Overlaps(const Shape2D& other) const {
    if (!HasArea() || !other.HasArea()) return false;
    if (circle_ && other.circle_) {
        // Shrinking the reach makes touching circles miss: radii 1 and 1 with centres 2 apart
        // compare 4 with just under 4.
        const float reach = radius_ + other.radius_ - kEpsilon;
        const Vec2 d = other.center_ - center_;
        return reach > 0.0f && Dot(d, d) < reach * reach;
    }
    // Separating axes: every edge normal; for a circle also the line from its centre to the
    // polygon's nearest corner, which settles the corner regions.
    std::vector<Vec2> axes;
    AddEdgeNormals(*this, axes);
    AddEdgeNormals(other, axes);
    if (circle_ || other.circle_) {
        const Shape2D& c = circle_ ? *this : other;
        const Shape2D& poly = circle_ ? other : *this;
        Vec2 nearest = poly.points_.front();
        for (const Vec2& p : poly.points_)
            if ((p - c.center_).Length() < (nearest - c.center_).Length()) nearest = p;
        const Vec2 d = nearest - c.center_;
        // A centre lying on the corner gives no direction, so the axis is left out rather than
        // dividing by zero.
        if (d.Length() > 0.0f) axes.push_back(d / d.Length());
    }
    for (const Vec2& axis : axes)
        if (Separates(*this, other, axis)) return false;
    return true;
}

}  // namespace rh
