#include "platform/physics/DiceWorld.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "platform/physics/BulletIncludes.h"
#include "platform/physics/DieFaces.h"

namespace rh {

namespace {

btVector3 ToBt(Vec3 v) { return {v.x, v.y, v.z}; }
Vec3 FromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
btQuaternion ToBt(const Quat& q) { return {q.x, q.y, q.z, q.w}; }
Quat FromBt(const btQuaternion& q) { return {q.x(), q.y(), q.z(), q.w()}; }

// Half the space diagonal of a unit cube: how far a turned die may reach from its centre.
constexpr float kHalfDiagonal = 0.8661f;

// Bullet's pools hold 4096 contact manifolds and collision algorithms by default, every
// element touched when they are made: megabytes written each time the collision objects are
// made anew (DiceWorld::Rebuild). The table meets far fewer pairs (ten dice: 45 among them, 60
// with the slabs); past the pools Bullet allocates one by one, so the size is a cost, never a
// limit.
btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 256;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
    return info;
}

}  // namespace

struct DiceWorld::Body {
    DieId id = 0;
    DieConfig config;
    std::unique_ptr<btBoxShape> shape;
    std::unique_ptr<btRigidBody> body;
};

struct DiceWorld::Collision {
    // Declared in the order Bullet needs them built; destroyed in reverse.
    std::unique_ptr<btDefaultCollisionConfiguration> config =
        std::make_unique<btDefaultCollisionConfiguration>(SmallPools());
    std::unique_ptr<btCollisionDispatcher> dispatcher = std::make_unique<btCollisionDispatcher>(config.get());

    /// Nothing of earlier bodies is left here: the dispatcher lists no contact manifold and
    /// every pooled manifold and collision algorithm is back in its pool. Then the two hold
    /// only what they were made with (the algorithm tables and the pools' memory), and a world
    /// built on them runs as one built on new ones. A step leaves the contacts it predicted for
    /// fast dice listed until the next step, and a world being destroyed does not release them:
    /// after a roll cut off while dice still flew, this is false.
    bool Clean() const {
        const btPoolAllocator* manifolds = config->getPersistentManifoldPool();
        const btPoolAllocator* algorithms = config->getCollisionAlgorithmPool();
        return dispatcher->getNumManifolds() == 0 && manifolds->getFreeCount() == manifolds->getMaxCount() &&
               algorithms->getFreeCount() == algorithms->getMaxCount();
    }
};

struct DiceWorld::Impl {
    // Declared in the order Bullet needs them built; destroyed in reverse. The dispatcher (and
    // the collision configuration under it) outlives this.
    std::unique_ptr<btDbvtBroadphase> broadphase = std::make_unique<btDbvtBroadphase>();
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver =
        std::make_unique<btSequentialImpulseConstraintSolver>();
    std::unique_ptr<btDiscreteDynamicsWorld> world;

    std::vector<std::unique_ptr<btCollisionShape>> tableShapes;
    std::vector<std::unique_ptr<btRigidBody>> tableBodies;
    std::vector<Body> dice;  // in the order added

    explicit Impl(Collision& collision)
        : world(std::make_unique<btDiscreteDynamicsWorld>(collision.dispatcher.get(), broadphase.get(),
                                                          solver.get(), collision.config.get())) {}

    ~Impl() {
        for (auto& d : dice) world->removeRigidBody(d.body.get());
        for (auto& b : tableBodies) world->removeRigidBody(b.get());
    }

    void AddSlab(Vec3 centre, Vec3 halfExtents, float friction, float restitution) {
        auto shape = std::make_unique<btBoxShape>(ToBt(halfExtents));
        btRigidBody::btRigidBodyConstructionInfo info(0.0f, nullptr, shape.get());
        info.m_startWorldTransform = btTransform(btQuaternion::getIdentity(), ToBt(centre));
        info.m_friction = friction;
        info.m_restitution = restitution;
        auto body = std::make_unique<btRigidBody>(info);
        world->addRigidBody(body.get());
        tableShapes.push_back(std::move(shape));
        tableBodies.push_back(std::move(body));
    }
};

DiceWorld::DiceWorld(DiceWorldConfig config)
    : config_(config), collision_(std::make_unique<Collision>()), impl_(std::make_unique<Impl>(*collision_)) {
    if (!(config_.FixedStep > 0.0f)) throw std::invalid_argument("DiceWorld: FixedStep must be positive");
    if (!(config_.Width > 0.0f && config_.Depth > 0.0f && config_.WallHeight > 0.0f &&
          config_.WallThickness > 0.0f))
        throw std::invalid_argument("DiceWorld: the table needs a positive width, depth, height and wall");
    config_.MaxStepsPerAdvance = std::max(config_.MaxStepsPerAdvance, 1);

    BuildTable(*impl_);
}

