#pragma once

#include <vector>

#include "engine/scene/Fields.h"

namespace Engine {

// A value that changes along a life or a length: evenly spaced stops, blended in straight lines. In content it is
// one value or a list of them.
template <class T>
struct Ramp {
    std::vector<T> stops;

    T At(float share) const {
        const float place = Clamp01(share) * static_cast<float>(stops.size() - 1);
        const auto before = static_cast<size_t>(place);
        return Lerp(stops[before], stops[std::min(before + 1, stops.size() - 1)], place - static_cast<float>(before));
    }
};

template <class T>
struct FieldTraits<Ramp<T>> {
    static Ramp<T> Read(const Node& node) {
        if (node.IsScalar()) return {{Engine::Read<T>(node)}};
        if (node.AsList().empty()) node.Fail("at least one value is needed");
        return {Engine::Read<std::vector<T>>(node)};
    }
};

}  // namespace Engine
