#include "pellam/kernel/Singleton.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/app/App.h"

namespace Pellam {
namespace {

struct Entry {
    SingletonSlot* slot;
    std::shared_ptr<ISingleton> instance;
};

// The instances in the order they finished initialising, so that each outlives those that used it to start up.
class Registry {
public:
    static Registry& Get() {
        static Registry registry;
        return registry;
    }

    // For a process that never ran an application.
    ~Registry() { SingletonSlot::EndAll(); }

    void Add(Entry entry) {
        const std::scoped_lock lock(m_Mutex);
        m_Entries.push_back(std::move(entry));
    }

    // Takes out the newest entry of that slot, or of any.
    std::optional<Entry> Take(const SingletonSlot* slot = nullptr) {
        const std::scoped_lock lock(m_Mutex);
        const auto found = std::find_if(m_Entries.rbegin(), m_Entries.rend(),
                                        [slot](const Entry& entry) { return !slot || entry.slot == slot; });
        if (found == m_Entries.rend()) return std::nullopt;
        Entry entry = std::move(*found);
        m_Entries.erase(std::next(found).base());
        return entry;
    }

private:
    std::mutex m_Mutex;
    std::vector<Entry> m_Entries;
};

}  // namespace

ISingleton* SingletonSlot::GetOrCreate(Maker make) {
    const std::scoped_lock lock(m_Lock);
    return m_Instance ? m_Instance : Create(make);
}

ISingleton* SingletonSlot::Replace(Maker make) {
    const std::scoped_lock lock(m_Lock);
    if (const std::optional<Entry> old = Registry::Get().Take(this)) Engine::App::KeepUntilFrameEnd(old->instance);
    m_Ready = m_Instance = nullptr;
    return Create(make);
}

ISingleton* SingletonSlot::Create(Maker make) {
    const std::shared_ptr<ISingleton> instance = make();
    const auto publish = [&] {
        Registry::Get().Add({this, instance});
        m_Ready = m_Instance;
    };
    m_Instance = instance.get();
    try {
        instance->OnSingletonInit();
    } catch (...) {
        publish();
        throw;
    }
    publish();
    return instance.get();
}

void SingletonSlot::EndAll() {
    // A destructor that uses a singleton which has already ended makes it again, and that one ends next.
    while (std::optional<Entry> entry = Registry::Get().Take()) {
        entry->instance.reset();
        const std::scoped_lock lock(entry->slot->m_Lock);
        entry->slot->m_Ready = entry->slot->m_Instance = nullptr;
    }
}

}  // namespace Pellam
