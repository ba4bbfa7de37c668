#pragma once

#include <iterator>

#include "base/Numeric.h"

namespace Pellam {

// What the integer vectors share. Nothing here can fail: sums and products wrap, dividing by 0 gives the zero vector,
// and a component that doesn't exist reads as 0 and ignores writes.
template <class V>
struct VectorIntOperations {
    int operator[](int index) const { return Has(index) ? Self().*V::kComponents[index] : 0; }
    void SetAt(int index, int value) {
        if (Has(index)) static_cast<V&>(*this).*V::kComponents[index] = value;
    }

    friend V operator+(const V& a, const V& b) {
        return Each([&](int i) { return Base::WrapAdd(a[i], b[i]); });
    }
    friend V operator*(const V& a, int d) {
        return Each([&](int i) { return Base::WrapMul(a[i], d); });
    }
    friend V operator/(const V& a, int d) {
        return Each([&](int i) { return d == 0 ? 0 : static_cast<int>(int64_t{a[i]} / d); });
    }
    friend V operator*(int d, const V& a) { return a * d; }
    friend V operator-(const V& a) { return a * -1; }
    friend V operator-(const V& a, const V& b) { return a + -b; }
    bool operator==(const VectorIntOperations&) const = default;

private:
    static constexpr bool Has(int index) { return index >= 0 && index < static_cast<int>(std::size(V::kComponents)); }
    const V& Self() const { return static_cast<const V&>(*this); }

    template <class F>
    static V Each(F component) {
        V result;
        for (int i = 0; Has(i); ++i) result.SetAt(i, component(i));
        return result;
    }
};

struct Vector2Int : VectorIntOperations<Vector2Int> {
    constexpr Vector2Int() = default;
    constexpr Vector2Int(int x, int y) : x(x), y(y) {}

    void Set(int newX, int newY) { *this = {newX, newY}; }
    bool operator==(const Vector2Int&) const = default;

    int x = 0;
    int y = 0;

    static const Vector2Int zero;
    static constexpr int Vector2Int::*kComponents[] = {&Vector2Int::x, &Vector2Int::y};
};

struct Vector3Int : VectorIntOperations<Vector3Int> {
    constexpr Vector3Int() = default;
    constexpr Vector3Int(int x, int y, int z) : x(x), y(y), z(z) {}

    void Set(int newX, int newY, int newZ) { *this = {newX, newY, newZ}; }
    bool operator==(const Vector3Int&) const = default;

    int x = 0;
    int y = 0;
    int z = 0;

    static const Vector3Int zero;
    static constexpr int Vector3Int::*kComponents[] = {&Vector3Int::x, &Vector3Int::y, &Vector3Int::z};
};

inline constexpr Vector2Int Vector2Int::zero;
inline constexpr Vector3Int Vector3Int::zero;

}  // namespace Pellam
