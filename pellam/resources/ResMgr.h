#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "pellam/kernel/MonoSingleton.h"
#include "pellam/resources/AbstractRes.h"

namespace Pellam {

class TimeDebugger;

class IEnumeratorTaskMgr {
public:
    virtual ~IEnumeratorTaskMgr() = default;
    virtual void PostIEnumeratorTask(std::shared_ptr<IEnumeratorTask> task) = 0;
};

// The registry of all resources by name, and the host of their loading routines. A release only marks it dirty; its
// next update removes whatever nobody holds. Acquire resources through a ResLoader, not from here. Main thread only.
class ResMgr final : public TMonoSingleton<ResMgr>, public IEnumeratorTaskMgr {
public:
    static constexpr std::string_view kSingletonPath = "[Tools]/ResMgr";
    // The preferences that remember which build of the package ran last.
    static constexpr std::string_view INNER_RES_PACKAGE = "eirp_1988520905";
    static constexpr std::string_view INNER_RES_BUILDTIME = "eirv_1988520905";
    static constexpr int kMaxCoroutineCount = 8;

    using EnumeratorTask = std::function<Engine::Routine()>;

    // Loads the catalogue. Nothing can be loaded from a bundle before.
    void InitResMgr();
    // Reads the packaged catalogue files, then the downloaded ones.
    void ReloadABTable();
    // Whether the package differs from the one that ran last.
    bool CheckIsNewInstall() const;
    // After an update of the application, deletes the downloaded bundles that it has overtaken.
    void ProcessNewInstall();

    // Null when the name isn't registered and `createNew` is false, or no kind of resource takes it.
    std::shared_ptr<IRes> GetRes(std::string_view name, bool createNew = false);
    // These never create. Null when the name isn't registered, or is something else.
    template <class T>
    std::shared_ptr<T> GetRes(std::string_view name) {
        return std::dynamic_pointer_cast<T>(GetRes(name));
    }
    template <class T>
    std::shared_ptr<T> GetAsset(std::string_view name) {
        const std::shared_ptr<IRes> res = GetRes(name);
        return res ? res->asset<T>() : nullptr;
    }

    void SetResMapDirty() { m_IsResMapDirty = true; }
    int totalResCount() const { return static_cast<int>(m_ResList.size()); }
    TimeDebugger& timeDebugger();
    void Dump() const;

    // Runs the task when one of the kMaxCoroutineCount slots is free, first come, first served.
    void PostIEnumeratorTask(std::shared_ptr<IEnumeratorTask> task) override;
    // These start at once, without taking a slot.
    void PostEnumeratorTask(const EnumeratorTask& task) { StartRoutine(task()); }
    void PostIEnumerator(Engine::Routine routine) { StartRoutine(std::move(routine)); }

protected:
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void RemoveUnusedRes();
    void TryStartNextIEnumeratorTask();
    void OnIEnumeratorTaskFinish();

    std::map<std::string, std::shared_ptr<IRes>, std::less<>> m_ResDictionary;
    std::vector<std::shared_ptr<IRes>> m_ResList;
    std::deque<std::shared_ptr<IEnumeratorTask>> m_IEnumeratorTaskStack;
    std::shared_ptr<TimeDebugger> m_TimeDebugger;
    int m_CurrentCoroutineCount = 0;
    bool m_IsResMapDirty = false;
};

}  // namespace Pellam
