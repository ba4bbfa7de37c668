#pragma once

namespace Pellam {

void RegisterAds();

}  // namespace Pellam
