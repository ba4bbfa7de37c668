#pragma once

#include <string_view>

#include "pellam/kernel/Singleton.h"

namespace Pellam {

// Shows toasts: short texts that drift up and fade without taking input. The text is shown as it is given.
class FloatMessage final : public TSingleton<FloatMessage> {
public:
    void ShowMsg(std::string_view msg);
    // The same on EngineUI::LightMessagePanel.
    void ShowLightMsg(std::string_view msg);
};

}  // namespace Pellam
