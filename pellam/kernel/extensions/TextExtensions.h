#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "base/Console.h"
#include "base/Parse.h"
#include "pellam/kernel/EnumReflection.h"

// Values, and objects, from the text that names them.
namespace Pellam::CustomExtensions {

// Takes the character `item` off the front for as long as it is there.
std::string TrimHeadChar(std::string_view str, std::string_view item);

// Cuts to steps of 1 / floatnum, and from 1000 up counts in "k": (1234.5, 10) gives "1.2k".
std::string GetScienceValueString(float originValue, int floatnum);

// By a number, or by the exact name of a member that lies between First and Last. Throws std::invalid_argument.
template <class T, int First = 0, int Last = 63>
T GetStringEnum(std::string_view val) {
    if (const auto number = Base::ParseInt(val)) return static_cast<T>(*number);
    if (const auto member = EnumReflection<static_cast<T>(First), static_cast<T>(Last)>::Find(val)) return *member;
    throw std::invalid_argument("No enumerator is named " + std::string(val));
}

template <class T>
inline std::map<std::string, std::shared_ptr<T> (*)(), std::less<>> s_HandlerClasses;

// Lets CreateHandler<T> make a Class by that name, such as "Pellam.AndroidRateHandler".
template <class T, class Class>
void RegisterHandler(std::string className) {
    s_HandlerClasses<T>[std::move(className)] = []() -> std::shared_ptr<T> { return std::make_shared<Class>(); };
}

// Null for an empty name; also, with an error, for an unknown one or a constructor that throws.
template <class T>
std::shared_ptr<T> CreateHandler(std::string_view className) {
    std::shared_ptr<T> handler;
    if (const auto found = s_HandlerClasses<T>.find(className); found != s_HandlerClasses<T>.end()) {
        Base::Guarded([&] { handler = found->second(); });
    } else if (!className.empty()) {
        Base::Console::Error("Not Find Handler Class:" + std::string(className));
    }
    return handler;
}

}  // namespace Pellam::CustomExtensions
