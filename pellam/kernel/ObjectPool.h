#pragma once

#include <memory>
#include <vector>

#include "pellam/kernel/Singleton.h"

namespace Pellam {

// Base of what an ObjectPool holds.
class ICacheAble {
public:
    virtual ~ICacheAble() = default;

    // Clears the object's state. Runs whenever it is handed back, even to a cache that is full.
    virtual void OnCacheReset() = 0;

    // True while it lies in a cache.
    bool cacheFlag() const { return m_CacheFlag; }
    void SetCacheFlag(bool cached) { m_CacheFlag = cached; }

private:
    bool m_CacheFlag = false;
};

// A pooled class that can hand itself back: ObjectPool<T>::S()->Recycle(shared_from_this()).
class ICacheType {
public:
    virtual ~ICacheType() = default;

    virtual void Recycle2Cache() = 0;
};

class CountObserverAble {
public:
    virtual ~CountObserverAble() = default;

    virtual int currentCount() const = 0;
};

// The part of ObjectPool that doesn't depend on the pooled class.
class ObjectPoolBase : public CountObserverAble {
public:
    // Sets the cache limit and fills the cache up to `initCount`. These objects don't count as created.
    void Init(int maxCount, int initCount);

    // How many objects lie in the cache.
    int currentCount() const override { return static_cast<int>(m_CacheStack.size()); }

    // 0 or less means no limit. Lowering it drops the objects that were cached last.
    int maxCacheCount() const { return m_MaxCount; }
    void SetMaxCacheCount(int count);

    // How many objects Allocate may ever create: any number for 0, none for less.
    int maxCreateCount() const { return m_MaxCreateCount; }
    void SetMaxCreateCount(int count) { m_MaxCreateCount = count; }

protected:
    virtual std::shared_ptr<ICacheAble> Create() const = 0;

    std::shared_ptr<ICacheAble> Take();
    bool Put(std::shared_ptr<ICacheAble> object);

private:
    std::vector<std::shared_ptr<ICacheAble>> m_CacheStack;
    int m_MaxCount = 0;
    int m_CreateCount = 0;
    int m_MaxCreateCount = 0;
};

// The one cache of idle Ts, last in, first out. T derives from ICacheAble. Main thread only.
template <class T>
class ObjectPool final : public TSingleton<ObjectPool<T>>, public ObjectPoolBase {
public:
    // Null when the cache is empty and the creation limit is used up.
    std::shared_ptr<T> Allocate() { return std::static_pointer_cast<T>(Take()); }

    // Whether the object was cached. Null, and an object that is cached already, are refused untouched.
    bool Recycle(std::shared_ptr<T> object) { return Put(std::move(object)); }

private:
    std::shared_ptr<ICacheAble> Create() const override { return std::make_shared<T>(); }
};

// Short-lived lists that keep their memory between uses. Main thread only.
template <class T>
class ListPool {
public:
    static std::vector<T> Allocate() {
        if (s_CacheStack.empty()) return {};
        std::vector<T> list = std::move(s_CacheStack.back());
        s_CacheStack.pop_back();
        return list;
    }

    static void Recycle(std::vector<T>&& list) {
        list.clear();
        s_CacheStack.push_back(std::move(list));
    }

private:
    static inline std::vector<std::vector<T>> s_CacheStack;
};

}  // namespace Pellam
