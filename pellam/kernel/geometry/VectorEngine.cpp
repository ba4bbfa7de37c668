#include "pellam/kernel/geometry/VectorEngine.h"

#include <algorithm>

namespace Pellam {
namespace {

constexpr float kLeastRatio = 0.8f;
constexpr float kPeakRatio = 1.2f;

// What both ratio scores are between those two.
float RisingScore(float ratio) { return ratio < 1 ? ratio * 100 : (ratio - 1) * 1000 + 100; }

}  // namespace

VectorEngine::VectorEngine(int dimension, std::vector<float> weight) : m_DiamensionWeight(std::move(weight)) {
    if (m_DiamensionWeight.empty()) m_DiamensionWeight.assign(dimension, 1);
}

void VectorEngine::AddSourceData(std::span<const std::shared_ptr<VectorData>> data) {
    m_SourceDataList.insert(m_SourceDataList.end(), data.begin(), data.end());
}

void VectorEngine::SortData(const VectorData& target) {
    for (const auto& source : m_SourceDataList) source->SetVectorScore(SqrMagnitude(target, *source));
    std::ranges::stable_sort(m_SourceDataList,
                             [](const auto& a, const auto& b) { return VectorDataComparer(*a, *b) < 0; });
}

std::shared_ptr<VectorData> VectorEngine::Query(const VectorData& target) {
    SortData(target);
    return GetData(0);
}

std::shared_ptr<VectorData> VectorEngine::GetData(int index) const {
    return index >= 0 && index < std::ssize(m_SourceDataList) ? m_SourceDataList[index] : nullptr;
}

float VectorEngine::WeightedSquare(const VectorData& target, const VectorData& source, int axis) const {
    const float difference = target[axis] - source[axis];
    return difference * difference * m_DiamensionWeight.at(axis);
}

float VectorEngine::SqrMagnitude(const VectorData& target, const VectorData& source) const {
    float sum = 0;
    for (int axis = 0; axis < target.vectorDimension(); ++axis) sum += WeightedSquare(target, source, axis);
    return sum;
}

float VectorEngine::SqrMagnitude2(const VectorData& target, const VectorData& source) const {
    float sum = 0;
    for (int axis = 0; axis < target.vectorDimension(); ++axis) {
        const float ratio = target[axis] / source[axis];
        if (ratio < kLeastRatio) continue;
        const float term = ratio < kPeakRatio ? RisingScore(ratio) : (ratio - 1.5f) * -50 + 200;
        sum += term + WeightedSquare(target, source, axis);
    }
    return sum;
}

float VectorEngine::CalculateSingleAxis(float target, float source) {
    const float ratio = target / source;
    if (ratio < kLeastRatio) return 0;
    if (ratio < kPeakRatio) return RisingScore(ratio);
    return ratio < 2 ? (ratio - kPeakRatio) * -1000 + 300 : 100;
}

int VectorEngine::VectorDataComparer(const VectorData& a, const VectorData& b) {
    return (a.vectorScore() > b.vectorScore()) - (a.vectorScore() < b.vectorScore());
}

}  // namespace Pellam
