/*
 * Composes each object's local position, rotation and scale with those of its ancestors to give
 * its world pose. Matrices multiply parent first, and the world matrix is kept until the newest
 * change stamp along the parent chain moves. Setting a world position goes the other way, through
 * the parent's inverse.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"

namespace vex {

Affine2 Affine2::operator*(const Affine2& o) const {
    Affine2 r;
    r.a = a * o.a + c * o.b;
    r.b = b * o.a + d * o.b;
    r.c = a * o.c + c * o.d;
    r.d = b * o.c + d * o.d;
    r.tx = a * o.tx + c * o.ty + tx;
    r.ty = b * o.tx + d * o.ty + ty;
    // Scale never reaches z: depths simply add up along the chain.
    r.tz = o.tz + tz;
    return r;
}

Affine2 Affine2::Inverse() const {
    float det = a * d - b * c;
    // A zero scale on x or y cannot be undone, so the identity is returned instead of dividing by
    // zero.
    if (det == 0) return {};
    float inv = 1.0f / det;
    Affine2 r;
    r.a = d * inv;
    r.b = -b * inv;
    r.c = -c * inv;
    r.d = a * inv;
    // Uses the inverted columns, so they must be filled first. With scale 2 and tx 6, r.a is 0.5
    // and r.tx is -3, which takes 10 back to 2.
    r.tx = -(r.a * tx + r.c * ty);
    r.ty = -(r.b * tx + r.d * ty);
    r.tz = -tz;
    return r;
}

Affine2 Affine2::FromTRS(Vec3 p, float degrees, Vec3 s) {
    Affine2 m;
    if (degrees == 0) {
        m.a = s.x;
        m.d = s.y;
    } else {
        float rad = degrees * std::numbers::pi_v<float> / 180.0f;
        float cs = std::cos(rad), sn = std::sin(rad);
        m.a = cs * s.x;
        m.b = sn * s.x;
        m.c = -sn * s.y;
        m.d = cs * s.y;
    }
    m.tx = p.x;
    m.ty = p.y;
    m.tz = p.z;
    return m;
}

Affine2 Transform::WorldMatrix() const {
    const uint64_t stamp = WorldStamp();
    // The flag is needed because 0 is a real stamp, that of a chain that never changed.
    if (worldKept_ && stamp == worldKeptStamp_) return worldMatrix_;
    Affine2 m = LocalMatrix();
    for (GameObject* p = owner_.Parent(); p; p = p->Parent()) m = p->transform.LocalMatrix() * m;
    worldMatrix_ = m;
    worldKeptStamp_ = stamp;
    worldKept_ = true;
    return m;
}

uint64_t Transform::WorldStamp() const {
    // Stamps come from one counter, so the latest along the chain grows with any change in it.
    uint64_t stamp = stamp_;
    // With own stamp 5 and parent stamp 3 the result is 5; once the parent moves and takes stamp
    // 6, it is 6.
    for (GameObject* p = owner_.Parent(); p; p = p->Parent())
        stamp = std::max(stamp, p->transform.stamp_);
    return stamp;
}

Vec3 Transform::Position() const {
    Affine2 m = WorldMatrix();
    return {m.tx, m.ty, m.tz};
}

void Transform::SetPosition(Vec3 world) {
    GameObject* parent = owner_.Parent();
    SetLocalPosition(parent ? parent->transform.InverseTransformPoint(world) : world);
}

float Transform::Rotation() const {
    float r = localRotation_;
    for (GameObject* p = owner_.Parent(); p; p = p->Parent()) r += p->transform.LocalRotation();
    // The sum is not wrapped: 350 under a parent at 20 gives 370.
    return r;
}

Vec3 Transform::LossyScale() const {
    Vec3 s = localScale_;
    for (GameObject* p = owner_.Parent(); p; p = p->Parent()) {
        Vec3 ps = p->transform.LocalScale();
        s = {s.x * ps.x, s.y * ps.y, s.z * ps.z};
    }
    return s;
}

}  // namespace vex
