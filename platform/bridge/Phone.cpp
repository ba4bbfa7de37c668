/*
 * Each function here goes through the class bridge to a system service, so the same code serves
 * the phone and the desktop. The shared pattern is to start from the activity, follow object
 * references to the service, and convert the final ForeignValue with ValueAs. Nothing is cached
 * between calls.
 */
#include "platform/bridge/Phone.h"

#include "platform/bridge/ClassBridge.h"

namespace Platform::Phone {
namespace {

constexpr std::string_view kClipboardClass = "com.torvane.Clipboard";

ForeignRef CallForObject(const ForeignRef& object, std::string_view method, const ForeignArgs& args = {}) {
    return ValueAs<ForeignRef>(ClassBridge::Get().Call(object, method, args));
}

// Looks the service up afresh each time, then forwards the arguments, so the overloads below
// differ only in the argument list they pass.
void CallVibrator(std::string_view method, const ForeignArgs& args) {
    ClassBridge& bridge = ClassBridge::Get();
    bridge.Call(CallForObject(bridge.GetActivity(), "getSystemService", {"vibrator"}), method, args);
}

}  // namespace

std::string GetSecureSetting(std::string_view name) {
    ClassBridge& bridge = ClassBridge::Get();
    const ForeignRef resolver = CallForObject(bridge.GetActivity(), "getContentResolver");
    return ValueAs<std::string>(
        bridge.CallStatic("android.provider.Settings$Secure", "getString", {resolver, std::string(name)}));
}

int GetDensityDpi() {
    ClassBridge& bridge = ClassBridge::Get();
    // Two hops, from activity to resources to metrics; densityDpi is a field of the metrics
    // object, hence GetField rather than Call.
    const ForeignRef metrics = CallForObject(CallForObject(bridge.GetActivity(), "getResources"), "getDisplayMetrics");
    return ValueAs<int>(bridge.GetField(metrics, "densityDpi"));
}

void SetClipboardText(std::string_view text) {
    ClassBridge::Get().CallStatic(kClipboardClass, "setText", {std::string(text)});
}

std::string GetClipboardText() {
    return ValueAs<std::string>(ClassBridge::Get().CallStatic(kClipboardClass, "getText", {}));
}

void Vibrate() { CallVibrator("vibrate", {}); }

void Vibrate(std::int64_t milliseconds) { CallVibrator("vibrate", {milliseconds}); }

void Vibrate(const std::vector<std::int64_t>& pattern, int repeat) { CallVibrator("vibrate", {pattern, repeat}); }

void CancelVibration() { CallVibrator("cancel", {}); }

}  // namespace Platform::Phone
