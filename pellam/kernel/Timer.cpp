/*
 * Keeps two heaps of pending callbacks, one in real time and one in game time, with the item due
 * first on top. Posting takes an item from the pool, gives it an id, scores it with the clock's
 * last recorded time plus the delay and inserts it. An update records both clocks, then pops and
 * runs what is due; an item that repeats is inserted again, and the others go back to the pool.
 * Cancelling finds the item by its id and only disables it, so it stays in its heap until it
 * reaches the top.
 */
#include "pellam/kernel/Timer.h"

#include "engine/app/Time.h"
#include "pellam/kernel/EventPayloads.h"

namespace Pellam {
namespace {

constexpr float kDateCheckSeconds = 60;

int s_NextID = 0;

}  // namespace

Timer::TimeItem::IdMap& Timer::TimeItem::Ids() {
    static IdMap ids;
    return ids;
}

std::shared_ptr<Timer::TimeItem> Timer::TimeItem::Allocate(Run<int> callback, float delayTime, int repeatCount) {
    std::shared_ptr<TimeItem> item = ObjectPool<TimeItem>::S()->Allocate();
    item->Set(std::move(callback), delayTime, repeatCount);
    return item;
}

std::shared_ptr<Timer::TimeItem> Timer::TimeItem::GetTimeItemByID(int id) {
    const auto found = Ids().find(id);
    return found == Ids().end() ? nullptr : found->second->shared_from_this();
}

void Timer::TimeItem::Set(Run<int> callback, float delayTime, int repeatCount) {
    m_CallbackTick = 0;
    m_Callback = std::move(callback);
    // A repeating timer with a negative delay would be due again at once, and the frame would never end.
    m_DelayTime = delayTime > 0 ? delayTime : 0;
    m_RepeatCount = repeatCount;
    SetId(++s_NextID);
}

// Reuses the item's one map entry: going from id 7 to kNone sets the node aside, and the next id,
// say 12, is written into its key before it is inserted again. Its value is this item throughout.
void Timer::TimeItem::SetId(int id) {
    if (m_ID != kNone) m_SpareEntry = Ids().extract(m_ID);
    m_ID = id;
    if (id == kNone) return;
    if (m_SpareEntry) {
        m_SpareEntry.key() = id;
        Ids().insert(std::move(m_SpareEntry));
    } else {
        Ids().emplace(id, this);
    }
}

void Timer::TimeItem::OnTimeTick() {
    if (m_Callback) ERunner::Run(m_Callback, ++m_CallbackTick);
    if (m_RepeatCount > 0) --m_RepeatCount;
}

void Timer::TimeItem::Cancel() {
    m_IsEnable = false;
    m_Callback = nullptr;
}

void Timer::TimeItem::OnCacheReset() {
    m_Callback = nullptr;
    m_CallbackTick = 0;
    // Set doesn't enable the item, so a cancelled one becomes usable again here.
    m_IsEnable = true;
    SetHeapIndex(0);
    SetId(kNone);
}

void Timer::TimeItem::Recycle2Cache() { ObjectPool<TimeItem>::S()->Recycle(shared_from_this()); }

void Timer::Schedule::Post(std::shared_ptr<TimeItem> item) {
    item->SetSortScore(now + item->DelayTime());
    heap.Insert(std::move(item));
}

void Timer::Schedule::RunDue() {
    while (const std::shared_ptr<TimeItem> item = heap.Top()) {
        // A post without delay at time 10 scores 10, and 10 >= 10 ends the loop, so it waits for a
        // later time. A disabled item is popped whatever its score.
        if (item->isEnable() && item->sortScore() >= now) break;
        heap.Pop();
        if (item->isEnable()) item->OnTimeTick();
        // Asked again, because the callback may have cancelled its own timer. The count has
        // already gone down, so a repeat of 0 still gives one call.
        if (item->isEnable() && item->NeedRepeat() && !item->callback().IsOwnerGone()) {
            Post(item);
        } else {
            item->Recycle2Cache();
        }
    }
}

void Timer::Schedule::Clear() {
    while (const std::shared_ptr<TimeItem> item = heap.Pop()) item->Recycle2Cache();
}

int Timer::Post2Scale(Run<int> callback, float delay, int repeat) {
    const std::shared_ptr<TimeItem> item = TimeItem::Allocate(std::move(callback), delay, repeat);
    Post2Scale(item);
    return item->id();
}

int Timer::Post2Really(Run<int> callback, float delay, int repeat) {
    const std::shared_ptr<TimeItem> item = TimeItem::Allocate(std::move(callback), delay, repeat);
    Post2Really(item);
    return item->id();
}

int Timer::Post2Really(Run<int> callback, Base::DateTime toTime) {
    const int64_t seconds = (toTime - Engine::Time::Now()).WholeSeconds();
    if (seconds < 0) Log::w("Timer Set Pass Time...");
    return Post2Really(std::move(callback), static_cast<float>(seconds));
}

bool Timer::Cancel(int id) {
    const std::shared_ptr<TimeItem> item = TimeItem::GetTimeItemByID(id);
    if (item) item->Cancel();
    return item != nullptr;
}

std::size_t Timer::pendingCount() { return TimeItem::Ids().size(); }

void Timer::StartMgr() {
    m_UnScaleTime.now = static_cast<float>(Engine::Time::RealSeconds());
    m_ScaleTime.now = static_cast<float>(Engine::Time::GameSeconds());
}

void Timer::ResetMgr() {
    m_UnScaleTime.Clear();
    m_ScaleTime.Clear();
}

void Timer::OnSingletonInit() {
    ResetMgr();
    // The post below counts from the recorded clock, which is -1 until this runs.
    StartMgr();
    m_LastDay4Year = Engine::Time::Now().DayOfYear();
    Post2Really({this, &Timer::CheckDate}, kDateCheckSeconds, kForever);
}

void Timer::OnUpdate() {
    StartMgr();
    m_UnScaleTime.RunDue();
    m_ScaleTime.RunDue();
}

void Timer::CheckDate(int /*tick*/) {
    const int today = Engine::Time::Now().DayOfYear();
    // Any difference counts, so going from day 365 to day 1 is announced too.
    if (std::exchange(m_LastDay4Year, today) != today) Events::Send<DateUpdateEvent>();
}

}  // namespace Pellam
