#pragma once

#include <map>

#include "base/Args.h"
#include "pellam/kernel/EnumKey.h"
#include "tests/support/PlayTest.h"

namespace Testing {

// A PlayTest with the framework's resources and the SDK layer's panels, but no game. It reads back what the
// analytics stand-ins were sent.
class SdkTest : public PlayTest {
protected:
    using Texts = std::vector<std::string>;

    SdkTest() : SdkTest(DefaultOptions()) {}
    explicit SdkTest(const Engine::ApplicationOptions& options);

    // The analytics hub alone, with its adapters; or the whole layer, as the game starts it.
    void StartAnalytics();
    void StartSdk();

    // Of each such event, the parameters as JSON.
    static Texts Sent(std::string_view service, std::string_view event);
    // Of each such event that went through the hub, the label; empty text for none.
    static Texts Labels(std::string_view event);
    // The names of the hub's events that start with the prefix, in order.
    static Texts Events(std::string_view prefix);

    // The arguments of every such event on the bus since the first call for it.
    const std::vector<Base::Args>& Heard(Pellam::EnumKey id);
    // The texts that are on the screen.
    static Texts ShownTexts();
    // A table's text from the line of its column names and those of its rows, with commas between the cells.
    static std::string Table(const Texts& lines);

private:
    std::map<int, std::vector<Base::Args>> m_Heard;
    Base::Tracked m_Listener;
};

}  // namespace Testing
