#pragma once

#include "pellam/ads/AdDefine.h"

namespace Pellam {

// An ad that a network draws at a point of the screen, as a screen's mix view shows it. Only the generic
// multi-network model makes them, and the game doesn't link that, so in the game a view finds none and does nothing.
class MixAd {
public:
    // The position at which the grid puts the ad.
    static constexpr int kCustomPosition = -1;

    virtual ~MixAd() = default;

    // Whether a unit can show it at all; without one, only the placement's interval counts.
    virtual bool HasInterface() const = 0;
    // The position is a code of the model's, and the grid is in device units. Only with an interface.
    virtual void Place(int position, AdGrid grid) = 0;
    virtual void SyncPosition() = 0;
    virtual bool Show() = 0;
    virtual void Hide() = 0;

    // Whether the placement's interval since its last showing is over.
    virtual bool IsTimeShowable() const = 0;
    virtual void RecordShowTime() = 0;
};

}  // namespace Pellam
