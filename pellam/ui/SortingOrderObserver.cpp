/*
 * Sets a renderer's sorting order to that of a chosen canvas plus an offset.
 */
#include "pellam/ui/SortingOrderObserver.h"

#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"

namespace Pellam {

void SortingOrderObserver::Describe(Engine::Fields<SortingOrderObserver>& fields) {
    fields.Optional("m_TargetCanvas", &SortingOrderObserver::m_TargetCanvas);
    fields.Optional("m_OrderOffset", &SortingOrderObserver::m_OrderOffset);
    fields.Optional("m_Renderer", &SortingOrderObserver::m_Renderer);
}

void SortingOrderObserver::OnSortingOrderUpdate() {
    // A canvas at 120 with an offset of -1 puts the renderer at 119. If either handle is null,
    // nothing changes.
    if (m_TargetCanvas && m_Renderer) m_Renderer->SetSortingOrder(m_TargetCanvas->GetSortingOrder() + m_OrderOffset);
}

}  // namespace Pellam
