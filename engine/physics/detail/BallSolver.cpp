#include "engine/physics/detail/BallSolver.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/detail/PhysicsEvents.h"
#include "engine/physics/detail/PhysicsIds.h"

namespace engine::physics {
namespace {

// Box2D's time of impact stops a ball this far inside the sum of its radius and the shape's
// skin, and its contact solver bounces it there.
constexpr float kInset = 3 * b2_linearSlop;
// How far Box2D's time-of-impact solver moves a ball back out after stopping it at the bounce
// distance: three quarters of the depth past its allowed slop.
constexpr float kTimeOfImpactPush = 0.75f * (kInset - b2_linearSlop);
// Float noise allowed in distances: a ball this close to its bounce distance counts as there.
constexpr float kTolerance = 1e-4f;
// Bounces one ball may take within a sub-step, as many as Box2D's time-of-impact sub-steps.
// A ball that needs more (wedged between a mover and a wall) stops for the rest of it.
constexpr int kMaxHits = b2_maxSubSteps;
// The grid's cells: not finer than a ball's reach, and not more than this many.
constexpr float kSmallestCell = 0.25f;
constexpr int kMostCells = 4096;

float BounceDistance(float radius, float skin) {
    return std::max(b2_linearSlop, radius + skin - kInset);
}

bool Meets(const FieldShape& s, const SolverBall& b) {
    return (s.category & b.mask) != 0 && (b.category & s.mask) != 0;
}

// Box2D mixes restitution by the larger of the two and bounces nothing slower than the
// threshold; the shape keeps its own velocity.
void Bounce(b2Vec2& v, b2Vec2 shapeVelocity, b2Vec2 n, float restitution) {
    float approach = b2Dot(v - shapeVelocity, n);
    if (approach >= 0) return;
    float e = -approach > kRestitutionThreshold ? restitution : 0;
    v -= (1 + e) * approach * n;
}

b2AABB Around(b2Vec2 p, float reach) {
    b2AABB box;
    box.lowerBound = p - b2Vec2{reach, reach};
    box.upperBound = p + b2Vec2{reach, reach};
    return box;
}

b2Vec2 ClosestOnSegment(b2Vec2 p, b2Vec2 a, b2Vec2 b) {
    b2Vec2 e = b - a;
    float length2 = b2Dot(e, e);
    float t = length2 > 0 ? std::clamp(b2Dot(p - a, e) / length2, 0.f, 1.f) : 0.f;
    return a + t * e;
}

// The first time in [0, 1] at which a point moving from `from` by `travel` comes within `reach`
// of `centre`; t above 1 when it does not. A start already inside but within the tolerance of
// the rim is a hit at once, if it is moving in.
bool CircleSweep(b2Vec2 centre, float reach, b2Vec2 from, b2Vec2 travel, float& t, b2Vec2& n) {
    b2Vec2 f = from - centre;
    float b = b2Dot(f, travel);
    if (b >= 0) return false;  // not closing in
    float a = b2Dot(travel, travel);
    float c = b2Dot(f, f) - reach * reach;
    if (c < 0) {
        float d = std::sqrt(b2Dot(f, f));
        if (d < reach - kTolerance || d <= 0) return false;  // deep inside: the start's business
        t = 0;
        n = (1 / d) * f;
        return true;
    }
    float disc = b * b - a * c;
    if (disc < 0) return false;
    t = (-b - std::sqrt(disc)) / a;
    if (t > 1) return false;
    n = (1 / reach) * (f + t * travel);
    return true;
}

}  // namespace

void BallSolver::ClearField() {
    shapes_.clear();
    corners_.clear();
    normals_.clear();
}

void BallSolver::AddCircle(const FieldShape& base, b2Vec2 centre, float radius) {
    FieldShape s = base;
    s.kind = FieldShape::Kind::Circle;
    s.centre = centre;
    s.radius = radius;
    s.box = Around(centre, radius);
    s.area = b2_pi * radius * radius;
    shapes_.push_back(s);
}

void BallSolver::AddPolygon(const FieldShape& base, const b2Vec2* corners, const b2Vec2* normals,
                            int count) {
    FieldShape s = base;
    s.kind = FieldShape::Kind::Polygon;
    s.first = static_cast<uint32_t>(corners_.size());
    s.count = static_cast<uint32_t>(count);
    s.box.lowerBound = s.box.upperBound = corners[0];
    for (int i = 0; i < count; ++i) {
        corners_.push_back(corners[i]);
        normals_.push_back(normals[i]);
        s.box.lowerBound = b2Min(s.box.lowerBound, corners[i]);
        s.box.upperBound = b2Max(s.box.upperBound, corners[i]);
    }
    b2Vec2 extent = s.box.upperBound - s.box.lowerBound;
    s.area = extent.x * extent.y;
    shapes_.push_back(s);
}

void BallSolver::BuildGrid(float h) {
    maxReach_ = 0;
    for (const SolverBall& b : balls) maxReach_ = std::max(maxReach_, b.radius);
    maxReach_ += b2_polygonRadius + kTolerance;
    reach_.resize(shapes_.size());
    b2AABB all;
    all.lowerBound = all.upperBound = b2Vec2{0, 0};
    for (size_t i = 0; i < shapes_.size(); ++i) {
        const FieldShape& s = shapes_[i];
        b2AABB r = s.box;
        b2Vec2 move = h * s.velocity;
        r.lowerBound = b2Min(r.lowerBound, r.lowerBound + move) - b2Vec2{maxReach_, maxReach_};
        r.upperBound = b2Max(r.upperBound, r.upperBound + move) + b2Vec2{maxReach_, maxReach_};
        reach_[i] = r;
        if (i == 0)
            all = r;
        else
            all.Combine(r);
    }
    columns_ = rows_ = 0;
    stamp_.assign(shapes_.size(), 0);
    gather_ = 0;
    if (shapes_.empty()) return;
    b2Vec2 size = all.upperBound - all.lowerBound;
    cell_ = std::max(kSmallestCell, std::sqrt(size.x * size.y / kMostCells));
    while (std::ceil(size.x / cell_) * std::ceil(size.y / cell_) > kMostCells) cell_ *= 1.25f;
    inverseCell_ = 1 / cell_;
    gridLow_ = all.lowerBound;
    columns_ = std::max(1, static_cast<int>(std::ceil(size.x * inverseCell_)));
    rows_ = std::max(1, static_cast<int>(std::ceil(size.y * inverseCell_)));
    cellStart_.assign(static_cast<size_t>(columns_ * rows_) + 1, 0);
    auto range = [&](const b2AABB& r, int& x0, int& y0, int& x1, int& y1) {
        x0 = std::clamp(static_cast<int>((r.lowerBound.x - gridLow_.x) * inverseCell_), 0,
                        columns_ - 1);
        y0 = std::clamp(static_cast<int>((r.lowerBound.y - gridLow_.y) * inverseCell_), 0,
                        rows_ - 1);
        x1 = std::clamp(static_cast<int>((r.upperBound.x - gridLow_.x) * inverseCell_), 0,
                        columns_ - 1);
        y1 = std::clamp(static_cast<int>((r.upperBound.y - gridLow_.y) * inverseCell_), 0,
                        rows_ - 1);
    };
    for (const b2AABB& r : reach_) {
        int x0, y0, x1, y1;
        range(r, x0, y0, x1, y1);
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) ++cellStart_[static_cast<size_t>(y * columns_ + x) + 1];
    }
    for (size_t c = 1; c < cellStart_.size(); ++c) cellStart_[c] += cellStart_[c - 1];
    cellItems_.resize(cellStart_.back());
    std::vector<uint32_t>& fill = cellFill_;
    fill.assign(cellStart_.begin(), cellStart_.end() - 1);
    for (size_t i = 0; i < reach_.size(); ++i) {
        int x0, y0, x1, y1;
        range(reach_[i], x0, y0, x1, y1);
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                cellItems_[fill[static_cast<size_t>(y * columns_ + x)]++] =
                    static_cast<uint32_t>(i);
    }
}

