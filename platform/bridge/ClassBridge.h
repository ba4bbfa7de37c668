#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/Service.h"

namespace Platform {

// An object on the phone's side. What it holds is the business of the bridge that made it.
struct ForeignObject {
    virtual ~ForeignObject() = default;
};
using ForeignRef = std::shared_ptr<ForeignObject>;

// What crosses the bridge. The first alternative is "nothing": a null object, or the result of a void method.
using ForeignValue = std::variant<std::monostate, bool, int, std::int64_t, double, std::string,
                                  std::vector<std::uint8_t>, std::vector<std::int64_t>, ForeignRef>;
using ForeignArgs = std::vector<ForeignValue>;

// The value as a T, or T's empty value when it is something else.
template <class T>
T ValueAs(const ForeignValue& value) {
    const T* held = std::get_if<T>(&value);
    return held ? *held : T{};
}

// A class or method is missing, or the call raised an exception on the other side.
class BridgeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reaches the phone's own classes by name. Calls are synchronous, on the main thread, and throw BridgeError.
class ClassBridge : public Service<ClassBridge> {
public:
    using ProxyHandler = std::function<void(std::string_view method, const ForeignArgs& args)>;

    static std::unique_ptr<ClassBridge> CreateStandIn();

    // The activity in which the game runs.
    virtual ForeignRef GetActivity() = 0;
    virtual bool HasClass(std::string_view className) = 0;
    virtual ForeignRef Create(std::string_view className, const ForeignArgs& args) = 0;
    // An object that implements the named interface. Its calls arrive on the main thread.
    virtual ForeignRef CreateProxy(std::string_view interfaceName, ProxyHandler handler) = 0;
    virtual ForeignValue Call(const ForeignRef& object, std::string_view method, const ForeignArgs& args) = 0;
    virtual ForeignValue CallStatic(std::string_view className, std::string_view method, const ForeignArgs& args) = 0;
    virtual ForeignValue GetField(const ForeignRef& object, std::string_view field) = 0;
    virtual ForeignValue GetStaticField(std::string_view className, std::string_view field) = 0;
};

// The app's own activity class, in the package that the application's identifier names.
std::string GetAppActivityClass();

}  // namespace Platform
