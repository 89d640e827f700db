#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/physics2d/BoxCollider2D.h"
#include "platform/physics2d/CircleCollider2D.h"
#include "platform/physics2d/Physics2D.h"
#include "platform/physics2d/PolygonCollider2D.h"
#include "platform/physics2d/WorldTransformMemo.h"
#include "platform/scene/Engine.h"

namespace rh {
namespace {

bool SameBits(const SceneObject::WorldTransform& a, const SceneObject::WorldTransform& b) {
    return a.position == b.position && a.rotation.x == b.rotation.x && a.rotation.y == b.rotation.y &&
           a.rotation.z == b.rotation.z && a.rotation.w == b.rotation.w && a.scale == b.scale;
}

/// The queries as they were computed before any memo: every collider's outline from its
/// object's World(), built as a kept Shape2D.
std::vector<Collider2D*> PlainPointAll(Engine& engine, Vec2 point, std::uint32_t mask) {
    std::vector<Collider2D*> out;
    for (Collider2D* c : Collider2D::All(engine))
        if (Physics2D::InMask(c->Object().layer, mask) && c->WorldShape().Contains(point)) out.push_back(c);
    return out;
}

/// A scene meant to trip a memo of world transforms: siblings sharing moved, turned and
/// scaled parents; a parent turned out of the plane (boxes become parallelograms); circles and
/// polygons; layers; a disabled collider and an inactive object; a flat box; more parents than
/// the memo has slots; and a chain deeper than the memo follows by itself.
class QueryMemoTest : public ::testing::Test {
protected:
    void SetUp() override {
        SceneObject& sheet = engine_.CreateObject("Sheet");
        sheet.localPosition = {1.0f, 2.0f, 0.0f};
        sheet.localRotation = Quat::AxisAngle({0, 0, 1}, 30);
        sheet.localScale = {1.5f, 0.5f, 1.0f};
        SceneObject& grid = engine_.CreateObject("Grid", &sheet);
        grid.localPosition = {0.3f, -0.7f, 0.0f};
        grid.localRotation = Quat::AxisAngle({0, 0, 1}, -75);
        grid.localScale = {0.8f, 1.25f, 1.0f};
        for (int x = 0; x < 6; ++x) {
            for (int y = 0; y < 6; ++y) {
                const int k = x * 6 + y;
                SceneObject& cell = engine_.CreateObject("Cell" + std::to_string(k), &grid);
                cell.localPosition = {0.4f * static_cast<float>(x), 0.4f * static_cast<float>(y), 0.0f};
                cell.layer = k % 5 == 0 ? Physics2D::kIgnoreTouchLayer : k % 7;
                if (k % 4 == 1) cell.localRotation = Quat::AxisAngle({0, 0, 1}, 10.0f * static_cast<float>(k));
                auto& box = cell.AddComponent<BoxCollider2D>();
                box.size = {0.4f, 0.4f};  // neighbours share edges: points on them hit both
                if (k % 6 == 3) box.offset = {0.05f, -0.1f};
                if (k == 13) box.SetEnabled(false);
                if (k == 20) cell.SetActive(false);
                if (k == 27) cell.localScale = {0.0f, 1.0f, 1.0f};
                // A child under each cell: the cell is then an ancestor kept by the memo.
                if (k % 3 == 0) {
                    SceneObject& inner = engine_.CreateObject("Inner" + std::to_string(k), &cell);
                    inner.localPosition = {0.1f, 0.1f, 0.0f};
                    inner.localScale = {0.5f, 0.5f, 1.0f};
                    inner.AddComponent<BoxCollider2D>().size = {0.3f, 0.3f};
                }
            }
        }
        SceneObject& tilted = engine_.CreateObject("Tilted", &grid);
        tilted.localPosition = {1.0f, 1.0f, 0.5f};
        tilted.localRotation = Quat::AxisAngle({1, 0, 0}, 40) * Quat::AxisAngle({0, 0, 1}, 20);
        tilted.AddComponent<BoxCollider2D>().size = {1.2f, 0.7f};
        SceneObject& disc = engine_.CreateObject("Disc", &tilted);
        disc.localPosition = {0.5f, 0.0f, 0.0f};
        disc.localScale = {1.0f, 2.0f, 1.0f};
        disc.AddComponent<CircleCollider2D>().offset = {0.1f, 0.2f};
        SceneObject& tri = engine_.CreateObject("Triangle", &tilted);
        tri.localPosition = {-0.4f, 0.3f, 0.0f};
        tri.AddComponent<PolygonCollider2D>().points = {{0, 0}, {0.8f, 0}, {0, 0.6f}, {0.2f, 0.1f}};

        // A row of parents, each holding one small box: with the rest, more ancestors than
        // the memo has slots.
        SceneObject& row = engine_.CreateObject("Row");
        row.localPosition = {-3.0f, 0.0f, 0.0f};
        for (int i = 0; i < 200; ++i) {
            SceneObject& holder = engine_.CreateObject("Holder" + std::to_string(i), &row);
            holder.localPosition = {0.0f, 0.02f * static_cast<float>(i), 0.0f};
            holder.localRotation = Quat::AxisAngle({0, 0, 1}, static_cast<float>(i));
            SceneObject& leaf = engine_.CreateObject("Leaf" + std::to_string(i), &holder);
            leaf.localPosition = {0.01f * static_cast<float>(i % 7), 0.0f, 0.0f};
            leaf.AddComponent<BoxCollider2D>().size = {0.05f, 0.05f};
        }

        // A chain of 80 levels, each turned and shrunk a little.
        SceneObject* link = &engine_.CreateObject("Chain0");
        link->localPosition = {4.0f, -2.0f, 0.0f};
        for (int i = 1; i < 80; ++i) {
            link = &engine_.CreateObject("Chain" + std::to_string(i), link);
            link->localPosition = {0.02f, 0.01f, 0.0f};
            link->localRotation = Quat::AxisAngle({0, 0, 1}, 3);
            link->localScale = {0.995f, 1.004f, 1.0f};
        }
        link->AddComponent<BoxCollider2D>().size = {2.0f, 1.0f};
        deep_ = link;
        grid_ = &grid;
    }

