/*
 * Keeps idle objects on a stack, from which Take prefers the newest to making another. A flag on
 * each object mirrors whether it lies there, and Put relies on it to refuse a second return.
 */
#include "pellam/kernel/ObjectPool.h"

#include <algorithm>

namespace Pellam {

void ObjectPoolBase::Init(int maxCount, int initCount) {
    if (maxCount > 0) initCount = std::min(initCount, maxCount);
    m_MaxCount = maxCount;
    // With a limit of 10, an `initCount` of 15 and 4 objects cached, this makes 6. They go through
    // Put, and so are reset before their first use.
    for (int missing = initCount - currentCount(); missing > 0; --missing) Put(Create());
}

void ObjectPoolBase::SetMaxCacheCount(int count) {
    m_MaxCount = count;
    if (count > 0 && count < currentCount()) m_CacheStack.resize(count);
}

std::shared_ptr<ICacheAble> ObjectPoolBase::Take() {
    if (m_CacheStack.empty()) {
        if (m_MaxCreateCount != 0 && m_CreateCount >= m_MaxCreateCount) return nullptr;
        ++m_CreateCount;
        return Create();
    }
    std::shared_ptr<ICacheAble> object = std::move(m_CacheStack.back());
    m_CacheStack.pop_back();
    object->SetCacheFlag(false);
    return object;
}

bool ObjectPoolBase::Put(std::shared_ptr<ICacheAble> object) {
    if (!object || object->cacheFlag()) return false;
    const bool hasRoom = m_MaxCount <= 0 || currentCount() < m_MaxCount;
    // With room left, the flag is already set while the reset runs, so a reset that hands the
    // object back is refused.
    object->SetCacheFlag(hasRoom);
    object->OnCacheReset();
    if (hasRoom) m_CacheStack.push_back(std::move(object));
    return hasRoom;
}

}  // namespace Pellam
