/*
 * Ties an SDL object's release to its owner's lifetime: the free function is part of the type,
 * ownership can move but not be copied, and null frees nothing.
 */
#pragma once

#include <memory>

namespace vellmoor {

/// Owns something that SDL made: `SdlHandle<SDL_Surface, SDL_FreeSurface>`.
template <typename T, void (*Free)(T*)>
class SdlHandle {
public:
    explicit SdlHandle(T* object = nullptr) : object_(object) {}

    [[nodiscard]] T* get() const { return object_.get(); }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    struct Deleter {
        void operator()(T* object) const { Free(object); }
    };

    std::unique_ptr<T, Deleter> object_;
};

} // namespace vellmoor
