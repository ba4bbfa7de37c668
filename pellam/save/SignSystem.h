#pragma once

#include <optional>
#include <string>

#include "pellam/Common.h"
#include "pellam/kernel/EventPayloads.h"
#include "pellam/kernel/Singleton.h"

namespace Pellam {

// Daily sign-in: one a calendar day, and consecutive days advance a streak.
class SignSystem final : public TSingleton<SignSystem> {
public:
    // One streak, kept in the preferences. Its index runs from 0 to the maximum, and starts again after that or after a
    // missed day. Starting again marks the day as used, so a later Load on that day finds nothing to sign.
    class SignState {
    public:
        SignState(std::string_view name, int maxIndex);

        bool isSignAble() const { return m_SignAbleIndex >= 0; }
        // Both are -1 for none.
        int lastSignIndex() const { return m_LastSignIndex; }
        int signAbleIndex() const { return m_SignAbleIndex; }
        int maxSignIndex() const { return m_MaxSignIndex; }

        // False when today can't be signed.
        bool Sign();
        void Check() { Load(); }
        void Reset();
        // Gives up today without signing it.
        void Reset2NextSignDay();
        void Load();
        void Save() const;

    private:
        void StoreToday() const;

        std::string m_LastSignDayKey;
        std::string m_LastSignDayIndexKey;
        int m_LastSignIndex = -1;
        int m_MaxSignIndex;
        int m_SignAbleIndex = -1;
    };

    // From now on each new day checks the streak and sends OnSignStateChange.
    void InitSignSystem();
    SignState& weekSignState();

private:
    void OnPassDayEvent(const DateUpdateEvent& event);

    std::optional<SignState> m_WeekSignState;
    Subscriptions m_Events;
};

}  // namespace Pellam
