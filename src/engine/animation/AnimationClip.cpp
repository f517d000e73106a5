/*
 * Reads a clip's keyframes, checks them, and bakes them into evenly spaced poses, so that playing
 * only mixes two neighbouring frames. Curves through the keys, mirroring and delays are worked out
 * once, in the constructor. The checks made while reading are what the curve code relies on: it
 * divides by the time between keys and looks up mirrored tracks without testing for null.
 */
#include "engine/animation/AnimationClip.h"

#include "base/MathJson.h"
#include "base/OrderedMap.h"

namespace Halvex {
namespace {

constexpr float FramesPerSecond = 60;

/// A share of the clip's length, then three values.
using Key = Vec4;
using Keys = std::vector<Key>;

bool InOrder(const Keys& keys) {
    // Equal times count as out of order too, because two keys at the same time would leave a span
    // of zero to divide by.
    const auto outOfOrder = [](const Key& a, const Key& b) { return a[0] >= b[0]; };
    const bool withinClip = keys.empty() || (keys.front()[0] >= 0 && keys.back()[0] <= 1);
    return withinClip && std::ranges::adjacent_find(keys, outOfOrder) == keys.end();
}

struct Track {
    Keys Turn;
    Keys Move;
    Keys Scale;
    std::string Mirrors;
    float Delay = 0;

    bool HasKeyAtEnd() const {
        const auto reachesEnd = [](const Keys& keys) { return !keys.empty() && keys.back()[0] == 1; };
        return reachesEnd(Turn) || reachesEnd(Move) || reachesEnd(Scale);
    }

    void Describe(JsonFields& fields) {
        constexpr std::string_view ordered = "keys whose times rise from 0 to 1";
        fields("turn", Turn).Check("turn", InOrder(Turn), ordered);
        fields("move", Move).Check("move", InOrder(Move), ordered);
        fields("scale", Scale).Check("scale", InOrder(Scale), ordered);
        fields("mirrors", Mirrors)("delay", Delay);
    }
};

struct ClipFile {
    float Length = 0;
    bool Loops = false;
    OrderedMap<std::string, Track> Bones;

