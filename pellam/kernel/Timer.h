#pragma once

#include <memory>
#include <unordered_map>

#include "base/DateTime.h"
#include "pellam/kernel/MonoSingleton.h"
#include "pellam/kernel/ObjectPool.h"
#include "pellam/kernel/Run.h"
#include "pellam/kernel/containers/BinaryHeap.h"

namespace Pellam {

// Runs callbacks after a delay, in game time (Post2Scale) or real time (Post2Really), and announces a new day with
// OnDateUpdate. Main thread only.
//
// A callback receives the number of its call, from 1. It is called `repeat` times, at least once, or until it is
// cancelled for a negative count. A delay counts from the timer's last update, and a callback runs in the first frame
// that is strictly later, so repeats drift and never come twice in a frame. Timers outlive scenes, but end with the
// owner of their callback. An exception is logged and changes nothing else.
class Timer final : public TMonoSingleton<Timer> {
public:
    static constexpr std::string_view kSingletonPath = "[Tools]/Timer";
    // The id of no timer.
    static constexpr int kNone = -1;
    static constexpr int kForever = -1;

    // One pending callback. Items come from a pool; ids count up from 1 and are never reused.
    class TimeItem final : public IBinaryHeapElement,
                           public ICacheAble,
                           public ICacheType,
                           public std::enable_shared_from_this<TimeItem> {
    public:
        ~TimeItem() override { SetId(kNone); }

        static std::shared_ptr<TimeItem> Allocate(Run<int> callback, float delayTime, int repeatCount = 1);
        static std::shared_ptr<TimeItem> GetTimeItemByID(int id);

        // Gives the item a fresh id too.
        void Set(Run<int> callback, float delayTime, int repeatCount);
        void OnTimeTick();
        void Cancel();

        bool NeedRepeat() const { return m_RepeatCount != 0; }
        float DelayTime() const { return m_DelayTime; }
        bool isEnable() const { return m_IsEnable; }
        const Run<int>& callback() const { return m_Callback; }
        int id() const { return m_ID; }
        void SetId(int id);
        // The time at which it is due.
        float sortScore() const override { return m_SortScore; }
        void SetSortScore(float time) { m_SortScore = time; }

        void OnCacheReset() override;
        void Recycle2Cache() override;

    private:
        using IdMap = std::unordered_map<int, TimeItem*>;

        friend Timer;
        static IdMap& Ids();

        Run<int> m_Callback;
        float m_DelayTime = 0;
        float m_SortScore = 0;
        int m_RepeatCount = 0;
        int m_CallbackTick = 0;
        int m_ID = kNone;
        bool m_IsEnable = true;
        IdMap::node_type m_SpareEntry;  // Kept between ids, so that a warm pool posts without allocating.
    };

    // Each gives the id that cancels it.
    int Post2Scale(Run<int> callback, float delay, int repeat = 1);
    int Post2Really(Run<int> callback, float delay, int repeat = 1);
    // Once, at a local time, to the whole second below. A time in the past means the next frame.
    int Post2Really(Run<int> callback, Base::DateTime toTime);

    void Post2Scale(std::shared_ptr<TimeItem> item) { m_ScaleTime.Post(std::move(item)); }
    void Post2Really(std::shared_ptr<TimeItem> item) { m_UnScaleTime.Post(std::move(item)); }

    // Whether the id belongs to an item that is still pending or running, cancelled or not.
    static bool Cancel(int id);
    // Cancels and sets the id to kNone. It needs no Timer, so it is safe while the application quits.
    static void CancelAndClear(int& id) { Cancel(std::exchange(id, kNone)); }

    // Those that wait, cancelled ones too until they are cleared away.
    static std::size_t pendingCount();

    // As recorded by the last update.
    float currentScaleTime() const { return m_ScaleTime.now; }
    float currentUnScaleTime() const { return m_UnScaleTime.now; }

    // Records both times now.
    void StartMgr();
    // Drops every pending timer without calling it.
    void ResetMgr();
    void Dump() const {}

    void OnSingletonInit() override;

protected:
    void OnUpdate() override;

private:
    // The timers of one clock.
    struct Schedule {
        static constexpr int kInitialSlots = 128;

        void Post(std::shared_ptr<TimeItem> item);
        void RunDue();
        void Clear();

        BinaryHeap<TimeItem> heap{kInitialSlots, eBinaryHeapSortMode::kMin};
        float now = -1;
    };

    void CheckDate(int tick);

    Schedule m_UnScaleTime;
    Schedule m_ScaleTime;
    int m_LastDay4Year = 0;
};

}  // namespace Pellam