void BallSolver::Gather(const b2AABB& box) {
    candidates_.clear();
    if (columns_ == 0) return;
    const b2Vec2 lo = box.lowerBound - gridLow_, hi = box.upperBound - gridLow_;
    if (hi.x < 0 || hi.y < 0 || lo.x > cell_ * static_cast<float>(columns_) ||
        lo.y > cell_ * static_cast<float>(rows_))
        return;
    int x0 = std::clamp(static_cast<int>(lo.x * inverseCell_), 0, columns_ - 1);
    int y0 = std::clamp(static_cast<int>(lo.y * inverseCell_), 0, rows_ - 1);
    int x1 = std::clamp(static_cast<int>(hi.x * inverseCell_), 0, columns_ - 1);
    int y1 = std::clamp(static_cast<int>(hi.y * inverseCell_), 0, rows_ - 1);
    if (++gather_ == 0) {
        std::fill(stamp_.begin(), stamp_.end(), 0);
        gather_ = 1;
    }
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            size_t c = static_cast<size_t>(y * columns_ + x);
            for (uint32_t k = cellStart_[c]; k < cellStart_[c + 1]; ++k) {
                uint32_t i = cellItems_[k];
                if (stamp_[i] == gather_) continue;
                stamp_[i] = gather_;
                if (b2TestOverlap(reach_[i], box)) candidates_.push_back(i);
            }
        }
    // Moving shapes first and the largest static ones last: the ones that are hardest to come
    // back out of (a wall) have the last word on where a ball is.
    // There are seldom more than a few: an insertion sort, stable.
    auto key = [&](uint32_t i) { return shapes_[i].moving ? -1.f : shapes_[i].area; };
    for (size_t i = 1; i < candidates_.size(); ++i) {
        uint32_t item = candidates_[i];
        float k = key(item);
        size_t j = i;
        for (; j > 0 && key(candidates_[j - 1]) > k; --j) candidates_[j] = candidates_[j - 1];
        candidates_[j] = item;
    }
}