    void Describe(JsonFields& fields) {
        fields.Required("length", Length).Check("length", Length > 0, "a length above 0");
        fields("loops", Loops).Required("bones", Bones);
        const auto mirrorsTrack = [this](const auto& bone) {
            return bone.second.Mirrors.empty() || Bones.contains(bone.second.Mirrors);
        };
        fields.Check("bones", std::ranges::all_of(Bones, mirrorsTrack), "every mirrored bone to have keys");
        const auto keysEnd = [](const auto& bone) { return bone.second.HasKeyAtEnd(); };
        // A loop repeats its first key one length later, so a key at 0 and another at 1 would fall
        // on the same moment.
        fields.Check("bones", !Loops || std::ranges::none_of(Bones, keysEnd), "no key at 1 in a loop, where that is 0");
    }
};

/// The key at any index: a loop repeats its keys, and any other clip holds its first and last.
Key KeyAt(const Keys& keys, int index, bool loops) {
    const int count = static_cast<int>(keys.size());
    // Counts whole passes, rounding down for negative indices too. With 3 keys in a loop, index -1
    // gives round -1 and key 2, its time lowered by 1; index 3 gives round 1 and key 0, its time
    // raised by 1. The shift keeps times rising across the seam, and in other clips it gives the
    // held end keys a span above zero.
    const int round = static_cast<int>(std::floor(static_cast<float>(index) / count));
    if (!loops) return keys[std::clamp(index, 0, count - 1)] + Key(round, 0, 0, 0);
    return keys[index - round * count] + Key(round, 0, 0, 0);
}

/// Zero where the values turn round or hold, so that the curve never overshoots a key.
Key SlopeAt(const Keys& keys, int index, bool loops) {
    const Key before = KeyAt(keys, index, loops) - KeyAt(keys, index - 1, loops);
    const Key after = KeyAt(keys, index + 1, loops) - KeyAt(keys, index, loops);
    Key slope;
    for (int value = 1; value < Key::length(); ++value) {
        const float in = before[value] / before[0];
        const float out = after[value] / after[0];
        // The harmonic mean leans towards the gentler side: slopes of 1 and 3 give 1.5. Opposite
        // signs or a flat side fail the test, which also keeps the sum from being zero.
        if (in * out > 0) slope[value] = 2 * in * out / (in + out);
    }
    return slope;
}

Vec3 CurveAt(const Keys& keys, float share, bool loops, Vec3 withoutKeys) {
    if (keys.empty()) return withoutKeys;
    const auto passed = std::ranges::count_if(keys, [share](const Key& key) { return key[0] <= share; });
    // Is -1 before the first key. In a loop with keys at 0.2 and 0.8, a share of 0.1 lies between
    // the last key, moved to -0.2, and the first: the span is 0.4 and t is 0.75.
    const int index = static_cast<int>(passed) - 1;
    const Key from = KeyAt(keys, index, loops);
    const Key to = KeyAt(keys, index + 1, loops);
    const float span = to[0] - from[0];
    const float t = (share - from[0]) / span;

    const Key bend = (1 - t) * SlopeAt(keys, index, loops) - t * SlopeAt(keys, index + 1, loops);
    // A cubic Hermite curve: a smooth step between the two keys, plus a bend that gives the curve
    // the chosen slope at each end. The bend vanishes at t = 0 and t = 1, so the keys are met
    // exactly.
    const Key value = Lerp(from, to, t * t * (3 - 2 * t)) + span * t * (1 - t) * bend;
    return {value[1], value[2], value[3]};
}

Pose PoseAt(const ClipFile& clip, const Track& track, float share) {
    const bool mirrored = !track.Mirrors.empty();
    // Reading has checked that the mirrored track exists. Its own keys are used, so a mirror of a
    // mirror is not followed further.
    const Track& keyed = mirrored ? *clip.Bones.Find(track.Mirrors) : track;
    // With a delay of 0.25, a share of 0.1 wraps to 0.85 in a loop, while any other clip waits at
    // its start. In a loop a share of 1 wraps round like 0, so the last baked frame matches the
    // first.
    share = clip.Loops ? glm::fract(share - track.Delay) : Clamp01(share - track.Delay);

    const float side = mirrored ? -1 : 1;
    // Reflects across the plane x = 0: the sideways movement and the turns about y and z change
    // sign, while the turn about x and the scale stay.
    return {CurveAt(keyed.Move, share, clip.Loops, Vec3(0)) * Vec3(side, 1, 1),
            Euler(CurveAt(keyed.Turn, share, clip.Loops, Vec3(0)) * Vec3(1, side, side)),
            CurveAt(keyed.Scale, share, clip.Loops, Vec3(1))};
}

Pose Mix(const Pose& from, const Pose& to, float t) {
    // A quaternion and its negative are the same rotation; taking the one nearer to `from` makes
    // the mix go the short way round.
    const Quat nearest = glm::dot(from.Rotation, to.Rotation) < 0 ? -to.Rotation : to.Rotation;
    return {Lerp(from.Position, to.Position, t), glm::normalize(from.Rotation * (1 - t) + nearest * t),
            Lerp(from.Scale, to.Scale, t)};
}

}  // namespace

AnimationClip::AnimationClip(const std::filesystem::path& file, const Skeleton& skeleton)
    : _name(file.stem()), _boneCount(skeleton.Count()) {
    const auto clip = LoadDataFile<ClipFile>(file);
    _length = clip.Length;
    _loops = clip.Loops;
    // A clip of 0.5 seconds gets 31 frames, which is 30 intervals and the closing end. A length
    // above 0 ensures at least two frames, which Blend needs.
    _frames.resize(static_cast<size_t>(std::ceil(_length * FramesPerSecond)) + 1);

    for (const auto& [name, track] : clip.Bones) {
        if (!skeleton.Has(name)) throw JsonError("expected a bone of the skeleton", file.string() + ": bones." + name);
        const int bone = skeleton.IndexOf(name);
        for (size_t frame = 0; frame < _frames.size(); ++frame) {
            // Frames are spread over the exact length, so they may lie slightly closer together
            // than a sixtieth of a second. Bones that the file does not name keep their default
            // pose.
            _frames[frame][bone] = PoseAt(clip, track, static_cast<float>(frame) / (_frames.size() - 1));
        }
    }
}

void AnimationClip::Blend(float time, float weight, BoneMask mask, BonePoses& poses) const {
    const float place = Clamp01(time / _length) * (_frames.size() - 1);
    // Stops at the last but one, so that frame + 1 exists. With 31 frames, the end of the clip
    // gives place 30, frame 29 and a mix of 1.
    const size_t frame = std::min(static_cast<size_t>(place), _frames.size() - 2);
    for (int bone = 0; bone < _boneCount; ++bone) {
        if (!mask[bone]) continue;
        const Pose pose = Mix(_frames[frame][bone], _frames[frame + 1][bone], place - frame);
        poses[bone] = weight < 1 ? Mix(poses[bone], pose, weight) : pose;
    }
}

}  // namespace Halvex
