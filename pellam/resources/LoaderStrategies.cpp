/*
 * Queues the contents of a loaded bundle with the loader that opened it.
 */
#include "pellam/resources/LoaderStrategies.h"

#include <ranges>

#include "engine/assets/Bundle.h"
#include "pellam/resources/kinds/AssetBundleRes.h"

namespace Pellam {

void UILoaderStrategy::QueueContent(IResLoader& loader, const AssetBundleRes& res) {
    if (!res.assetBundle()) return;
    const std::vector<std::string> names = res.assetBundle()->GetAssetNames();
    // Each name goes ahead of those waiting, so adding c, b, a makes the loader take them as a, b,
    // c.
    for (const std::string& name : names | std::views::reverse) loader.Add2Load(name, {}, false);
}

}  // namespace Pellam
