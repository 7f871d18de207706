#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>

namespace vellmoor {

/// A symbol: the number, from 1, of a frame of the board's symbol sheet.
using Face = int;

/// Stands for a role that no face of the board has.
inline constexpr Face noFace = 0;

/// A short ordered list of faces that also answers set questions in one step.
class Faces {
public:
    static constexpr int capacity = 12;

    constexpr Faces() = default;
    constexpr Faces(std::initializer_list<Face> faces) {
        for (const Face face : faces) {
            add(face);
        }
    }

    /// The faces from `first` to `last`, both included.
    [[nodiscard]] static constexpr Faces range(Face first, Face last) {
        Faces faces;
        for (Face face = first; face <= last; ++face) {
            faces.add(face);
        }
        return faces;
    }

    constexpr void add(Face face) {
        faces_[size_++] = static_cast<std::uint8_t>(face);
        members_ |= bit(face);
    }

    // As a set
    [[nodiscard]] constexpr bool contains(Face face) const { return (members_ & bit(face)) != 0; }
    [[nodiscard]] constexpr bool containsAnyOf(const Faces& other) const {
        return (members_ & other.members_) != 0;
    }
    [[nodiscard]] constexpr bool containsAllOf(const Faces& other) const {
        return (members_ & other.members_) == other.members_;
    }

    // As a list
    [[nodiscard]] constexpr int size() const { return size_; }
    [[nodiscard]] constexpr Face operator[](int offset) const { return faces_[offset]; }
    [[nodiscard]] constexpr const std::uint8_t* begin() const { return faces_.data(); }
    [[nodiscard]] constexpr const std::uint8_t* end() const { return faces_.data() + size_; }

    constexpr bool operator==(const Faces&) const = default;

private:
    static constexpr std::uint32_t bit(Face face) { return std::uint32_t{1} << face; }

    std::array<std::uint8_t, capacity> faces_{};
    int size_ = 0;
    std::uint32_t members_ = 0;
};

} // namespace vellmoor
