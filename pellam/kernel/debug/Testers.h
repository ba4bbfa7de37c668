#pragma once

#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "pellam/Common.h"
#include "pellam/kernel/geometry/VectorEngine.h"

// Components to drop into a scene for trying a helper by hand.
namespace Pellam {

class VectorDataTester final : public VectorData {
public:
    VectorDataTester(std::string name, Vector3 place);

    std::string name;
};

// Logs which three of fifteen points lie nearest to m_TargetValue, as it is created with m_Debug set.
class VectorEngineTester final : public Engine::Component {
public:
    static void Describe(Engine::Fields<VectorEngineTester>& fields);

protected:
    void OnCreate() override;

private:
    void LogNearest();

    bool m_Debug = false;
    Vector3 m_TargetValue{};
    VectorEngine m_Engine{3};
};

// Marks the object that a compression trial is run on. It has no behaviour.
class TestCompression final : public Engine::Component {};

}  // namespace Pellam
