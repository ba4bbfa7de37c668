/*
 * Fills a vector engine with named points on three lines through the origin, then, if asked, sorts
 * them against a target and logs the first three names.
 */
#include "pellam/kernel/debug/Testers.h"

#include "pellam/kernel/Log.h"

namespace Pellam {

VectorDataTester::VectorDataTester(std::string name, Vector3 place) : VectorData(3), name(std::move(name)) {
    for (int axis = 0; axis < vectorDimension(); ++axis) (*this)[axis] = place[axis];
}

void VectorEngineTester::Describe(Engine::Fields<VectorEngineTester>& fields) {
    fields.Optional("m_Debug", &VectorEngineTester::m_Debug);
    fields.Optional("m_TargetValue", &VectorEngineTester::m_TargetValue);
}

void VectorEngineTester::OnCreate() {
    constexpr int kPointsPerLine = 5;
    const std::pair<std::string_view, Vector3> lines[] = {
        {"X{0}", {1, 0, 0}}, {"Y{0}", {0, 1, 0}}, {"X{0}Y{0}", {1, 1, 0}}};
    // On each line k runs from 1 to 5, so the third one gives X2Y2 at (2, 2, 0) for k = 2.
    for (const auto& [name, step] : lines) {
        for (int k = 1; k <= kPointsPerLine; ++k) {
            m_Engine.AddSourceData(std::make_shared<VectorDataTester>(Format(name, k), step * static_cast<float>(k)));
        }
    }
    if (std::exchange(m_Debug, false)) LogNearest();
}

void VectorEngineTester::LogNearest() {
    constexpr int kShown = 3;
    m_Engine.SortData(VectorDataTester("Target", m_TargetValue));
    // The cast holds because OnCreate adds nothing but VectorDataTester objects.
    for (int i = 0; i < kShown; ++i)
        Log::i("Result:{0}", static_cast<const VectorDataTester&>(*m_Engine.GetData(i)).name);
}

}  // namespace Pellam
