#pragma once

#include <functional>

namespace Pellam {

// A walk over a container, which must neither change nor end while it lasts.
template <class T>
class Iterator {
public:
    virtual ~Iterator() = default;

    virtual bool HasNext() const = 0;
    // Gives T's default once nothing is left.
    virtual T Next() = 0;
};

template <class T>
class IListVisitor {
public:
    virtual ~IListVisitor() = default;

    virtual void Visit(const T& data) = 0;
};

template <class T>
using ListVisitorDelegate = std::function<void(const T&)>;

}  // namespace Pellam
