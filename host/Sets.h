// TSet<E>: a set of the values of an enumeration (at most 64), the framework's `set of`.
#pragma once
#include <cstdint>
#include <initializer_list>

// Enumerator e is bit e of a single 64-bit mask, so values must be 0 .. 63; a set of values 0 and
// 3 has mask 9.
template <class E>
class TSet {
public:
    constexpr TSet() = default;
    constexpr TSet(std::initializer_list<E> items) {
        for (E e : items) bits_ |= Bit(e);
    }
    // The mask is taken as it is, bits beyond the enumeration included.
    static constexpr TSet FromMask(std::uint64_t mask) {
        TSet s;
        s.bits_ = mask;
        return s;
    }
    constexpr std::uint64_t Mask() const { return bits_; }
    constexpr bool Contains(E e) const { return (bits_ & Bit(e)) != 0; }
    constexpr bool Empty() const { return bits_ == 0; }

    // Include and Exclude return the set, so calls can be chained.
    constexpr TSet& Include(E e) { bits_ |= Bit(e); return *this; }
    constexpr TSet& Exclude(E e) { bits_ &= ~Bit(e); return *this; }
    constexpr TSet& operator+=(TSet o) { bits_ |= o.bits_; return *this; }
    constexpr TSet& operator-=(TSet o) { bits_ &= ~o.bits_; return *this; }
    constexpr TSet& operator*=(TSet o) { bits_ &= o.bits_; return *this; }
    // The binary operators work on copies through the compound forms; equality compares the masks.
    friend constexpr TSet operator+(TSet a, TSet b) { return a += b; }  // union
    friend constexpr TSet operator-(TSet a, TSet b) { return a -= b; }  // difference
    friend constexpr TSet operator*(TSet a, TSet b) { return a *= b; }  // intersection
    friend constexpr bool operator==(TSet a, TSet b) { return a.bits_ == b.bits_; }

private:
    static constexpr std::uint64_t Bit(E e) { return std::uint64_t(1) << unsigned(e); }
    std::uint64_t bits_ = 0;
};
