#pragma once

namespace Engine {

// Work that goes on over frames, such as a load, which a routine can wait for.
class AsyncOperation {
public:
    virtual ~AsyncOperation() = default;
    virtual bool IsDone() const = 0;
    virtual float GetProgress() const = 0;
};

}  // namespace Engine