float BallSolver::Distance(const FieldShape& s, b2Vec2 p, b2Vec2& normal) const {
    if (s.kind == FieldShape::Kind::Circle) {
        b2Vec2 f = p - s.centre;
        float d = f.Length();
        normal = d > 0 ? (1 / d) * f : b2Vec2{0, 1};
        return d - s.radius;
    }
    const b2Vec2* P = &corners_[s.first];
    const b2Vec2* N = &normals_[s.first];
    const uint32_t n = s.count;
    float deepest = -b2_maxFloat;
    uint32_t face = 0;
    for (uint32_t i = 0; i < n; ++i) {
        float sep = b2Dot(N[i], p - P[i]);
        if (sep > deepest) {
            deepest = sep;
            face = i;
        }
    }
    if (deepest <= 0) {  // inside: out through the nearest face
        normal = N[face];
        return deepest;
    }
    // Outside a convex outline, the nearest point lies on a face that the point is in front of.
    float best = b2_maxFloat;
    b2Vec2 nearest = P[face];
    for (uint32_t i = 0; i < n; ++i) {
        if (b2Dot(N[i], p - P[i]) <= 0) continue;
        b2Vec2 q = ClosestOnSegment(p, P[i], P[i + 1 < n ? i + 1 : 0]);
        float d2 = b2DistanceSquared(p, q);
        if (d2 < best) {
            best = d2;
            nearest = q;
        }
    }
    float d = std::sqrt(best);
    normal = d > 0 ? (1 / d) * (p - nearest) : N[face];
    return d;
}

BallSolver::Hit BallSolver::Sweep(const FieldShape& s, b2Vec2 from, b2Vec2 travel,
                                  float reach) const {
    Hit best;
    float t;
    b2Vec2 n;
    if (s.kind == FieldShape::Kind::Circle) {
        if (CircleSweep(s.centre, reach + s.radius, from, travel, t, n)) best = {t, n};
        return best;
    }
    const b2Vec2* P = &corners_[s.first];
    const b2Vec2* N = &normals_[s.first];
    const uint32_t count = s.count;
    // The outline grown by `reach` is its faces pushed out and its corners rounded: the first
    // of these that the centre meets is where the ball meets the shape.
    for (uint32_t i = 0; i < count; ++i) {
        float closing = b2Dot(N[i], travel);
        if (closing >= 0) continue;
        float gap = b2Dot(N[i], from - P[i]) - reach;
        if (gap < -kTolerance) continue;  // already past this face's line: a corner decides
        t = std::max(0.f, gap / -closing);
        if (t > 1 || t >= best.t) continue;
        b2Vec2 q = from + t * travel;
        b2Vec2 a = P[i], e = P[i + 1 < count ? i + 1 : 0] - a;
        float along = b2Dot(q - a, e);
        if (along < 0 || along > b2Dot(e, e)) continue;
        best = {t, N[i]};
    }
    for (uint32_t i = 0; i < count; ++i)
        if (CircleSweep(P[i], reach, from, travel, t, n) && t < best.t) best = {t, n};
    return best;
}

