#pragma once

#include <string_view>

namespace Engine {

// A component derives from this to have its methods called by name from clips. An event is offered to the
// components of the playing object, and then to those of the objects above it, until one takes it. An event that
// nobody takes is an error.
class ClipEventListener {
public:
    // Whether it has a method of that name.
    virtual bool OnClipEvent(std::string_view method) = 0;

protected:
    ~ClipEventListener() = default;
};

}  // namespace Engine