void DiceWorld::BuildTable(Impl& impl) const {
    // Process-wide in Bullet (see DiceWorldConfig::TimeToSleep).
    gDeactivationTime = config_.TimeToSleep;
    impl.world->setGravity(btVector3(0.0f, -config_.Gravity, 0.0f));

    // A closed box of thick slabs. Walls and ceiling overlap the floor's corners so that no
    // seam is left for a die to slip through.
    const float w = 0.5f * config_.Width;
    const float d = 0.5f * config_.Depth;
    const float h = config_.WallHeight;
    const float t = config_.WallThickness;
    const float ht = 0.5f * t;
    impl.AddSlab({0.0f, -ht, 0.0f}, {w + t, ht, d + t}, config_.FloorFriction, config_.FloorRestitution);
    impl.AddSlab({0.0f, h + ht, 0.0f}, {w + t, ht, d + t}, config_.WallFriction, config_.WallRestitution);
    const Vec3 sideHalf{ht, 0.5f * h + t, d + t};
    impl.AddSlab({-w - ht, 0.5f * h, 0.0f}, sideHalf, config_.WallFriction, config_.WallRestitution);
    impl.AddSlab({w + ht, 0.5f * h, 0.0f}, sideHalf, config_.WallFriction, config_.WallRestitution);
    const Vec3 endHalf{w + t, 0.5f * h + t, ht};
    impl.AddSlab({0.0f, 0.5f * h, -d - ht}, endHalf, config_.WallFriction, config_.WallRestitution);
    impl.AddSlab({0.0f, 0.5f * h, d + ht}, endHalf, config_.WallFriction, config_.WallRestitution);
}

void DiceWorld::Rebuild() {
    // Bullet keeps state from earlier bodies (its broadphase tree and pair cache, contact
    // pools) that changes the order it solves contacts in: a throw onto the emptied table
    // would land differently after other throws. The world is built again from nothing
    // instead, so a throw onto it replays exactly (a seeded game gives the same rolls whatever
    // was rolled before it). Only the collision configuration and dispatcher are kept, and
    // only while they hold nothing of the old bodies (Collision::Clean): making them is most
    // of the cost, their pools of a few hundred elements each written through.
    // The old world goes only once the new one is built (a failure leaves the table as it
    // was), and before the collision objects it was built on.
    std::unique_ptr<Collision> fresh = collision_->Clean() ? nullptr : std::make_unique<Collision>();
    auto rebuilt = std::make_unique<Impl>(fresh ? *fresh : *collision_);
    BuildTable(*rebuilt);
    impl_ = std::move(rebuilt);
    if (fresh) collision_ = std::move(fresh);
    stale_ = false;
}

void DiceWorld::Emptied() {
    // The accumulator's fraction of a step goes at once; the world is built again at the next
    // AddDie, once however often the table empties before it. Until then no Bullet call is
    // made: every other operation needs a die.
    pending_ = 0.0;
    stale_ = true;
}

DiceWorld::~DiceWorld() = default;

DieId DiceWorld::AddDie(const DieConfig& die) {
    if (!(die.Edge > 0.0f && die.Mass > 0.0f))
        throw std::invalid_argument("DiceWorld: a die needs a positive edge and mass");
    if (stale_) Rebuild();
    Body b;
    b.id = nextId_++;
    b.config = die;
    const float half = 0.5f * die.Edge;
    b.shape = std::make_unique<btBoxShape>(btVector3(half, half, half));
    // Bullet's default margin (0.04) is for bodies of about a unit; keep it in proportion.
    b.shape->setMargin(0.04f * die.Edge);
    btVector3 inertia(0.0f, 0.0f, 0.0f);
    b.shape->calculateLocalInertia(die.Mass, inertia);
    btRigidBody::btRigidBodyConstructionInfo info(die.Mass, nullptr, b.shape.get(), inertia);
    info.m_friction = die.Friction;
    info.m_restitution = die.Restitution;
    info.m_linearDamping = std::clamp(die.LinearDamping, 0.0f, 1.0f);
    info.m_angularDamping = std::clamp(die.AngularDamping, 0.0f, 1.0f);
    info.m_linearSleepingThreshold = die.SleepLinearSpeed;
    info.m_angularSleepingThreshold = die.SleepAngularSpeed;
    b.body = std::make_unique<btRigidBody>(info);
    b.body->setCcdMotionThreshold(die.CcdMotionFraction * die.Edge);
    b.body->setCcdSweptSphereRadius(die.CcdSweptRadius * die.Edge);
    impl_->world->addRigidBody(b.body.get());
    impl_->dice.push_back(std::move(b));
    const DieId id = impl_->dice.back().id;
    LayOut(id, 5, {0.0f, half, 0.0f});
    return id;
}

