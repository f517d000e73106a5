/*
 * Builds one Bullet shape from a body's colliders, centred on their common middle, and remembers
 * how far that lies from the object's origin. A lone collider that is turned like its object
 * becomes a plain shape, and others become parts of a compound. Later changes of scale stretch the
 * finished shape instead of rebuilding it.
 */
#include "engine/physics/simulation/BodyShape.h"

#include <btBulletCollisionCommon.h>

#include "engine/physics/Collider.h"
#include "engine/physics/simulation/BulletMath.h"
#include "engine/physics/simulation/Volume.h"

namespace Halvex {
namespace {

/// Bullet divides by sizes and scales.
constexpr float Smallest = 0.01f;

std::unique_ptr<btCollisionShape> MakeShape(const Volume& volume) {
    if (volume.Radius == 0) return std::make_unique<btBoxShape>(ToBullet(glm::max(volume.Extents, Smallest)));
    // Bullet takes a capsule's height without its caps, which is twice the half-length of the
    // core.
    if (volume.Extents.x > 0) return std::make_unique<btCapsuleShapeX>(volume.Radius, 2 * volume.Extents.x);
    if (volume.Extents.y > 0) return std::make_unique<btCapsuleShape>(volume.Radius, 2 * volume.Extents.y);
    if (volume.Extents.z > 0) return std::make_unique<btCapsuleShapeZ>(volume.Radius, 2 * volume.Extents.z);
    return std::make_unique<btSphereShape>(volume.Radius);
}

Vec3 Middle(std::span<const Volume> volumes) {
    Vec3 sum;
    float total = 0;
    for (const Volume& volume : volumes) {
        // The floor keeps the total above zero when volumes have no size.
        const float weight = std::max(volume.Size(), Smallest);
        // Centres are taken relative to the first, which keeps precision far from the world's
        // origin. Sizes 1 and 3 at 0 and 4 along an axis give 12 / 4 = 3.
        sum += (volume.Center - volumes.front().Center) * weight;
        total += weight;
    }
    return volumes.front().Center + sum / total;
}

}  // namespace

BodyShape::BodyShape(const Pose& pose, std::span<const Ref<Collider>> colliders)
    : _builtScale(glm::max(glm::abs(pose.Scale), Smallest)) {
    if (colliders.empty()) {
        // A body without colliders still gets a shape, so `Whole` has something to return.
        _whole = std::make_unique<btSphereShape>(Smallest);
        return;
    }

    std::vector<Volume> volumes;
    for (const Ref<Collider>& collider : colliders) volumes.push_back(Volume::Of(*collider));
    const Vec3 middle = Middle(volumes);
    const Quat toObject = glm::conjugate(pose.Rotation);
    // Undoing the object's rotation makes the offset hold however the object turns later.
    _offset = toObject * (middle - pose.Position);

    if (volumes.size() == 1 && volumes.front().Rotation == pose.Rotation) {
        _whole = MakeShape(volumes.front());
        return;
    }

    auto compound = std::make_unique<btCompoundShape>(false);
    for (const Volume& volume : volumes) {
        // The compound keeps bare pointers to its children, so `_parts` owns them and must live as
        // long as it does.
        compound->addChildShape(ToBullet(toObject * (volume.Center - middle), toObject * volume.Rotation),
                                _parts.emplace_back(MakeShape(volume)).get());
    }
    _whole = std::move(compound);
}

BodyShape::~BodyShape() = default;

void BodyShape::Rescale(Vec3 scale) {
    // Growth is measured from the scale at building, not from the last call: built at 2 and now at
    // 3, it is 1.5.
    const Vec3 growth = glm::max(glm::abs(scale), Smallest) / _builtScale;
    if (std::exchange(_growth, growth) != growth) _whole->setLocalScaling(ToBullet(growth));
}

}  // namespace Halvex