void BallSolver::Note(bool trigger, const FieldShape& s, const SolverBall& ball, b2Vec2 centre,
                      b2Vec2 normal, float distance, float time) {
    // Box2D's contact point: halfway between the shape's skin and the ball's rim.
    b2Vec2 point = centre - 0.5f * (distance - s.skin + ball.radius) * normal;
    events_.push_back({time, static_cast<uint32_t>(events_.size()), trigger, s.collider,
                       ball.collider, normal, point});
}

namespace {
bool Holds(const uint64_t* list, int count, uint64_t key) {
    for (int i = 0; i < count; ++i)
        if (list[i] == key) return true;
    return false;
}
void Put(uint64_t* list, int& count, uint64_t key) {
    if (count < SolverBall::kMaxTouching && !Holds(list, count, key)) list[count++] = key;
}
}  // namespace

// Whether a ball centred at `p` is clear of the solid shapes other than `except`; with
// `largerOnly`, of those that have the last word over it: static ones clearly larger (a wall
// beside a brick, not the brick of the next row).
bool BallSolver::Clear(const SolverBall& ball, b2Vec2 p, uint32_t except, bool largerOnly) const {
    const float area = 2 * shapes_[except].area;
    for (uint32_t i : candidates_) {
        const FieldShape& s = shapes_[i];
        if (i == except || s.sensor || !Meets(s, ball)) continue;
        if (largerOnly && (s.moving || s.area <= area)) continue;
        b2Vec2 n;
        if (Distance(s, p, n) < BounceDistance(ball.radius, s.skin) - kTolerance) return false;
    }
    return true;
}

// The way out of a shape the ball is inside of. A centre inside the outline leaves through
// the nearest face that does not lead into a larger static shape, so that a brick appearing
// on a ball beside a wall does not push it into the wall; with no such face, through the
// nearest one.
b2Vec2 BallSolver::Exit(const SolverBall& ball, uint32_t index, b2Vec2 c, float d,
                        b2Vec2& n) const {
    const FieldShape& s = shapes_[index];
    const float bounce = BounceDistance(ball.radius, s.skin);
    if (s.kind == FieldShape::Kind::Circle || d > 0) return (bounce - d) * n;
    const b2Vec2* P = &corners_[s.first];
    const b2Vec2* N = &normals_[s.first];
    float tried = -b2_maxFloat;  // the longest way out looked at so far
    b2Vec2 nearestMove = (bounce - d) * n, nearestNormal = n;
    for (uint32_t tries = 0; tries < s.count; ++tries) {
        // The next nearest face not tried yet.
        float least = b2_maxFloat;
        uint32_t face = 0;
        for (uint32_t i = 0; i < s.count; ++i) {
            float move = bounce - b2Dot(N[i], c - P[i]);
            if (move > tried && move < least) {
                least = move;
                face = i;
            }
        }
        if (least == b2_maxFloat) break;
        if (tries == 0) nearestMove = least * N[face], nearestNormal = N[face];
        if (Clear(ball, c + least * N[face], index, true)) {
            n = N[face];
            return least * N[face];
        }
        tried = least;
    }
    n = nearestNormal;
    return nearestMove;
}

// Where the sub-step starts: shapes the ball is inside of (grown or moved onto it since, or a
// ball put there by code) push it out, and then contacts and trigger entries that are new
// begin, as Box2D begins them when it updates its contacts at the start of a step; a solid
// one that the ball touches bounces it then if it is closing in, as Box2D's solver does.
float BallSolver::Start(SolverBall& ball, b2Vec2& c, uint64_t (&now)[SolverBall::kMaxTouching],
                        int& nowCount) {
    float pushed = 0;
    near_.resize(candidates_.size());
    bool fresh = false;  // near_ holds the distances from where the ball is now
    for (int pass = 0; pass < 3 && !fresh; ++pass) {
        fresh = true;
        for (size_t k = 0; k < candidates_.size(); ++k) {
            const uint32_t i = candidates_[k];
            const FieldShape& s = shapes_[i];
            Near& near = near_[k];
            near.d = Meets(s, ball) ? Distance(s, c, near.n) : b2_maxFloat;
            if (s.sensor || near.d >= BounceDistance(ball.radius, s.skin) - kTolerance) continue;
            b2Vec2 out = Exit(ball, i, c, near.d, near.n);
            c += out;
            pushed = std::max(pushed, out.Length());
            Bounce(ball.velocity, s.velocity, near.n, std::max(ball.restitution, s.restitution));
            fresh = false;
        }
    }
    for (size_t k = 0; k < candidates_.size(); ++k) {
        const FieldShape& s = shapes_[candidates_[k]];
        Near& near = near_[k];
        if (!fresh) near.d = Meets(s, ball) ? Distance(s, c, near.n) : b2_maxFloat;
        if (near.d >= ball.radius + s.skin) continue;
        if (!Holds(ball.touching, ball.touchingCount, s.collider))
            Note(s.sensor, s, ball, c, near.n, near.d, 0);
        Put(now, nowCount, s.collider);
        // A touching contact bounces a ball that closes in, wherever it is within the skin.
        if (!s.sensor)
            Bounce(ball.velocity, s.velocity, near.n, std::max(ball.restitution, s.restitution));
    }
    return pushed;
}

