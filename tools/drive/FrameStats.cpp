#include "tools/drive/FrameStats.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/app/App.h"
#include "engine/scene/Scene.h"

namespace Drive {

void FrameStats::AddDraw(double milliseconds, Engine::DrawStats drawn) {
    m_Draws.push_back(milliseconds);
    m_MostDrawn.calls = std::max(m_MostDrawn.calls, drawn.calls);
    m_MostDrawn.triangles = std::max(m_MostDrawn.triangles, drawn.triangles);
}

double FrameStats::Percentile(std::vector<double> values, double share) {
    if (values.empty()) return 0;
    const auto place = values.begin() + std::lround(share * static_cast<double>(values.size() - 1));
    std::ranges::nth_element(values, place);
    return *place;
}

std::string FrameStats::ToJson() const {
    return fmt::format(R"({{"frames":{},"update_ms_p50":{:.3f},"update_ms_p99":{:.3f},"draw_ms_p50":{:.3f},)"
                       R"("draw_ms_p99":{:.3f},"draw_calls_max":{},"triangles_max":{},"objects":{},"rss_mb":{:.1f}}})",
                       m_Updates.size(), GetUpdateMilliseconds(0.5), GetUpdateMilliseconds(0.99),
                       GetDrawMilliseconds(0.5), GetDrawMilliseconds(0.99), m_MostDrawn.calls, m_MostDrawn.triangles,
                       Engine::Scenes::CountObjects(),
                       static_cast<double>(Engine::App::GetResidentBytes()) / (1 << 20));
}

}  // namespace Drive