DiceWorld::Body& DiceWorld::BodyOf(DieId die) {
    return const_cast<Body&>(static_cast<const DiceWorld&>(*this).BodyOf(die));
}

const DiceWorld::Body& DiceWorld::BodyOf(DieId die) const {
    for (const auto& b : impl_->dice)
        if (b.id == die) return b;
    throw std::out_of_range("DiceWorld: no die " + std::to_string(die));
}

void DiceWorld::RemoveDie(DieId die) {
    auto& list = impl_->dice;
    auto it = std::find_if(list.begin(), list.end(), [&](const Body& b) { return b.id == die; });
    if (it == list.end()) throw std::out_of_range("DiceWorld: no die " + std::to_string(die));
    // Dice lying on this one would hang in the air if left asleep.
    for (auto& other : list)
        if (other.id != die) other.body->activate(true);
    impl_->world->removeRigidBody(it->body.get());
    list.erase(it);
    if (list.empty()) Emptied();
}

void DiceWorld::RemoveAllDice() {
    for (auto& b : impl_->dice) impl_->world->removeRigidBody(b.body.get());
    impl_->dice.clear();
    Emptied();
}

bool DiceWorld::Contains(DieId die) const {
    return std::any_of(impl_->dice.begin(), impl_->dice.end(), [&](const Body& b) { return b.id == die; });
}

std::size_t DiceWorld::DieCount() const { return impl_->dice.size(); }

std::vector<DieId> DiceWorld::Dice() const {
    std::vector<DieId> ids;
    ids.reserve(impl_->dice.size());
    for (const auto& b : impl_->dice) ids.push_back(b.id);
    return ids;
}

const DieConfig& DiceWorld::ConfigOf(DieId die) const { return BodyOf(die).config; }

void DiceWorld::Teleport(Body& b, Vec3 position, const Quat& rotation) {
    btRigidBody& body = *b.body;
    const btTransform transform(ToBt(rotation.Normalized()), ToBt(position));
    body.setWorldTransform(transform);
    body.setInterpolationWorldTransform(transform);
    body.setLinearVelocity(btVector3(0.0f, 0.0f, 0.0f));
    body.setAngularVelocity(btVector3(0.0f, 0.0f, 0.0f));
    body.setInterpolationLinearVelocity(btVector3(0.0f, 0.0f, 0.0f));
    body.setInterpolationAngularVelocity(btVector3(0.0f, 0.0f, 0.0f));
    body.clearForces();
    // Contacts cached from the old place would push the die on the next step.
    impl_->world->updateSingleAabb(&body);
    impl_->broadphase->getOverlappingPairCache()->cleanProxyFromPairs(body.getBroadphaseHandle(),
                                                                      collision_->dispatcher.get());
}

void DiceWorld::Throw(DieId die, const DieThrow& t) {
    Body& b = BodyOf(die);
    // Keep the whole cube, however turned, inside the walls, or the solver could push it out.
    const float reach = kHalfDiagonal * b.config.Edge;
    auto inside = [reach](float v, float lo, float hi) {
        return lo + reach <= hi - reach ? std::clamp(v, lo + reach, hi - reach) : 0.5f * (lo + hi);
    };
    const float w = 0.5f * config_.Width;
    const float d = 0.5f * config_.Depth;
    const Vec3 p{inside(t.Position.x, -w, w), inside(t.Position.y, 0.0f, config_.WallHeight),
                 inside(t.Position.z, -d, d)};
    Teleport(b, p, t.Rotation);
    b.body->activate(true);
    b.body->applyCentralImpulse(ToBt(t.Impulse));
    b.body->setAngularVelocity(ToBt(t.Spin));
}

void DiceWorld::LayOut(DieId die, int face, Vec3 position) {
    Body& b = BodyOf(die);
    Teleport(b, position, DieFaces::LayOutRotation(face));
    b.body->forceActivationState(ISLAND_SLEEPING);
}

