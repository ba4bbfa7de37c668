#pragma once

#include <map>

#include "platform/bridge/ClassBridge.h"

namespace Platform {

// The class bridge on a machine that has none of the phone's classes. It plays those that the framework calls: the
// clipboard is real, the ids are random and kept, the analytics libraries write to the journal, sharing is logged
// and the vibrator does nothing. Any other class or method raises BridgeError, as on a phone.
class DesktopBridge : public ClassBridge {
public:
    DesktopBridge();

    ForeignRef GetActivity() override { return m_Activity; }
    bool HasClass(std::string_view className) override { return m_Classes.contains(className); }
    ForeignRef Create(std::string_view className, const ForeignArgs& args) override;
    ForeignRef CreateProxy(std::string_view interfaceName, ProxyHandler handler) override;
    ForeignValue Call(const ForeignRef& object, std::string_view method, const ForeignArgs& args) override;
    ForeignValue CallStatic(std::string_view className, std::string_view method, const ForeignArgs& args) override;
    ForeignValue GetField(const ForeignRef& object, std::string_view field) override;
    ForeignValue GetStaticField(std::string_view className, std::string_view field) override;

private:
    struct Invocation {
        ForeignRef self;  // null for a static call
        std::string method;
        const ForeignArgs& args;
    };
    // Fields are members too, read without arguments.
    using Member = std::function<ForeignValue(const Invocation&)>;

    void Define(const std::string& className, std::initializer_list<const char*> names, const Member& member);
    void DefineSystem();
    void DefineApp();
    void DefineSharing();
    void DefineAnalytics();
    ForeignValue Invoke(std::string_view className, const Invocation& invocation);

    std::map<std::string, std::map<std::string, Member>, std::less<>> m_Classes;
    ForeignRef m_Activity;
};

}  // namespace Platform
