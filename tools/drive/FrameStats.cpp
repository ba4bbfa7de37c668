/*
 * Turns the durations and draw counts of a run of frames into percentiles and one line of JSON.
 * Each duration goes through FrameTimes::Add, which keeps the first 65536 as they are and then
 * moves over to counting in bins. Whether m_Bins is empty tells the two states apart, for adding
 * as well as for reading, and nothing goes back from bins to exact times. FrameStats keeps one
 * such record for updates and one for draws.
 */
#include "tools/drive/FrameStats.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/app/App.h"
#include "engine/scene/Scene.h"

namespace Drive {
namespace {

// Bin 0 holds the times below kLeast; bin i above it those from kLeast * kRatio^(i - 1) up to the next.
constexpr double kLeast = 1e-3;
constexpr double kMost = 1e6;
constexpr double kRatio = 1.001;
const double kLogRatio = std::log(kRatio);
// log(1e9) / log(1.001) is about 20733.6, so this gives 20734 bins above bin 0, and 20735 in all.
const std::size_t kBinCount = static_cast<std::size_t>(std::ceil(std::log(kMost / kLeast) / kLogRatio)) + 1;

// For 1 ms the logarithms give 6911.2, so it falls in bin 6912, whose middle is about 1.0003 ms.
std::size_t BinOf(double milliseconds) {
    // Written as a negation so that NaN, which fails every comparison, also lands in bin 0.
    if (!(milliseconds >= kLeast)) return 0;
    const double place = std::floor(std::log(milliseconds / kLeast) / kLogRatio) + 1;
    // Times past kMost share the last bin.
    return std::min(static_cast<std::size_t>(place), kBinCount - 1);
}

double MiddleOf(std::size_t bin) { return bin == 0 ? 0 : kLeast * std::pow(kRatio, static_cast<double>(bin) - 0.5); }

}  // namespace

void FrameTimes::Add(double milliseconds) {
    ++m_Count;
    if (m_Bins.empty() && m_Exact.size() < kExactCount) return m_Exact.push_back(milliseconds);
    if (m_Bins.empty()) {
        // The 65537th time gets here. The kept times have to be counted first, or the percentiles
        // would lose them.
        m_Bins.assign(kBinCount, 0);
        for (const double kept : m_Exact) Count(kept);
        m_Exact = {};
    }
    Count(milliseconds);
}

void FrameTimes::Count(double milliseconds) { ++m_Bins[BinOf(milliseconds)]; }

double FrameTimes::GetPercentile(double share) const {
    if (m_Count == 0) return 0;
    // A rank counted from 0, with no interpolation: the 0.99 share of 100 times gives 98.01, so
    // rank 98.
    const auto place = static_cast<std::size_t>(std::lround(share * static_cast<double>(m_Count - 1)));
    if (m_Bins.empty()) {
        // A copy, because nth_element reorders what it works on and m_Exact must stay as it is
        // here.
        std::vector<double> values = m_Exact;
        const auto found = values.begin() + static_cast<std::ptrdiff_t>(place);
        std::ranges::nth_element(values, found);
        return *found;
    }
    std::size_t before = 0;
    for (std::size_t bin = 0; bin < m_Bins.size(); ++bin) {
        before += m_Bins[bin];
        // The rank counts from 0, hence the strict comparison: with 3 times in the first filled
        // bin, rank 3 belongs to the next one.
        if (before > place) return MiddleOf(bin);
    }
    return MiddleOf(m_Bins.size() - 1);
}

void FrameStats::AddDraw(double milliseconds, Engine::DrawStats drawn) {
    m_Draws.Add(milliseconds);
    // The two maxima are taken apart, so they may come from different frames.
    m_MostDrawn.calls = std::max(m_MostDrawn.calls, drawn.calls);
    m_MostDrawn.triangles = std::max(m_MostDrawn.triangles, drawn.triangles);
}

std::string FrameStats::ToJson() const {
    // The doubled braces are fmt's way to write a single one. "frames" counts the updates, not the
    // draws.
    return fmt::format(R"({{"frames":{},"update_ms_p50":{:.3f},"update_ms_p99":{:.3f},"draw_ms_p50":{:.3f},)"
                       R"("draw_ms_p99":{:.3f},"draw_calls_max":{},"triangles_max":{},"objects":{},"rss_mb":{:.1f}}})",
                       m_Updates.GetCount(), GetUpdateMilliseconds(0.5), GetUpdateMilliseconds(0.99),
                       GetDrawMilliseconds(0.5), GetDrawMilliseconds(0.99), m_MostDrawn.calls, m_MostDrawn.triangles,
                       Engine::Scenes::CountObjects(),
                       static_cast<double>(Engine::App::GetResidentBytes()) / (1 << 20));
}

}  // namespace Drive
