#pragma once

#include <cstddef>
#include <memory>

namespace vex {

// A weak reference to a scene object or component. It compares equal to none once its target
// has been destroyed (at the end of the frame in which Destroy was called), so anything that
// can outlive its target (hub slots, lists of actors, lambdas) holds one of these instead of a
// raw pointer. Dereference with Get() for the duration of one call; never store the result.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) {
        if (target) {
            ptr_ = std::static_pointer_cast<T>(target->shared_from_this());
            raw_ = target;
        }
    }
    template <class U>
    Handle(const Handle<U>& other) : ptr_(other.Weak()), raw_(other.Raw()) {}

    // Single-threaded: a target not expired is alive, so no lock (two atomic counts) is taken.
    T* Get() const {
        if (!raw_ || ptr_.expired()) return nullptr;
        return raw_->IsDestroyed() ? nullptr : raw_;
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    bool operator==(const Handle& o) const { return Get() == o.Get(); }
    bool operator==(const T* o) const { return Get() == o; }

    const std::weak_ptr<T>& Weak() const { return ptr_; }
    // The target as it was given, alive or not; for conversions only.
    T* Raw() const { return raw_; }
    void Reset() {
        ptr_.reset();
        raw_ = nullptr;
    }

private:
    std::weak_ptr<T> ptr_;
    T* raw_ = nullptr;
};

}  // namespace vex