void BallSolver::StepBall(SolverBall& ball, float h) {
    b2Vec2 c = ball.position + ball.offset;
    // The shapes' bounds in the grid are grown by the largest ball's reach already: the ball's
    // centre only has to be followed.
    float speed = ball.velocity.Length();
    float radius = speed * h + kTolerance;
    b2Vec2 gathered = c;
    Gather(Around(c, radius));
    if (candidates_.empty()) {
        ball.touchingCount = 0;
        ball.position += h * ball.velocity;
        return;
    }
    uint64_t now[SolverBall::kMaxTouching];
    int nowCount = 0;
    clock_ = 0;
    const b2Vec2 startCentre = c, startVelocity = ball.velocity;
    const size_t startEvents = events_.size();
    if (float pushed = Start(ball, c, now, nowCount); pushed > 0) {
        // Pushed out of a shape: the way out may lead into shapes that were too far to be
        // looked at. Start again, looking as far as it may go.
        c = startCentre;
        ball.velocity = startVelocity;
        events_.resize(startEvents);
        nowCount = 0;
        radius = speed * h + 2 * pushed + kTolerance;
        Gather(Around(c, radius));
        Start(ball, c, now, nowCount);
    }

    float left = h;
    for (int hits = 0; left > 0; ++hits) {
        // A bounce off a mover can speed the ball up: look further if it may now go further.
        speed = ball.velocity.Length();
        if (b2Distance(c, gathered) + speed * left > radius) {
            radius = speed * left + kTolerance;
            gathered = c;
            Gather(Around(c, radius));
        }
        if (hits == kMaxHits) break;  // wedged: it stays put rather than go through
        Hit best;
        const FieldShape* hit = nullptr;
        for (uint32_t i : candidates_) {
            const FieldShape& s = shapes_[i];
            if (s.sensor || !Meets(s, ball)) continue;
            // In the shape's own frame: it stands still where it started, the ball moves
            // relative to it.
            b2Vec2 from = c - clock_ * s.velocity;
            b2Vec2 travel = left * (ball.velocity - s.velocity);
            Hit h2 = Sweep(s, from, travel, BounceDistance(ball.radius, s.skin));
            if (h2.t < best.t) {
                best = h2;
                hit = &s;
            }
        }
        if (!hit) {
            c += left * ball.velocity;
            break;
        }
        float dt = best.t * left;
        c += dt * ball.velocity;
        clock_ += dt;
        left -= dt;
        Bounce(ball.velocity, hit->velocity, best.normal,
               std::max(ball.restitution, hit->restitution));
        if (!Holds(now, nowCount, hit->collider))
            Note(false, *hit, ball, c, best.normal, BounceDistance(ball.radius, hit->skin), clock_);
        Put(now, nowCount, hit->collider);
        // Box2D then pushes the ball back out of the skin by part of the way before it goes on,
        // where that leaves it clear of the rest (not when it is wedged against a wall).
        b2Vec2 out = c + kTimeOfImpactPush * best.normal;
        if (Clear(ball, out, static_cast<uint32_t>(hit - shapes_.data()), false)) c = out;
    }
    std::copy(now, now + nowCount, ball.touching);
    ball.touchingCount = nowCount;
    ball.position = c - ball.offset;
}

void BallSolver::Step(float h, PhysicsEvents& events) {
    if (h <= 0) return;
    BuildGrid(h);
    events_.clear();
    for (SolverBall& ball : balls) StepBall(ball, h);
    std::stable_sort(events_.begin(), events_.end(),
                     [](const Event& a, const Event& b) { return a.time < b.time; });
    for (const Event& e : events_) {
        if (e.trigger)
            events.QueueTrigger(Unpack(e.a), Unpack(e.b));
        else
            events.QueueContact(Unpack(e.a), Unpack(e.b), e.normal, e.point);
    }
}

}  // namespace engine::physics