    /// Points where bits matter: every corner and centre of every outline (on its boundary and
    /// on neighbours'), and a lattice over the scene.
    std::vector<Vec2> Probes() {
        std::vector<Vec2> out;
        const std::vector<Collider2D*>& all = Collider2D::All(engine_);
        for (std::size_t k = 0; k < all.size(); ++k) {
            // All of the sheet (made first), then a spread of the row and the chain.
            if (k >= 64 && k % 5 != 0) continue;
            const Shape2D s = all[k]->WorldShape();
            if (s.IsCircle()) {
                out.push_back(s.Center());
                out.push_back(s.Center() + Vec2{s.Radius(), 0.0f});
            }
            for (Vec2 p : s.Points()) out.push_back(p);
        }
        for (float x = -4.0f; x <= 6.0f; x += 0.37f)
            for (float y = -3.0f; y <= 7.0f; y += 0.41f) out.push_back({x, y});
        return out;
    }

    /// Every query against its plain computation, at every probe and for every mask.
    void ExpectSameAnswers() {
        const std::vector<Vec2> probes = Probes();
        for (std::uint32_t mask : {Physics2D::kAllLayers, Physics2D::kTouchLayers, 1u << 3}) {
            for (Vec2 p : probes) {
                const std::vector<Collider2D*> plain = PlainPointAll(engine_, p, mask);
                ASSERT_EQ(Physics2D::OverlapPointAll(engine_, p, mask), plain) << p.x << ", " << p.y;
                ASSERT_EQ(Physics2D::OverlapPoint(engine_, p, mask), plain.empty() ? nullptr : plain.front());
                // A filter by name: the first accepted in the plain order.
                auto inner = [](const Collider2D& c) { return c.Object().Name().rfind("Inner", 0) == 0; };
                Collider2D* firstInner = nullptr;
                for (Collider2D* c : plain)
                    if (inner(*c)) {
                        firstInner = c;
                        break;
                    }
                ASSERT_EQ(Physics2D::OverlapPointFirst(engine_, p, mask, inner), firstInner);
                // The object test for a spread of objects (every one would be slow under the sanitizers).
                const std::vector<Collider2D*>& all = Collider2D::All(engine_);
                for (std::size_t k = 0; k < all.size(); k += 11) {
                    const Collider2D* c = all[k];
                    bool hit = false;
                    for (Collider2D* h : plain) hit = hit || &h->Object() == &c->Object();
                    ASSERT_EQ(Physics2D::OverlapPointOn(engine_, c->Object(), p, mask), hit) << c->Object().Name();
                }
            }
        }
        // The area and collider overlaps against outlines built from World().
        for (Collider2D* self : Collider2D::All(engine_)) {
            std::vector<Collider2D*> plain;
            const Shape2D shape = self->WorldShape();
            for (Collider2D* c : Collider2D::All(engine_))
                if (c != self && shape.Overlaps(c->WorldShape())) plain.push_back(c);
            ASSERT_EQ(Physics2D::OverlapCollider(*self), plain) << self->Object().Name();
        }
        for (Vec2 a : {Vec2{0.5f, 0.5f}, Vec2{-3.1f, 0.0f}, Vec2{4.0f, -2.0f}}) {
            const Vec2 b = a + Vec2{1.3f, 2.1f};
            std::vector<Collider2D*> plain;
            const Shape2D rect = Shape2D::Rect(a, b);
            for (Collider2D* c : Collider2D::All(engine_))
                if (rect.Overlaps(c->WorldShape())) plain.push_back(c);
            ASSERT_EQ(Physics2D::OverlapArea(engine_, b, a), plain);
        }
    }

