// The bridge's side of the ball solver: which bodies it takes over from Box2D, and the field
// it is handed each sub-step, read from the Box2D bodies of world 0 (see BallSolver.h).
#include <algorithm>
#include <cmath>

#include "engine/physics/Collider.h"
#include "engine/physics/detail/PhysicsIds.h"
#include "engine/physics/detail/PhysicsWorldImpl.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

// The one collider of an object that the solver could move: present now or about to be (as
// FilterOf counts them), a solid circle that keeps a ball's speed and has no friction. Null
// when the object has another collider, or none.
const Collider* BallCollider(const SceneObject& o) {
    const Collider* found = nullptr;
    for (auto& c : o.components()) {
        auto* collider = dynamic_cast<const Collider*>(c.get());
        if (!collider) continue;
        bool present = collider->isActiveAndEnabled() ||
                       (collider->enabled() && o.activeInHierarchy() && !o.isDestroying());
        if (!present) continue;
        // A second present collider rules the object out, since a SolverBall holds a single
        // circle; one that is switched off doesn't count.
        if (found) return nullptr;
        found = collider;
    }
    if (!found || found->isTrigger || found->shape().kind != ColliderShape::Kind::Circle)
        return nullptr;
    if (found->material.bounciness != 1 || found->material.friction != 0) return nullptr;
    return found;
}

}  // namespace

// Balls: moving circles that meet no other moving body (their kind is spread over the shards,
// see FilterClasses.h), and that no gravity pulls.
bool PhysicsWorld::Impl::FitsSolver(const Slot& s) const {
    // The null checks come first because the gravity test and BallCollider dereference these
    // pointers.
    if (!solverOn || s.type != BodyType::Dynamic || !s.component || !s.object) return false;
    if (s.component->gravityScale != 0 || !classes.Spreadable(s.filter)) return false;
    return BallCollider(*s.object) != nullptr;
}

// Brings a slot into line with FitsSolver: it joins, leaves or refreshes its ball. `s.ball` is the
// index in `solver.balls`, negative while Box2D has the body, so repeated calls don't join twice.
void PhysicsWorld::Impl::Resolve(Slot& s) {
    if (!s.body) return;
    bool fits = FitsSolver(s);
    if (fits && s.ball < 0)
        JoinSolver(s);
    else if (!fits && s.ball >= 0)
        LeaveSolver(s, true);
    else if (fits)
        UpdateSolverBall(s);
}

void PhysicsWorld::Impl::JoinSolver(Slot& s) {
    physics::SolverBall ball;
    ball.position = s.body->GetPosition();
    ball.velocity = s.body->GetLinearVelocity();
    // `s` must be an element of `slots` for this subtraction to give its index. LeaveSolver uses
    // that index to find the slot of a ball it moves.
    ball.slot = static_cast<int32_t>(&s - slots.data());
    s.ball = static_cast<int32_t>(solver.balls.size());
    solver.balls.push_back(ball);
    // Must follow the push and the setting of `s.ball`, through which it finds the ball to fill
    // in.
    UpdateSolverBall(s);
    // Box2D keeps the body, its fixtures and its shard, but no longer moves or pairs it.
    s.body->SetEnabled(false);
    --shardLoad[s.shard];
}

// Writes the ball's position and velocity back to the body, which keeps its angle, and removes the
// ball. Without `handBack` the body stays disabled.
void PhysicsWorld::Impl::LeaveSolver(Slot& s, bool handBack) {
    const physics::SolverBall& ball = solver.balls[s.ball];
    s.body->SetTransform(ball.position, s.body->GetAngle());
    s.body->SetLinearVelocity(ball.velocity);
    // Enabled only after the transform is set, so Box2D enters the fixtures in its broad phase
    // where the ball is now.
    if (handBack) s.body->SetEnabled(true);
    ++shardLoad[s.shard];
    int32_t index = s.ball;
    // The last ball fills the gap and its slot is told the new index: with 5 balls, removing 1
    // moves ball 4 to 1 and sets its slot's `ball` to 1. Indices therefore don't survive a
    // removal.
    if (index != static_cast<int32_t>(solver.balls.size()) - 1) {
        solver.balls[index] = solver.balls.back();
        slots[solver.balls[index].slot].ball = index;
    }
    solver.balls.pop_back();
    s.ball = -1;
}

