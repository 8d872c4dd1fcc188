#pragma once

#include <cassert>

namespace stickworks {

/// Base of a class of which one object exists at a time, reached from anywhere as `T::Instance()`. It has an owner
/// like any other object, and another may be made once it is gone.
template <class T>
class SoleInstance {
public:
    SoleInstance(const SoleInstance&) = delete;
    SoleInstance& operator=(const SoleInstance&) = delete;

    static T& Instance() {
        assert(instance);
        return static_cast<T&>(*instance);
    }
    static bool Exists() { return instance != nullptr; }

protected:
    SoleInstance() {
        assert(!instance);
        instance = this;
    }
    ~SoleInstance() { instance = nullptr; }

private:
    static inline SoleInstance* instance = nullptr;
};

}  // namespace stickworks