    Engine engine_;
    SceneObject* grid_ = nullptr;
    SceneObject* deep_ = nullptr;
};

TEST_F(QueryMemoTest, MemoAndScaleWalkGiveTheBitsOfWorldForEveryObject) {
    WorldTransformMemo memo;
    int objects = 0;
    std::vector<SceneObject*> stack;
    for (std::size_t i = 0; i < engine_.RootCount(); ++i) stack.push_back(engine_.Root(i));
    while (!stack.empty()) {
        SceneObject* o = stack.back();
        stack.pop_back();
        ++objects;
        ASSERT_TRUE(SameBits(memo.Of(*o), o->World())) << o->Name();
        ASSERT_EQ(WorldTransformMemo::WorldScaleOf(*o), o->World().scale) << o->Name();
        for (std::size_t i = 0; i < o->ChildCount(); ++i) stack.push_back(o->Child(i));
    }
    EXPECT_GT(objects, 500);
    EXPECT_TRUE(SameBits(memo.Of(*deep_), deep_->World()));
}

TEST_F(QueryMemoTest, QueriesAnswerAsThePlainComputationAndFollowMovedParents) {
    ExpectSameAnswers();
    // Between queries everything may move: each query places the colliders anew.
    grid_->localPosition = {0.9f, 0.1f, 0.0f};
    grid_->localRotation = Quat::AxisAngle({0, 0, 1}, 12);
    grid_->Parent()->localScale = {0.7f, 1.1f, 1.0f};
    deep_->Parent()->localScale = {3.0f, 3.0f, 1.0f};
    ExpectSameAnswers();
}

TEST(Shape2D, PolygonContainsAnswersAsAKeptPolygon) {
    const std::vector<std::vector<Vec2>> outlines = {
        {{0, 0}, {1, 0}, {1, 1}, {0, 1}},
        {{0.3f, -0.2f}, {1.1f, 0.4f}, {0.5f, 1.2f}, {-0.3f, 0.6f}},    // turned
        {{0, 0}, {1, 0}, {1, 0}, {0, 1}},                              // a repeated corner
        {{0, 0}, {0.5f, 0}, {1, 0}, {1, 1}},                           // collinear corners
        {{0, 0}, {1, 1}, {2, 2}, {3, 3}},                              // no area
        {{0, 0}, {1, 0}},
        {},
        {{0, 0}, {2, 0}, {1, 0.5f}, {2, 2}, {0, 2}, {-1, 1}, {0.5f, -1}, {1.5f, 2.5f}, {3, 1}},  // past the stack
    };
    for (const auto& outline : outlines) {
        const Shape2D kept = Shape2D::Polygon(outline);
        std::vector<Vec2> probes = outline;
        for (float x = -1.5f; x <= 3.5f; x += 0.25f)
            for (float y = -1.5f; y <= 3.0f; y += 0.25f) probes.push_back({x, y});
        for (Vec2 p : probes)
            ASSERT_EQ(Shape2D::PolygonContains(outline, p), kept.Contains(p)) << outline.size() << ": " << p.x << ", " << p.y;
    }
}

}  // namespace
}  // namespace rh
