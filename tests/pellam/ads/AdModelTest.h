#pragma once

#include "pellam/ads/AdsMgr.h"
#include "pellam/sdk/SDKConfig.h"
#include "pellam/tables/AdTables.h"
#include "platform/ads/DesktopAdExchange.h"
#include "reserve/pellam/ads/AdModel.h"
#include "reserve/pellam/ads/model/AdInterface.h"
#include "tests/support/SdkTest.h"

namespace Pellam {

// The generic model over an exchange that answers only when the test says so. A unit's id is its row's.
class AdModelTest : public Testing::SdkTest {
protected:
    using Signal = Platform::ExchangeSignal;

    AdModelTest() {
        m_Exchange.SetManual(true);
        StartAnalytics();
    }

    // Units are "id,type,interface,price", and placements "id,first,second,enabled,rewardWhenOff,interval,group,wait".
    void SetUpModel(Texts units, Texts placements = {}) {
        for (std::string& unit : units) unit += ",Orvik," + unit.substr(0, unit.find(','));
        units.insert(units.begin(), "Id,AdType,AdInterface,Ecpm,AdPlatform,UnitIDAndroid");
        placements.insert(
            placements.begin(),
            "Id,AdInterface0,AdInterface1,IsEnable,RewardWhenDisable,TimeInterval,TimeIntervalGroup,MaxWaitTime");
        TDAdConfigTable::Parse(Table(units));
        TDAdPlacementTable::Parse(Table(placements));
        AdModel::S()->SetUpAdModel(*SDKConfig::S());
    }

    Platform::DesktopAdExchange::Unit& Unit(const std::string& id) { return m_Exchange.GetUnit(id); }

    // The events come within one frame, and have taken effect afterwards.
    void Raise(const std::string& id, std::initializer_list<Signal> signals, const std::string& error = "No fill") {
        for (const Signal signal : signals) m_Exchange.Raise(Unit(id), signal, error);
        Step(3);
    }

    static AdHandler& Handler(const std::string& interfaceName, std::size_t rank = 0) {
        return *AdModel::S()->GetAdInterface(interfaceName)->GetHandlerList().at(rank);
    }

    Platform::DesktopAdExchange& m_Exchange = Platform::AdExchange::Install<Platform::DesktopAdExchange>();
};

}  // namespace Pellam
