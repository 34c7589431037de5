#pragma once

#include <cstdint>

#include "engine/core/Math.h"

namespace vex {

class GameObject;

// A 2D affine map with a z that passes through: world = parent ∘ local.
struct Affine2 {
    float a = 1, b = 0, c = 0, d = 1;  // columns (a, b) and (c, d)
    float tx = 0, ty = 0, tz = 0;

    Vec3 Apply(Vec3 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty, p.z + tz}; }
    Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    Affine2 operator*(const Affine2& o) const;
    Affine2 Inverse() const;
    static Affine2 FromTRS(Vec3 position, float degrees, Vec3 scale);
};

// Position, rotation about z and scale of one object relative to its parent. Units are world
// units (under a UI root: design pixels, since the root scales by 2/720).
class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}

    Vec3 LocalPosition() const { return localPosition_; }
    float LocalRotation() const { return localRotation_; }  // degrees, counter-clockwise
    Vec3 LocalScale() const { return localScale_; }
    void SetLocalPosition(Vec3 p) {
        localPosition_ = p;
        MarkChanged();
    }
    void SetLocalRotation(float degrees) {
        localRotation_ = degrees;
        MarkChanged();
    }
    void SetLocalScale(Vec3 s) {
        localScale_ = s;
        MarkChanged();
    }
    // Says that the world matrix may have changed without a local change (a new parent).
    void MarkChanged() { stamp_ = ++changes_; }
    // Differs from any earlier value whenever this object's world matrix may have changed
    // since: a local change here or in an ancestor, or a new parent. For caches of world
    // poses (the physics module's); 0 for a transform that never changed.
    uint64_t WorldStamp() const;

    Affine2 LocalMatrix() const {
        return Affine2::FromTRS(localPosition_, localRotation_, localScale_);
    }
    // Derived from the parents, and kept until WorldStamp changes: a frame asks the same
    // transforms for their world pose many times (physics, drawing, taps, the actors).
    Affine2 WorldMatrix() const;
    Vec3 Position() const;
    void SetPosition(Vec3 world);
    float Rotation() const;
    Vec3 LossyScale() const;
    Vec3 TransformPoint(Vec3 local) const { return WorldMatrix().Apply(local); }
    Vec3 InverseTransformPoint(Vec3 world) const { return WorldMatrix().Inverse().Apply(world); }

    GameObject& Owner() const { return owner_; }

private:
    GameObject& owner_;
    Vec3 localPosition_;
    float localRotation_ = 0;
    Vec3 localScale_{1, 1, 1};
    uint64_t stamp_ = 0;  // the value of changes_ at this transform's last change
    mutable bool worldKept_ = false;
    mutable uint64_t worldKeptStamp_ = 0;  // WorldStamp when worldMatrix_ was derived
    mutable Affine2 worldMatrix_;
    static inline uint64_t changes_ = 0;
};

}  // namespace vex
