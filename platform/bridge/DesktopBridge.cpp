/*
 * Plays the phone's classes from a table that leads from a class name and a member name to a
 * function. The constructor fills the table; after that every call, field read and construction is
 * packed into an Invocation and passed to Invoke, which runs the member or throws BridgeError when
 * the table lacks it. Analytics members end in the journal and sharing members in the console. To
 * support another class or method, define it here first.
 */
#include "platform/bridge/DesktopBridge.h"

#include <fmt/format.h>

#include <random>

#include "base/Console.h"
#include "engine/app/App.h"
#include "engine/app/Prefs.h"
#include "platform/MainQueue.h"
#include "platform/analytics/Journal.h"

namespace Platform {
namespace {

// The name that the Java virtual machine gives to constructors. No Java method can be called this,
// so it can't clash with another member.
constexpr const char* kConstructor = "<init>";

// One type serves all classes; className decides which members an object answers to. The entries
// are a list, so they keep their order, and a name that is put twice appears twice.
struct Object final : ForeignObject {
    std::string className;
    EventParams entries;  // of maps, JSON objects and intents
    ClassBridge::ProxyHandler handler;
};

ForeignRef MakeObject(std::string_view className) {
    auto object = std::make_shared<Object>();
    object->className = className;
    return object;
}

// Throws for a null object and also for a value that isn't an object, since ValueAs turns that
// into a null reference. The result is only borrowed: the caller's value must keep the object
// alive.
Object& Unwrap(const ForeignValue& value) {
    auto* object = dynamic_cast<Object*>(ValueAs<ForeignRef>(value).get());
    if (!object) throw BridgeError("An object is null");
    return *object;
}

// Anything but a string reads as empty text, so a wrong type isn't reported.
std::string TextOf(const ForeignValue& value) { return ValueAs<std::string>(value); }

// Only bool, int and double keep their type. The rest goes through TextOf, so the int 7 stays 7
// while a 64-bit 7 becomes empty text.
EventValue ToEventValue(const ForeignValue& value) {
    if (const auto* flag = std::get_if<bool>(&value)) return *flag;
    if (const auto* number = std::get_if<int>(&value)) return *number;
    if (const auto* number = std::get_if<double>(&value)) return *number;
    return TextOf(value);
}

// The entries of the map at that position; none when it is null or wasn't passed.
EventParams EntriesAt(const ForeignArgs& args, std::size_t index) {
    return index < args.size() && ValueAs<ForeignRef>(args[index]) ? Unwrap(args[index]).entries : EventParams{};
}

// The arguments that aren't objects, numbered from 0.
EventParams ListPlain(const ForeignArgs& args) {
    EventParams list;
    for (const ForeignValue& value : args) {
        // The number is the count of arguments kept so far, not the position in the call: an
        // object, "a" and 5 give "0":"a" and "1":5.
        if (!std::holds_alternative<ForeignRef>(value))
            list.emplace_back(std::to_string(list.size()), ToEventValue(value));
    }
    return list;
}

// The id is made on the first call and kept in the preferences, so later runs return the same one.
// It has 16 hexadecimal digits. With a fixed seed, clearing the preferences brings back the same
// id; without one, a random seed is drawn.
std::string GetDeviceId() {
    constexpr std::string_view kKey = "desktop_device_id";
    if (Engine::Prefs::GetString(kKey).empty()) {
        std::mt19937_64 generator(Engine::App::GetFixedSeed().value_or(std::random_device{}()));
        Engine::Prefs::SetString(kKey, fmt::format("{:016x}", generator()));
    }
    return Engine::Prefs::GetString(kKey);
}

// Members that several classes share.
constexpr auto kNothing = [](const auto&) { return ForeignValue(); };
// Returning the object lets calls be chained. In a static call there is no object, and the result
// is a null reference.
constexpr auto kSelf = [](const auto& call) { return ForeignValue(call.self); };
// Needs a name and a value as the first two arguments, and returns the object so that puts can be
// chained.
constexpr auto kPut = [](const auto& call) {
    Unwrap(call.self).entries.emplace_back(TextOf(call.args.at(0)), ToEventValue(call.args.at(1)));
    return ForeignValue(call.self);
};

// The value is captured once, so an object given here is a single instance shared by all calls.
auto Gives(ForeignValue value) {
    return [value](const auto&) { return value; };
}

// The method's name becomes the journal's event, and object arguments are left out of the record.
// The service name is held as a bare pointer, so it must last as long as the table, as a string
// literal does.
auto WritesTo(const char* service) {
    return [service](const auto& call) {
        Journal::Write(service, call.method, ListPlain(call.args));
        return ForeignValue(call.self);
    };
}

}  // namespace

std::unique_ptr<ClassBridge> ClassBridge::CreateStandIn() { return std::make_unique<DesktopBridge>(); }

// The activity object answers to the class "Activity", whereas static calls on the app's own
// activity go to the class that GetAppActivityClass names. A member must be defined under the one
// by which it is called.
DesktopBridge::DesktopBridge() : m_Activity(MakeObject("Activity")) {
    DefineSystem();
    DefineApp();
    DefineSharing();
    DefineAnalytics();
}

ForeignRef DesktopBridge::Create(std::string_view className, const ForeignArgs& args) {
    const ForeignRef object = MakeObject(className);
    // A class without a defined constructor can't be created, as Invoke throws. The constructor's
    // own result is ignored.
    Invoke(className, {object, kConstructor, args});
    return object;
}

ForeignRef DesktopBridge::CreateProxy(std::string_view interfaceName, ProxyHandler handler) {
    // The interface needs no entry in the table: a member that receives the proxy takes out its
    // handler and calls that directly.
    const ForeignRef proxy = MakeObject(interfaceName);
    Unwrap(proxy).handler = std::move(handler);
    return proxy;
}

ForeignValue DesktopBridge::Call(const ForeignRef& object, std::string_view method, const ForeignArgs& args) {
    // The object's own class name picks the table entry, so a null object throws before any
    // lookup.
    return Invoke(Unwrap(object).className, {object, std::string(method), args});
}

ForeignValue DesktopBridge::CallStatic(std::string_view className, std::string_view method, const ForeignArgs& args) {
    return Invoke(className, {nullptr, std::string(method), args});
}

ForeignValue DesktopBridge::GetField(const ForeignRef& object, std::string_view field) {
    // Fields share the table with methods, so reading one runs its member without arguments:
    // "densityDpi" gives 0. A field and a method of the same name can't be told apart.
    return Call(object, field, {});
}

ForeignValue DesktopBridge::GetStaticField(std::string_view className, std::string_view field) {
    return CallStatic(className, field, {});
}

void DesktopBridge::Define(const std::string& className, std::initializer_list<const char*> names,
                           const Member& member) {
    // Each name gets its own copy of the member, and a later definition of the same name replaces
    // the earlier one.
    for (const char* name : names) m_Classes[className][name] = member;
}

// Names must match exactly, without overloads or inheritance, so one member has to cope with every
// argument list used with its name.
ForeignValue DesktopBridge::Invoke(std::string_view className, const Invocation& invocation) {
    const auto found = m_Classes.find(className);
    if (found == m_Classes.end() || !found->second.contains(invocation.method)) {
        throw BridgeError(fmt::format("There is no {}.{}", className, invocation.method));
    }
    return found->second.at(invocation.method)(invocation);
}

void DesktopBridge::DefineSystem() {
    // The activity stands in for its own application, resources and metrics, so a chain of these
    // calls ends at an object that has densityDpi.
    Define("Activity", {"getApplication", "getContentResolver", "getResources", "getDisplayMetrics"}, kSelf);
    Define("Activity", {"densityDpi"}, Gives(0));
    // The argument isn't looked at: whichever service is asked for, the vibrator comes back.
    Define("Activity", {"getSystemService"}, Gives(MakeObject("Vibrator")));
    Define("Vibrator", {"vibrate", "cancel"}, kNothing);
    // The setting's name is the second argument. Any setting other than "android_id" reads as
    // empty text.
    Define("android.provider.Settings$Secure", {"getString"},
           [](const Invocation& call) { return TextOf(call.args.at(1)) == "android_id" ? GetDeviceId() : ""; });
    for (const char* map : {"java.util.HashMap", "org.json.JSONObject"}) {
        Define(map, {kConstructor}, kNothing);
        Define(map, {"put"}, kPut);
    }
}

void DesktopBridge::DefineApp() {
    Define("com.torvane.Clipboard", {"getText"}, [](const Invocation&) { return Engine::App::GetClipboardText(); });
    Define("com.torvane.Clipboard", {"setText"}, [](const Invocation& call) {
        Engine::App::SetClipboardText(TextOf(call.args.at(0)));
        return ForeignValue();
    });

    const std::string activity = GetAppActivityClass();
    Define(activity, {"ApplovinMaxAdsLog"}, Gives(false));
    Define(activity, {"AfInitSuccess"}, Gives(true));
    // Gives the same stored id as the "android_id" setting above.
    Define(activity, {"GetOpenUdid"}, [](const Invocation&) { return GetDeviceId(); });
    // The desktop talks to no account server, so bodies pass through as they are.
    Define(activity, {"HttpEncrypt", "HttpDecrypt"}, [](const Invocation& call) { return call.args.at(1); });
    Define(activity, {"HttpCompress"}, [](const Invocation& call) {
        // The text's bytes are returned uncompressed: "ab" becomes 97 and 98.
        const std::string text = TextOf(call.args.at(1));
        return std::vector<std::uint8_t>(text.begin(), text.end());
    });

    Define("com.dobrikutils.installreferer.IntallRefererHelper", {"initInstallReferer"}, [](const Invocation& call) {
        // The second argument must be a proxy. Its handler is copied into the queued call, so it
        // survives the proxy, and it runs from the main thread's queue as the bridge promises for
        // interface calls.
        RunOnMainThread([handler = Unwrap(call.args.at(1)).handler] { handler("onReceiveRefererResult", {true}); });
        return ForeignValue();
    });
}

void DesktopBridge::DefineSharing() {
    const std::string intent = "android.content.Intent";
    // Each constant has its own name as its value, so putExtra files the shared text under
    // "EXTRA_TEXT".
    Define(intent, {"ACTION_SEND", "EXTRA_SUBJECT", "EXTRA_TEXT"}, [](const Invocation& call) { return call.method; });
    Define(intent, {kConstructor, "setAction", "setType"}, kSelf);
    Define(intent, {"putExtra"}, kPut);
    // The chooser is the intent itself, so startActivity still finds the entries that were put
    // into it.
    Define(intent, {"createChooser"}, [](const Invocation& call) { return call.args.at(0); });

    // Prints the values without their names: "Hi" and "Look" give "A phone would share [Hi]
    // [Look]". The details must all be text, because std::get throws for any other type.
    const auto report = [](const std::string& what, const EventParams& details) {
        std::string line = "A phone would " + what;
        for (const auto& [name, value] : details) line += " [" + std::get<std::string>(value) + "]";
        Base::Console::Info(line);
        return ForeignValue();
    };
    // The members outlive this function, so they capture `report` by copy.
    Define("Activity", {"startActivity"},
           [=](const Invocation& call) { return report("share", EntriesAt(call.args, 0)); });
    Define("com.dobrik.share.AndroidShare", {"shareText", "sharePicture"},
           [=](const Invocation& call) { return report("share", ListPlain(call.args)); });
    Define("com.dobrik.share.MarketHelper", {"openMarket"},
           [=](const Invocation& call) { return report("open the store at", ListPlain(call.args)); });
}

void DesktopBridge::DefineAnalytics() {
    // The configuration's constructor takes the app's key, which must stay out of the journal.
    const std::string config = "com.bytedance.applog.InitConfig";
    Define(config, {kConstructor}, [](const Invocation& call) {
        Journal::Write("rangers", "configure", {{"channel", TextOf(call.args.at(1))}});
        return ForeignValue();
    });
    Define(config, {"setUriConfig", "setPicker", "setAbEnable", "setEnablePlay", "setAutoStart"}, WritesTo("rangers"));
    Define("com.bytedance.applog.picker.Picker", {kConstructor}, kNothing);
    const std::string log = "com.bytedance.applog.AppLog";
    Define(log, {"init", "setUserUniqueID"}, WritesTo("rangers"));
    // Hands back the second argument, whatever the first one asks for.
    Define(log, {"getAbConfig"}, [](const Invocation& call) { return call.args.at(1); });
    Define(log, {"getAbSdkVersion"}, Gives(""));
    // The event's own name, not "onEventV3", goes into the journal. A null or omitted map gives a
    // record without parameters.
    Define(log, {"onEventV3"}, [](const Invocation& call) {
        Journal::Write("rangers", TextOf(call.args.at(0)), EntriesAt(call.args, 1));
        return ForeignValue();
    });

    const std::string embed = "haldor.embed.Kestrum";
    // Hands out one shared object, which calls need because Call refuses a null one.
    Define(embed, {"getInstance"}, Gives(MakeObject(embed)));
    Define(embed,
           {"enableDebugMode", "enableAppsFlyer", "enableUmeng", "enableFacebook", "enableFireBase", "init",
            "setWhitelist", "setBlacklist", "setUserProperty", "setUserAppId", "reportSignUpSuccess",
            "reportSignUpFailed", "reportLogInSuccess", "reportLogInFailed", "reportLogOutSuccess",
            "reportLogOutFailed", "reportUserADReward", "setEventProperty", "removeEventProperty"},
           WritesTo("embed"));
    // The name is the second argument and the map the third; the first isn't recorded.
    Define(embed, {"reportCustomEvent"}, [](const Invocation& call) {
        Journal::Write("embed", TextOf(call.args.at(1)), EntriesAt(call.args, 2));
        return ForeignValue();
    });
}

}  // namespace Platform
