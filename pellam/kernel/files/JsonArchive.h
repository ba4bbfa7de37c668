#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/DateTime.h"

namespace Pellam {

class BigInteger;
class JsonArchive;

template <class T>
concept JsonRecord = requires(T& record, JsonArchive& json) {
    record.Serialize(json);
};

// Reads or writes one JSON value, so that a record lists its members once for both directions:
//     void Serialize(JsonArchive& json) {
//         json.Field("coin", m_Coin);
//         json.Field("weapons", m_Weapons);
//     }
// A member is a bool, int, int64_t, float, double, enumeration (as its number), std::string, BigInteger or DateTime
// (both as text), another record, or a vector, optional, shared_ptr or map (by string, int or enumeration) of these.
//
// Reading leaves a member that is missing as it was, and ignores unknown ones. Null empties a pointer or an optional
// and otherwise counts as missing. A value of the wrong type or out of range throws.
class JsonArchive {
public:
    using Visitor = std::function<void(JsonArchive&)>;

    // Compact text, with members in the order they are listed.
    template <class T>
    static std::string ToText(const T& value) {
        // Writing changes nothing; Serialize is non-const only because it also reads.
        return Write([&](JsonArchive& json) { json.Value(const_cast<T&>(value)); });
    }
    // Throws for text that isn't JSON, too.
    template <class T>
    static void FromText(std::string_view text, T& value) {
        Read(text, [&](JsonArchive& json) { json.Value(value); });
    }

    bool IsReading() const { return m_IsReading; }

    template <class T>
    void Field(std::string_view name, T& value) {
        if (std::optional<JsonArchive> member = Member(name)) member->Value(value);
    }

private:
    using Json = nlohmann::ordered_json;
    enum class Shape { List, Object };

    JsonArchive(Json& node, bool isReading) : m_Node(&node), m_IsReading(isReading) {}

    static std::string Write(const Visitor& visit);
    static void Read(std::string_view text, const Visitor& visit);

    void Value(bool& value);
    void Value(int& value);
    void Value(int64_t& value);
    void Value(float& value);
    void Value(double& value);
    void Value(std::string& value);
    void Value(BigInteger& value);
    void Value(Base::DateTime& value);

    template <class E>
    requires std::is_enum_v<E>
    void Value(E& value) {
        int number = static_cast<int>(value);
        Value(number);
        if (m_IsReading) value = static_cast<E>(number);
    }

    template <JsonRecord T>
    void Value(T& record) {
        if (Open(Shape::Object)) record.Serialize(*this);
    }

    template <class T>
    void Value(std::shared_ptr<T>& pointer) {
        if (m_IsReading) pointer = IsNull() ? nullptr : std::make_shared<T>();
        if (pointer) Value(*pointer);
    }

    template <class T>
    void Value(std::optional<T>& optional) {
        if (m_IsReading) optional = IsNull() ? std::nullopt : std::optional<T>(std::in_place);
        if (optional) Value(*optional);
    }

    template <class T>
    void Value(std::vector<T>& list) {
        if (!Open(Shape::List)) return;
        if (m_IsReading) list = std::vector<T>(Count());
        for (size_t i = 0; i < list.size(); ++i) {
            if constexpr (std::same_as<T, bool>) {
                bool flag = list[i];
                Item(i).Value(flag);
                if (m_IsReading) list[i] = flag;
            } else {
                Item(i).Value(list[i]);
            }
        }
    }

    template <class Map>
    requires requires { typename Map::mapped_type; }
    void Value(Map& map) {
        using Key = typename Map::key_type;
        if (!Open(Shape::Object)) return;
        if (m_IsReading) {
            map.clear();
            ForEachMember([&map](const std::string& name, JsonArchive& member) {
                if constexpr (std::same_as<Key, std::string>) {
                    member.Value(map[name]);
                } else {
                    member.Value(map[static_cast<Key>(NumberOfName(name))]);
                }
            });
            return;
        }
        for (auto& [key, value] : map) {
            if constexpr (std::same_as<Key, std::string>) {
                Field(key, value);
            } else {
                Field(std::to_string(static_cast<int>(key)), value);
            }
        }
    }

    // Makes the node a list or an object, or checks that it is one. False when null is being read.
    bool Open(Shape shape);
    bool IsNull() const;
    size_t Count() const;
    // In the order of the text. Looking each name up instead would take time that grows with the square of their count.
    void ForEachMember(const std::function<void(const std::string& name, JsonArchive& member)>& visit);
    static int NumberOfName(const std::string& name);
    std::optional<JsonArchive> Member(std::string_view name);
    JsonArchive Item(size_t index);

    template <class T>
    void Scalar(T& value);

    Json* m_Node;
    bool m_IsReading;
};

}  // namespace Pellam
