#pragma once

// Kept in reserve: part of the framework's guide engine, which nothing in the game starts. The tutorial that players
// meet is TestGuideMgr's.

#include <functional>
#include <map>
#include <string>

#include "pellam/kernel/Singleton.h"
#include "reserve/pellam/guide/GuideContracts.h"

namespace Pellam {

// Makes one kind of guide object by its exact name.
template <class Product>
class GuideFactory final : public TSingleton<GuideFactory<Product>> {
public:
    using Creator = std::function<std::shared_ptr<Product>()>;

    // A name that is taken keeps its first creator.
    void RegisterCreator(const std::string& name, Creator creator) {
        if (!m_CreatorMap.emplace(name, std::move(creator)).second) Log::w("Already Add Creator for :{0}", name);
    }

    // Null for an unknown name.
    std::shared_ptr<Product> Create(std::string_view name) const {
        const auto found = m_CreatorMap.find(name);
        return found == m_CreatorMap.end() ? nullptr : found->second();
    }

private:
    std::map<std::string, Creator, std::less<>> m_CreatorMap;
};

using GuideCommandFactory = GuideFactory<AbstractGuideCommand>;
using GuideTriggerFactory = GuideFactory<ITrigger>;
using RuntimeParamFactory = GuideFactory<IRuntimeParam>;

// Reads the cells of the guide tables, as docs/guide.md describes them. What is malformed is logged and left out.
namespace GuideConfigParamProcess {

// Splits at commas, and replaces each "#N" by that common parameter. Without common parameters they stay texts.
Args ProcessParam(std::string_view paramMsg, const Args& commonParams);

// Each call makes new objects, the common parameters too.
std::vector<std::shared_ptr<ITrigger>> LoadTriggers(std::string_view context, std::string_view common);
std::vector<std::shared_ptr<AbstractGuideCommand>> LoadCommands(std::string_view context, std::string_view common);

}  // namespace GuideConfigParamProcess
}  // namespace Pellam
