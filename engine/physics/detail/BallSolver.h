// Private to the physics bridge: the solver of the game's balls. A ball is a moving circle that
// meets nothing else that moves (its filter keeps other balls out), bounces at its full speed
// and feels no gravity or friction. Box2D treats thousands of them as a crowd to sort and
// islands to solve; here each one is swept on its own through the field, the static and
// kinematic shapes and the triggers, so none can pass through a shape however fast it goes.
//
// The rules are Box2D's as the game used them: a ball bounces where Box2D's time of impact
// stops it (a little inside its radius plus the polygon skin), the contact begins when the
// two come within that skin and ends when they part, a trigger is entered when the ball
// overlaps it at the start of a step, and a moving shape hands its own velocity to the
// bounce. Events come out in the order they happened within the sub-step.
#pragma once

#include <box2d/box2d.h>

#include <cstdint>
#include <vector>

namespace engine::physics {

class PhysicsEvents;

// One static or kinematic fixture as the balls meet it during a sub-step: in world space where
// it stands at the start, moving at `velocity` through the sub-step.
struct FieldShape {
    enum class Kind : uint8_t { Circle, Polygon };
    Kind kind = Kind::Polygon;
    bool sensor = false;
    bool moving = false;  // kinematic: a ball is pushed out of these before the static ones
    uint16_t category = 0, mask = 0;
    uint64_t collider = 0;  // the collider's packed handle
    float restitution = 0;
    float skin = 0;  // Box2D's rounding of the outline: b2_polygonRadius for polygons
    b2Vec2 velocity{0, 0};
    b2Vec2 centre{0, 0};  // circles
    float radius = 0;
    uint32_t first = 0;  // polygons: their corners and outward normals in the solver's pool
    uint32_t count = 0;  // 2 for a segment, which has a normal on each side
    b2AABB box;          // of the outline at the start
    float area = 0;      // of its bounds: the largest static shapes have the last word
};

struct SolverBall {
    static constexpr int kMaxTouching = 6;

    b2Vec2 position{0, 0};  // the body's origin
    b2Vec2 offset{0, 0};    // the circle's centre from it, in world axes
    b2Vec2 velocity{0, 0};
    float radius = 0.1f;
    float restitution = 1;
    uint16_t category = 0, mask = 0;
    uint64_t collider = 0;  // packed handle
    int32_t slot = -1;      // the bridge's body slot
    int touchingCount = 0;
    uint64_t touching[kMaxTouching] = {};  // the colliders it touches or is inside
};

class BallSolver {
public:
    std::vector<SolverBall> balls;

    // The field of the coming sub-step, filled by the bridge before each Step.
    void ClearField();
    void AddCircle(const FieldShape& base, b2Vec2 centre, float radius);
    void AddPolygon(const FieldShape& base, const b2Vec2* corners, const b2Vec2* normals,
                    int count);
    size_t fieldSize() const { return shapes_.size(); }

    // Moves every ball through a sub-step of `h` seconds and queues its events.
    void Step(float h, PhysicsEvents& events);

private:
    struct Event {
        float time;
        uint32_t order;
        bool trigger;
        uint64_t a, b;  // the shape (trigger or solid), then the ball
        b2Vec2 normal;  // from the shape towards the ball
        b2Vec2 point;
    };
    struct Hit {
        float t = 2;  // fraction of the sweep; above 1 means none
        b2Vec2 normal{0, 0};
    };

    void BuildGrid(float h);
    void Gather(const b2AABB& box);
    void StepBall(SolverBall& ball, float h);
    // Returns how far the ball was pushed out of shapes it was inside of.
    float Start(SolverBall& ball, b2Vec2& centre, uint64_t (&now)[SolverBall::kMaxTouching],
                int& nowCount);
    bool Clear(const SolverBall& ball, b2Vec2 p, uint32_t except, bool largerOnly) const;
    b2Vec2 Exit(const SolverBall& ball, uint32_t index, b2Vec2 c, float d, b2Vec2& n) const;
    Hit Sweep(const FieldShape& s, b2Vec2 from, b2Vec2 travel, float reach) const;
    float Distance(const FieldShape& s, b2Vec2 p, b2Vec2& normal) const;
    void Note(bool trigger, const FieldShape& s, const SolverBall& ball, b2Vec2 centre,
              b2Vec2 normal, float distance, float time);

    std::vector<FieldShape> shapes_;
    std::vector<b2Vec2> corners_, normals_;

    // A uniform grid over the field's shapes, rebuilt each sub-step: each cell lists the
    // shapes whose swept bounds reach it.
    b2Vec2 gridLow_{0, 0};
    float cell_ = 1, inverseCell_ = 1;
    int columns_ = 0, rows_ = 0;
    std::vector<uint32_t> cellStart_, cellItems_, cellFill_;
    std::vector<b2AABB> reach_;    // by shape: its bounds over the sub-step, grown by maxReach_
    std::vector<uint32_t> stamp_;  // by shape: the last gather that took it
    uint32_t gather_ = 0;
    std::vector<uint32_t> candidates_;  // moving shapes first
    struct Near {
        float d;
        b2Vec2 n;
    };
    std::vector<Near> near_;  // by candidate: its distance from the ball and the way out
    float maxReach_ = 0;      // the largest ball radius of the step, plus skins

    std::vector<Event> events_;
    float clock_ = 0;  // seconds into the sub-step of the ball being moved
};

}  // namespace engine::physics
