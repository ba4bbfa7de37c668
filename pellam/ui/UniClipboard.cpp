/*
 * Copies text to the phone's clipboard with a toast, or to the engine's with a log line. The
 * UniClipboard functions make a new board for each call, which works because the boards hold no
 * state.
 */
#include "pellam/ui/UniClipboard.h"

#include "base/Console.h"
#include "engine/app/App.h"
#include "pellam/ui/FloatMessage.h"
#include "platform/bridge/Phone.h"

namespace Pellam {

void AndroidClipBoard::SetText(std::string_view str, std::string_view msg) {
    FloatMessage::S()->ShowMsg(msg);
    Platform::Phone::SetClipboardText(str);
}

std::string AndroidClipBoard::GetText() const { return Platform::Phone::GetClipboardText(); }

void EditorClipBoard::SetText(std::string_view str) {
    Base::Console::Info("Copied: " + std::string(str));
    Engine::App::SetClipboardText(str);
}

std::string EditorClipBoard::GetText() const { return Engine::App::GetClipboardText(); }

}  // namespace Pellam
