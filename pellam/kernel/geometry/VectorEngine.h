#pragma once

#include <memory>
#include <span>
#include <vector>

namespace Pellam {

// A point in a space of any dimension, with its distance from the last target it was compared with.
class VectorData {
public:
    explicit VectorData(int dimension = 2) : m_VectorRawData(dimension) {}
    virtual ~VectorData() = default;

    const std::vector<float>& vectorRawData() const { return m_VectorRawData; }
    int vectorDimension() const { return static_cast<int>(m_VectorRawData.size()); }
    // These throw std::out_of_range.
    float operator[](int index) const { return m_VectorRawData.at(index); }
    float& operator[](int index) { return m_VectorRawData.at(index); }

    float vectorScore() const { return m_VectorScore; }
    void SetVectorScore(float value) { m_VectorScore = AdjustValue(value); }

    // Lets a subclass favour or hold back this point.
    virtual float AdjustValue(float value) const { return value; }

private:
    std::vector<float> m_VectorRawData;
    float m_VectorScore = 0;
};

// Finds which of its points lie nearest to a target, with a weight on each axis.
class VectorEngine {
public:
    // Without weights, every axis counts once.
    explicit VectorEngine(int dimension, std::vector<float> weight = {});

    void SetDiamensionWeight(std::vector<float> weight) { m_DiamensionWeight = std::move(weight); }
    void AddSourceData(std::shared_ptr<VectorData> data) { m_SourceDataList.push_back(std::move(data)); }
    void AddSourceData(std::span<const std::shared_ptr<VectorData>> data);

    // Scores every point and puts the nearest first.
    void SortData(const VectorData& target);
    // The nearest; null when there are no points.
    std::shared_ptr<VectorData> Query(const VectorData& target);
    // Null outside the list.
    std::shared_ptr<VectorData> GetData(int index) const;

    // The weighted square of the distance, over the target's axes.
    float SqrMagnitude(const VectorData& target, const VectorData& source) const;
    // The same with a term for the ratio of target to source, leaving out the axes where that is below 0.8.
    float SqrMagnitude2(const VectorData& target, const VectorData& source) const;
    // A score for one such ratio, which peaks at 1.2.
    static float CalculateSingleAxis(float target, float source);
    // By score: 1, 0 or -1.
    static int VectorDataComparer(const VectorData& a, const VectorData& b);

private:
    float WeightedSquare(const VectorData& target, const VectorData& source, int axis) const;

    std::vector<std::shared_ptr<VectorData>> m_SourceDataList;
    std::vector<float> m_DiamensionWeight;
};

}  // namespace Pellam