bool DiceWorld::IsSleeping(DieId die) const {
    return BodyOf(die).body->getActivationState() == ISLAND_SLEEPING;
}

bool DiceWorld::AllSleeping() const {
    return std::all_of(impl_->dice.begin(), impl_->dice.end(),
                       [](const Body& b) { return b.body->getActivationState() == ISLAND_SLEEPING; });
}

int DiceWorld::FaceUp(DieId die) const { return DieFaces::FaceUp(GetPose(die).rotation); }

DiceWorld::Pose DiceWorld::GetPose(DieId die) const {
    const btTransform& t = BodyOf(die).body->getWorldTransform();
    return {FromBt(t.getOrigin()), FromBt(t.getRotation())};
}

Vec3 DiceWorld::LinearVelocity(DieId die) const { return FromBt(BodyOf(die).body->getLinearVelocity()); }

bool DiceWorld::IsOnTable(DieId die) const {
    const Vec3 p = GetPose(die).position;
    const float w = 0.5f * config_.Width;
    const float d = 0.5f * config_.Depth;
    // Written so that a NaN position counts as off the table.
    return std::fabs(p.x) <= w && std::fabs(p.z) <= d && p.y >= 0.0f && p.y <= config_.WallHeight;
}

bool DiceWorld::IsFlatOnFloor(DieId die) const {
    const Body& b = BodyOf(die);
    const btTransform& t = b.body->getWorldTransform();
    const Pose pose{FromBt(t.getOrigin()), FromBt(t.getRotation())};
    const float half = 0.5f * b.config.Edge;
    // cos 10 degrees; a die on the floor rests within the collision margin of half an edge.
    const float up = pose.rotation.Rotate(DieFaces::LocalNormal(DieFaces::FaceUp(pose.rotation))).y;
    return up > 0.985f && pose.position.y < half + 0.1f * b.config.Edge;
}

int DiceWorld::KnockOverCocked() {
    int knocked = 0;
    for (Body& b : impl_->dice) {
        if (b.body->getActivationState() != ISLAND_SLEEPING || IsFlatOnFloor(b.id)) continue;
        const btVector3 at = b.body->getWorldTransform().getOrigin();
        btVector3 towards(-at.x(), 0.0f, -at.z());
        if (towards.length2() < 1e-6f) towards = btVector3(1.0f, 0.0f, 0.0f);
        towards.normalize();
        // About three edges a second sideways and a little lift: enough to tip it off a die
        // or off its edge, too little to throw it far.
        const float speed = 3.0f * b.config.Edge;
        b.body->activate(true);
        b.body->applyCentralImpulse(btScalar(b.config.Mass) * (towards * speed + btVector3(0.0f, speed, 0.0f)));
        b.body->setAngularVelocity(towards.cross(btVector3(0.0f, -1.0f, 0.0f)) * btScalar(4.0f));
        ++knocked;
    }
    return knocked;
}

int DiceWorld::Advance(float seconds) {
    if (!(seconds > 0.0f)) return 0;  // also refuses NaN
    pending_ += seconds;
    const double step = config_.FixedStep;
    // The small slack keeps float frame times that are whole steps (1/60 = 2 x 1/120) from
    // losing a step to rounding.
    auto due = static_cast<long long>(std::floor(pending_ / step + 1e-6));
    if (due > config_.MaxStepsPerAdvance) {
        due = config_.MaxStepsPerAdvance;
        pending_ = 0.0;
    } else {
        pending_ = std::max(0.0, pending_ - static_cast<double>(due) * step);
    }
    for (long long i = 0; i < due; ++i) Step();
    return static_cast<int>(due);
}

void DiceWorld::Step() {
    ++steps_;
    // A table at rest (every die asleep, or none) stays exactly as it is through a step: Bullet
    // moves no sleeping body, and only a moving one or a call of ours (a throw, a lay-out, a
    // knock) wakes one. Such steps are counted but not simulated, so a game whose dice lie
    // still pays nothing for them.
    if (AllSleeping()) return;
    // No sub-steps: Bullet runs exactly one step of FixedStep; the accumulator is ours.
    impl_->world->stepSimulation(config_.FixedStep, 0, config_.FixedStep);
}

void DiceWorld::Reset() {
    RemoveAllDice();
    pending_ = 0.0;
    steps_ = 0;
}

}  // namespace rh
