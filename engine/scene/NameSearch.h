#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/Text.h"

namespace Engine {

// Finds what a reference such as "Frame/Icon" names below `scope`: the shallowest objects with that name that lie,
// at any depth, inside objects with the names before it. More than one means that the reference is ambiguous. It serves
// both live objects and the packer's documents: `childrenOf` gives an object's children as pointers, and `nameOf` its
// name.
template <class T, class ChildrenOf, class NameOf>
std::vector<T*> FindNearest(T* scope, std::string_view reference, ChildrenOf childrenOf, NameOf nameOf) {
    const std::vector<std::string> names = Base::Split(reference, '/');
    struct Visit {
        T* object;
        std::size_t parent;
    };
    std::vector<Visit> visits{{scope, 0}};
    const auto matches = [&](std::size_t at) {
        if (nameOf(*visits[at].object) != names.back()) return false;
        auto name = names.rbegin();
        for (; at != 0 && name != names.rend(); at = visits[at].parent) {
            if (nameOf(*visits[at].object) == *name) ++name;
        }
        return name == names.rend();
    };

    std::vector<T*> found;
    for (std::size_t at = 0; at < visits.size() && found.empty();) {
        for (const std::size_t levelEnd = visits.size(); at < levelEnd; ++at) {
            for (T* child : childrenOf(*visits[at].object)) {
                visits.push_back({child, at});
                if (matches(visits.size() - 1)) found.push_back(child);
            }
        }
    }
    return found;
}

}  // namespace Engine
