#pragma once

namespace Pellam {

class IRefCounter {
public:
    virtual ~IRefCounter() = default;

    virtual int refCount() const = 0;
    virtual void AddRef() = 0;
    virtual void SubRef() = 0;
};

// Counts the users of something, and tells it when the last one has gone. It has no say in the object's memory.
class RefCounter : public IRefCounter {
public:
    int refCount() const override { return m_RefCount; }
    void AddRef() override { ++m_RefCount; }
    // One release too many makes the count negative and calls nothing.
    void SubRef() override {
        if (--m_RefCount == 0) OnZeroRef();
    }

protected:
    virtual void OnZeroRef() {}

private:
    int m_RefCount = 0;
};

}  // namespace Pellam
