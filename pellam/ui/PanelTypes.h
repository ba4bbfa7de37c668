#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/Fields.h"
#include "pellam/kernel/Run.h"

namespace Pellam {

class AbstractPage;
class AbstractPanel;

using PanelCallback = Run<Handle<AbstractPanel>>;
using PageCallback = Run<Handle<AbstractPage>>;

// The band in which a panel is sorted. Within Auto and Top, a later panel lies above an earlier one.
enum class PanelType { Bottom, Auto, Top };

// What a panel does to all the panels below it.
enum class PanelHideMask : std::uint8_t { None = 0, UnInteractive = 1, Hide = 2 };

constexpr PanelHideMask operator|(PanelHideMask a, PanelHideMask b) {
    return static_cast<PanelHideMask>(static_cast<int>(a) | static_cast<int>(b));
}

constexpr auto EnumNames(PanelHideMask) {
    using enum PanelHideMask;
    return std::to_array<Engine::EnumName<PanelHideMask>>(
        {{"None", None}, {"UnInteractive", UnInteractive}, {"Hide", Hide}});
}

// BLOCK keeps the back key from the panels below; PROCESS keeps the default action from running.
enum class BackKeyCodeResult { NONE = 0, BLOCK = 1, PROCESS = 2, PROCESS_AND_BLOCK = 3 };

// Whether every bit of `flags` is set in `value`.
template <class E>
constexpr bool HasFlags(E value, E flags) {
    return (static_cast<int>(value) & static_cast<int>(flags)) == static_cast<int>(flags);
}

// What a panel and its pages tell each other on the view bus.
enum class ViewEvent {
    MIN,
    Action_ClosePanel,
    Action_HidePanel,
    Action_ShowPanel,
    OnPanelOpen,
    OnPanelClose,
    OnParamUpdate,
    OnSortingLayerUpdate,
    DumpTest,
};

// How a panel's opening and closing are reported. What each means is the logger's business.
enum class PanelEventLogType { None, Single, LifeCircleSingle, Repeat, Mix };

constexpr auto EnumNames(PanelEventLogType) {
    using enum PanelEventLogType;
    return std::to_array<Engine::EnumName<PanelEventLogType>>(
        {{"None", None}, {"Single", Single}, {"LifeCircleSingle", LifeCircleSingle}, {"Repeat", Repeat}, {"Mix", Mix}});
}

// Hears of panels that open and close, by their short names.
class IPanelEventLogger {
public:
    virtual ~IPanelEventLogger() = default;

    virtual void LogPanelOpen(const std::string& name, PanelEventLogType eventType) = 0;
    virtual void LogPanelClose(const std::string& name, PanelEventLogType eventType) = 0;
};

}  // namespace Pellam
