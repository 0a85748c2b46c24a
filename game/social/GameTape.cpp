/*
 * Turns a GameTape into a compact byte string and back. Encode writes the starting state first,
 * then the frames, each as its difference from the one before, with runs of uneventful frames
 * folded into a count. Decode rebuilds the frames by carrying one running frame forward and
 * letting each record change it. Both sides start from a default Frame and handle the fields in
 * the same order, so a change to one needs the matching change in the other. Times and positions
 * take their short form only where converting back gives an equal value.
 */
#include "game/social/GameTape.h"

#include <cmath>
#include <cstring>

#include "engine/time/Time.h"

using engine::Time;

namespace {

constexpr const char kMagic[4] = {'Z', 'T', 'P', '1'};
// Frame times are mostly whole multiples of this: written as a count, else as they are.
constexpr double kTick = 1.0 / 7200;
// Positions are mostly whole sixteenths of a pixel: written as a difference, else as they are.
constexpr float kPositionSteps = 16;

// The first byte of a frame.
enum : uint8_t {
    kDown = 0x01,
    kUp = 0x02,
    kHeldFlips = 0x04,
    kMoved = 0x08,
    kNewTicks = 0x10,
    kQuietRun = 0x40,  // alone: a run of frames with nothing new, its length follows
    kMore = 0x80,
};
// The second byte, after kMore.
enum : uint8_t {
    kKeys = 0x01,
    kWheel = 0x02,
    kScreen = 0x04,
    kRawPosition = 0x08,
    kRawSeconds = 0x10
};

class Writer {
public:
    void Byte(uint8_t b) { out.push_back(char(b)); }
    // Seven bits to a byte, lowest first, with the top bit set on all but the last: 300 becomes
    // 0xAC 0x02.
    void Varint(uint64_t v) {
        while (v >= 0x80) {
            Byte(uint8_t(v | 0x80));
            v >>= 7;
        }
        Byte(uint8_t(v));
    }
    // Folds the sign into the lowest bit so that small negatives stay short: 3 becomes 6 and -3
    // becomes 5.
    void Signed(int64_t v) { Varint((uint64_t(v) << 1) ^ uint64_t(v >> 63)); }
    template <class T>
    void Raw(T v) {
        // Copies the value's own bytes in the machine's order, so a float survives exactly, but
        // the reader must use the same byte order.
        char bytes[sizeof v];
        std::memcpy(bytes, &v, sizeof v);
        out.append(bytes, sizeof v);
    }
    void Text(const std::string& s) {
        Varint(s.size());
        out += s;
    }
    std::string out;
};

// Failure sticks: a read past the end clears ok_ for good and yields zero or an empty value, so
// callers can read several fields and test once. It holds a reference, so the string must outlive
// the reader.
class Reader {
public:
    explicit Reader(const std::string& in) : in_(in) {}
    bool ok() const { return ok_; }
    bool done() const { return at_ == in_.size(); }
    uint8_t Byte() {
        if (at_ >= in_.size()) return Fail();
        return uint8_t(in_[at_++]);
    }
    uint64_t Varint() {
        uint64_t v = 0;
        // Ten bytes cover 64 bits; a tenth byte that still asks for more is a failure.
        for (int shift = 0; shift < 64 && ok_; shift += 7) {
            uint8_t b = Byte();
            v |= uint64_t(b & 0x7F) << shift;
            if (!(b & 0x80)) return v;
        }
        return Fail();
    }
    int64_t Signed() {
        uint64_t v = Varint();
        return int64_t(v >> 1) ^ -int64_t(v & 1);
    }
    template <class T>
    T Raw() {
        T v{};
        if (at_ + sizeof v > in_.size()) return T(Fail());
        std::memcpy(&v, in_.data() + at_, sizeof v);
        at_ += sizeof v;
        return v;
    }
    std::string Text() {
        uint64_t n = Varint();
        // The length is compared with what remains, not added to at_, so a huge value cannot
        // overflow the check.
        if (!ok_ || n > in_.size() - at_) return Fail(), std::string();
        std::string s = in_.substr(at_, n);
        at_ += n;
        return s;
    }

private:
    uint8_t Fail() {
        ok_ = false;
        return 0;
    }
    const std::string& in_;
    size_t at_ = 0;
    bool ok_ = true;
};

// The value as a whole number of steps, or nothing if dividing back would not give it again: at 16
// steps 10.25 is 164, while 10.3 gives about 164.8 and is refused.
std::optional<int64_t> Steps(float value, float steps) {
    float scaled = value * steps;
    if (!std::isfinite(scaled) || std::fabs(scaled) > 1e9f || std::floor(scaled) != scaled)
        return std::nullopt;
    if (float(int64_t(scaled)) / steps != value) return std::nullopt;
    return int64_t(scaled);
}

std::optional<uint64_t> Ticks(double seconds) {
    // Written as a negated test so that NaN is refused too.
    if (!(seconds >= 0) || seconds > 1e6) return std::nullopt;
    uint64_t ticks = uint64_t(std::llround(seconds / kTick));
    // A sixtieth of a second rounds to 120 ticks, but counts only if 120 ticks give back exactly
    // the same double.
    if (double(ticks) * kTick != seconds) return std::nullopt;
    return ticks;
}

uint32_t KeyMask(const engine::InputState& s) {
    uint32_t mask = 0;
    for (int k = 0; k < int(engine::Key::Count); ++k)
        if (s.keysDown[k]) mask |= 1u << k;
    return mask;
}

// Held state, position, screen size and seconds must equal the frame before; clicks, keys and
// wheel must be absent altogether, since they are not carried over.
bool Quiet(const engine::InputState& now, const engine::InputState& before, double seconds,
           double secondsBefore) {
    return !now.pointerDown && !now.pointerUp && now.pointerHeld == before.pointerHeld &&
           now.pointerPosition == before.pointerPosition && KeyMask(now) == 0 && now.wheel == 0 &&
           now.screenWidth == before.screenWidth && now.screenHeight == before.screenHeight &&
           seconds == secondsBefore;
}

void WriteFrame(Writer& w, const GameTape::Frame& f, const GameTape::Frame& before) {
    const engine::InputState& s = f.input;
    const engine::InputState& b = before.input;
    uint8_t first = 0, more = 0;
    if (s.pointerDown) first |= kDown;
    if (s.pointerUp) first |= kUp;
    if (s.pointerHeld != b.pointerHeld) first |= kHeldFlips;
    std::optional<int64_t> x0 = Steps(b.pointerPosition.x, kPositionSteps),
                           y0 = Steps(b.pointerPosition.y, kPositionSteps),
                           x1 = Steps(s.pointerPosition.x, kPositionSteps),
                           y1 = Steps(s.pointerPosition.y, kPositionSteps);
    bool moved = !(s.pointerPosition == b.pointerPosition);
    bool stepped = x0 && y0 && x1 && y1;
    // A difference needs both ends on the grid, because the reader scales its previous position
    // back to whole steps: from x 10 to 10.25 writes 4.
    if (moved && stepped) first |= kMoved;
    if (moved && !stepped) more |= kRawPosition;
    std::optional<uint64_t> ticks = Ticks(f.seconds);
    if (f.seconds != before.seconds) {
        if (ticks)
            first |= kNewTicks;
        else
            more |= kRawSeconds;
    }
    if (KeyMask(s)) more |= kKeys;
    if (s.wheel) more |= kWheel;
    if (s.screenWidth != b.screenWidth || s.screenHeight != b.screenHeight) more |= kScreen;
    if (more) first |= kMore;
    // The flag bytes go first, as they tell ReadFrame which of the fields below follow.
    w.Byte(first);
    if (more) w.Byte(more);
    if (first & kMoved) {
        w.Signed(*x1 - *x0);
        w.Signed(*y1 - *y0);
    }
    if (first & kNewTicks) w.Varint(*ticks);
    if (more & kKeys) w.Varint(KeyMask(s));
    if (more & kWheel) w.Signed(s.wheel);
    if (more & kScreen) {
        w.Varint(uint64_t(s.screenWidth));
        w.Varint(uint64_t(s.screenHeight));
    }
    if (more & kRawPosition) {
        w.Raw(s.pointerPosition.x);
        w.Raw(s.pointerPosition.y);
    }
    if (more & kRawSeconds) w.Raw(f.seconds);
}

// On entry f holds the previous frame: held state, position, screen size and seconds stay unless
// flagged, while clicks, keys and wheel are set afresh each time.
bool ReadFrame(Reader& r, uint8_t first, GameTape::Frame& f) {
    engine::InputState& s = f.input;
    s.pointerDown = first & kDown;
    s.pointerUp = first & kUp;
    if (first & kHeldFlips) s.pointerHeld = !s.pointerHeld;
    uint8_t more = (first & kMore) ? r.Byte() : 0;
    if (first & kMoved) {
        s.pointerPosition.x =
            float(int64_t(s.pointerPosition.x * kPositionSteps) + r.Signed()) / kPositionSteps;
        s.pointerPosition.y =
            float(int64_t(s.pointerPosition.y * kPositionSteps) + r.Signed()) / kPositionSteps;
    }
    if (first & kNewTicks) f.seconds = double(r.Varint()) * kTick;
    uint32_t keys = (more & kKeys) ? uint32_t(r.Varint()) : 0;
    for (int k = 0; k < int(engine::Key::Count); ++k) s.keysDown[k] = keys & (1u << k);
    s.wheel = (more & kWheel) ? int(r.Signed()) : 0;
    if (more & kScreen) {
        s.screenWidth = int(r.Varint());
        s.screenHeight = int(r.Varint());
    }
    if (more & kRawPosition) {
        s.pointerPosition.x = r.Raw<float>();
        s.pointerPosition.y = r.Raw<float>();
    }
    if (more & kRawSeconds) f.seconds = r.Raw<double>();
    return r.ok();
}

}  // namespace

