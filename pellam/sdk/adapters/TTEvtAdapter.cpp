/*
 * Parses A/B values from one text into a static map, reads them back with the preferences as a
 * fallback, and turns labels and object maps into the text maps that the sender takes.
 */
#include "pellam/sdk/adapters/TTEvtAdapter.h"

#include "base/Text.h"
#include "engine/app/Prefs.h"
#include "pellam/kernel/EventPayloads.h"
#include "pellam/kernel/Log.h"

namespace Pellam {

void TTEventSender::abConfsCallback(const std::string& resultStr) {
    if (resultStr.empty() || s_HasFetchRevavIos) return;
    try {
        // Removes the pairs that a failed earlier text left behind.
        s_ABConfDic.clear();
        const std::vector<std::string> pieces = Base::Split(Base::Replace(resultStr, "\"", ""), '=');
        // The text "a"="1"="b"="2" splits into a, 1, b, 2 and gives a:1 and b:2. A last key
        // without a value is skipped.
        for (std::size_t i = 0; i + 1 < pieces.size(); i += 2) {
            const auto [entry, isNew] = s_ABConfDic.emplace(Base::Trim(pieces[i]), Base::Trim(pieces[i + 1]));
            // Ends in the catch below with the flag still false, so a later text gets its chance.
            if (!isNew) throw std::invalid_argument("The key '" + entry->first + "' is repeated");
        }
        if (!s_ABConfDic.empty()) Events::Send<ABConfFetchedEvent>();
        s_HasFetchRevavIos = true;
    } catch (const std::exception& error) {
        Log::e(std::string("abconfs exception:") + error.what());
    }
}

std::string TTEventSender::GetABTestConf(const std::string& keyName, const std::string& defaultVal) {
    // A value taken from the text wins over the stored preference, and that wins over the default.
    const auto found = s_ABConfDic.find(keyName);
    return found != s_ABConfDic.end() ? found->second
                                      : Engine::Prefs::GetString("RevavABConfig_" + keyName, defaultVal);
}

void TTEvtAdapter::CustomEvent(const std::string& eventID, const Arg& label) {
    const TextMap map{{"label", label.IsNull() ? "null" : ParamText(label)}};
    CustomEventDic(eventID, &map);
}

void TTEvtAdapter::CustomEventDic(const std::string& eventID, const TextMap* map) {
    TTEventSender::TTEventSendV3(eventID, map);
}

void TTEvtAdapter::CustomEventDic(const std::string& eventID, const ObjectMap* map) {
    // A null object map drops the event.
    if (!map) return;
    const TextMap texts = ToTextMap(map);
    CustomEventDic(eventID, &texts);
}

}  // namespace Pellam
