#pragma once

#include "engine/scene/Fields.h"
#include "engine/tween/Tween.h"
#include "pellam/Common.h"

namespace Engine {
class ScrollArea;
}

namespace Pellam {

// The axis along which a list scrolls.
enum class Layout { Vertical, Horizontal };

constexpr auto EnumNames(Layout) {
    return std::to_array<Engine::EnumName<Layout>>(
        {{"Vertical", Layout::Vertical}, {"Horizontal", Layout::Horizontal}});
}

// Glides a scroll area to the nearest of a number of evenly spaced stops. With fewer than two it does nothing.
class CellSnapper {
public:
    void SetUp(Handle<Engine::ScrollArea> area, Layout layout, int count);

    // One cell as a share of the scroll range; 0 with fewer than two.
    float cellShare() const { return m_Count > 1 ? 1.f / static_cast<float>(m_Count - 1) : 0; }

    void MoveTo(float share);
    // From where the area stands now.
    void MoveBy(float share);
    void Stop() { m_AdjustTween.Kill(); }

private:
    Handle<Engine::ScrollArea> m_Area;
    Layout m_Layout = Layout::Vertical;
    int m_Count = 0;
    Engine::Tween m_AdjustTween;
};

}  // namespace Pellam