GameTape::Clock GameTape::Clock::Now() {
    return {Time::time,      Time::unscaledTime,      Time::frameCount,     Time::timeScale,
            Time::deltaTime, Time::unscaledDeltaTime, Time::targetFrameRate};
}

void GameTape::Clock::Apply() const {
    Time::time = time;
    Time::unscaledTime = unscaledTime;
    Time::frameCount = frameCount;
    Time::timeScale = timeScale;
    Time::deltaTime = deltaTime;
    Time::unscaledDeltaTime = unscaledDeltaTime;
    Time::targetFrameRate = targetFrameRate;
}

std::string GameTape::Encode() const {
    Writer w;
    w.out.append(kMagic, sizeof kMagic);
    w.Varint(rules);
    w.Raw(random.state);
    w.Raw(random.inc);
    w.Raw(clock.time);
    w.Raw(clock.unscaledTime);
    w.Varint(clock.frameCount);
    w.Raw(clock.timeScale);
    w.Raw(clock.deltaTime);
    w.Raw(clock.unscaledDeltaTime);
    w.Signed(clock.targetFrameRate);
    w.Varint(save.size());
    for (const auto& [key, value] : save) {
        w.Text(key);
        if (const int32_t* n = std::get_if<int32_t>(&value)) {
            w.Byte(0);
            w.Signed(*n);
        } else {
            w.Byte(1);
            w.Text(std::get<std::string>(value));
        }
    }
    w.Byte(startsByItself ? 1 : 0);
    w.Signed(score);
    w.Varint(frames.size());
    Frame before;
    for (size_t i = 0; i < frames.size();) {
        size_t run = 0;
        while (i + run < frames.size() &&
               Quiet(frames[i + run].input, before.input, frames[i + run].seconds, before.seconds))
            ++run;
        // A lone quiet frame is cheaper through WriteFrame, one zero byte against two for a run.
        if (run > 1) {
            w.Byte(kQuietRun);
            w.Varint(run);
            // The frame in before can stay as it is, since a quiet frame matches it in everything
            // WriteFrame compares.
            i += run;
            continue;
        }
        WriteFrame(w, frames[i], before);
        before = frames[i++];
    }
    return w.out;
}