// Refreshes shape, filter and handle from the collider, leaving position and velocity to the
// solver.
void PhysicsWorld::Impl::UpdateSolverBall(Slot& s) {
    const Collider* c = BallCollider(*s.object);
    if (!c) return;
    physics::SolverBall& ball = solver.balls[s.ball];
    Vector scale = s.scale;
    // A circle stays a circle under uneven scale by taking the larger axis, sign dropped: radius
    // 0.1 at scale (-2, 1) gives 0.2.
    float r = c->shape().radius * std::max(std::fabs(scale.x), std::fabs(scale.y));
    ball.radius = std::max(r, physics::kMinExtent) * physics::kMetresPerUnit;
    b2Rot turn(s.degrees / physics::kDegrees);
    // Scaled first, then turned: offset (1, 0) at scale (2, 1) and 90 degrees becomes (0, 2).
    ball.offset = b2Mul(turn, physics::ToMetres(c->offset.x * scale.x, c->offset.y * scale.y));
    ball.restitution = c->material.bounciness;
    ball.category = c->category;
    ball.mask = c->mask;
    ball.collider = physics::Pack(c->handle());
}

void PhysicsWorld::Impl::LoadField() {
    solver.ClearField();
    b2Vec2 corners[b2_maxPolygonVertices];
    b2Vec2 normals[b2_maxPolygonVertices];
    auto addEdge = [&](const physics::FieldShape& base, const b2Transform& xf, b2Vec2 a, b2Vec2 b) {
        corners[0] = b2Mul(xf, a);
        corners[1] = b2Mul(xf, b);
        // Gives a perpendicular: an edge from (0, 0) to (2, 0) yields (0, -1) once normalized, and
        // its negation (0, 1) serves the other side.
        b2Vec2 n = b2Cross(corners[1] - corners[0], 1.f);
        n.Normalize();
        normals[0] = n;
        normals[1] = -n;
        solver.AddPolygon(base, corners, normals, 2);
    };
    for (int32_t i : FieldSlots()) {
        const Slot& s = slots[i];
        // Also passes over bodies that JoinSolver disabled.
        if (!s.body->IsEnabled()) continue;
        const b2Body& body = *s.body;
        const b2Transform& xf = body.GetTransform();
        physics::FieldShape base;
        base.moving = body.GetType() == b2_kinematicBody;
        base.velocity = body.GetLinearVelocity();
        for (const b2Fixture* f = body.GetFixtureList(); f; f = f->GetNext()) {
            base.sensor = f->IsSensor();
            base.category = f->GetFilterData().categoryBits;
            base.mask = f->GetFilterData().maskBits;
            base.collider = const_cast<b2Fixture*>(f)->GetUserData().pointer;
            base.restitution = f->GetRestitution();
            const b2Shape* shape = f->GetShape();
            base.skin = shape->m_radius;
            switch (f->GetType()) {
                case b2Shape::e_circle: {
                    auto* circle = static_cast<const b2CircleShape*>(shape);
                    // For a circle `m_radius` is its real radius, handed over separately below;
                    // left as skin it would count twice.
                    base.skin = 0;
                    solver.AddCircle(base, b2Mul(xf, circle->m_p), circle->m_radius);
                    break;
                }
                case b2Shape::e_polygon: {
                    auto* polygon = static_cast<const b2PolygonShape*>(shape);
                    for (int i = 0; i < polygon->m_count; ++i) {
                        corners[i] = b2Mul(xf, polygon->m_vertices[i]);
                        // Normals are directions, so they take the rotation without the
                        // translation.
                        normals[i] = b2Mul(xf.q, polygon->m_normals[i]);
                    }
                    solver.AddPolygon(base, corners, normals, polygon->m_count);
                    break;
                }
                case b2Shape::e_edge: {
                    auto* edge = static_cast<const b2EdgeShape*>(shape);
                    addEdge(base, xf, edge->m_vertex1, edge->m_vertex2);
                    break;
                }
                case b2Shape::e_chain: {
                    auto* chain = static_cast<const b2ChainShape*>(shape);
                    // Neighbouring vertices pair up, so 4 vertices give 3 edges. A Box2D loop
                    // repeats its first vertex at the end, which brings in the closing edge.
                    for (int i = 0; i + 1 < chain->m_count; ++i)
                        addEdge(base, xf, chain->m_vertices[i], chain->m_vertices[i + 1]);
                    break;
                }
                default:
                    break;
            }
        }
    }
}

}  // namespace engine
