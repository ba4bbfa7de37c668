#pragma once

#include <atomic>
#include <memory>
#include <mutex>

#include "base/Tracked.h"

namespace Pellam {

class ISingleton {
public:
    virtual ~ISingleton() = default;

    // Runs once on each instance that an accessor makes or adopts, before the instance is handed out.
    virtual void OnSingletonInit() {}

private:
    friend class MonoSingleton;

    bool m_IsAdopted = false;
};

// Where one class of plain singleton keeps its instance. All the instances belong to one registry.
class SingletonSlot {
public:
    using Maker = std::shared_ptr<ISingleton> (*)();

    ISingleton* Ready() const { return m_Ready.load(std::memory_order_acquire); }
    ISingleton* GetOrCreate(Maker make);
    ISingleton* Replace(Maker make);

    // Destroys every plain singleton, the newest first. The application's shutdown does this.
    static void EndAll();

private:
    ISingleton* Create(Maker make);

    std::recursive_mutex m_Lock;
    ISingleton* m_Instance = nullptr;            // Under the lock; set while it is still initialising.
    std::atomic<ISingleton*> m_Ready = nullptr;  // Set once it has finished.
};

// Base of a manager that is an ordinary object with a public default constructor:
//     class StoreMgr : public TSingleton<StoreMgr> { ... };
// It is made on first use and lasts until the application ends. It can own delegates: {this, &StoreMgr::OnEvent}.
template <class T>
class TSingleton : public Base::Tracked, public ISingleton {
public:
    // Never null, and safe on any thread. While OnSingletonInit runs, its own thread gets the instance and the others
    // wait. If OnSingletonInit throws, the instance stays as far as it got.
    static T* S() {
        ISingleton* ready = s_Slot.Ready();
        return static_cast<T*>(ready ? ready : s_Slot.GetOrCreate(&Make));
    }

    // The instance without making one; null when there is none.
    static T* Existing() { return static_cast<T*>(s_Slot.Ready()); }

    // Starts afresh. The old instance isn't told, and stays until the frame ends. Main thread only.
    static T* ResetInstance() { return static_cast<T*>(s_Slot.Replace(&Make)); }

private:
    static std::shared_ptr<ISingleton> Make() { return std::make_shared<T>(); }

    static inline SingletonSlot s_Slot;
};

}  // namespace Pellam