std::optional<GameTape> GameTape::Decode(const std::string& bytes) {
    if (bytes.size() < sizeof kMagic || bytes.compare(0, sizeof kMagic, kMagic, sizeof kMagic))
        return std::nullopt;
    std::string body = bytes.substr(sizeof kMagic);
    Reader r(body);
    GameTape t;
    t.rules = uint32_t(r.Varint());
    t.random.state = r.Raw<uint64_t>();
    t.random.inc = r.Raw<uint64_t>();
    t.clock.time = r.Raw<double>();
    t.clock.unscaledTime = r.Raw<double>();
    t.clock.frameCount = r.Varint();
    t.clock.timeScale = r.Raw<float>();
    t.clock.deltaTime = r.Raw<float>();
    t.clock.unscaledDeltaTime = r.Raw<float>();
    t.clock.targetFrameRate = int(r.Signed());
    uint64_t values = r.Varint();
    for (uint64_t i = 0; i < values && r.ok(); ++i) {
        std::string key = r.Text();
        if (r.Byte() == 0)
            t.save.emplace_back(key, int32_t(r.Signed()));
        else
            t.save.emplace_back(key, r.Text());
    }
    t.startsByItself = r.Byte() == 1;
    t.score = r.Signed();
    uint64_t count = r.Varint();
    // Bounds the claimed frame count by the size of the data before the loop builds frames, as a
    // quiet run can expand a few bytes into very many.
    if (!r.ok() || count > body.size() * 1000) return std::nullopt;
    Frame now;
    while (t.frames.size() < count && r.ok()) {
        uint8_t first = r.Byte();
        if (first == kQuietRun) {
            uint64_t run = r.Varint();
            // The copy drops clicks, keys and wheel; now itself can keep them, because ReadFrame
            // overwrites them in the next record.
            Frame quiet = now;
            quiet.input.pointerDown = quiet.input.pointerUp = false;
            for (bool& k : quiet.input.keysDown) k = false;
            quiet.input.wheel = 0;
            for (uint64_t i = 0; i < run && t.frames.size() < count; ++i) t.frames.push_back(quiet);
            continue;
        }
        if (!ReadFrame(r, first, now)) break;
        t.frames.push_back(now);
    }
    // Leftover bytes are refused as well as missing ones, so only a tape read exactly to its end
    // is accepted.
    if (!r.ok() || t.frames.size() != count || !r.done()) return std::nullopt;
    return t;
}
