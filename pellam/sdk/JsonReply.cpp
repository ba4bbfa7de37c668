#include "pellam/sdk/JsonReply.h"

#include <nlohmann/json.hpp>

#include "base/Json.h"

namespace Pellam {
namespace {

using Json = nlohmann::json;

// A number too large to read is malformed, as a value of the wrong kind would be.
bool IsPresent(const Json& value) { return !value.is_null() && !value.is_discarded(); }

const Json& ValueOf(const std::shared_ptr<const void>& pointer) {
    static const Json s_Null;
    return pointer ? *static_cast<const Json*>(pointer.get()) : s_Null;
}

}  // namespace

JsonReply JsonReply::Parse(std::string_view text) {
    JsonReply reply;
    if (std::optional<Json> document = Base::TryReadJson<Json>(text); document && !document->is_discarded()) {
        reply.m_Value = std::make_shared<const Json>(*std::move(document));
    }
    return reply;
}

JsonReply JsonReply::operator[](const std::string& key) const {
    const Json& value = ValueOf(m_Value);
    const auto found = value.find(key);
    JsonReply member;
    if (found != value.end() && IsPresent(*found)) member.m_Value = {m_Value, &*found};
    return member;
}

std::vector<JsonReply> JsonReply::AsList() const {
    std::vector<JsonReply> list;
    if (const Json& value = ValueOf(m_Value); value.is_array()) {
        for (const Json& element : value) {
            JsonReply& item = list.emplace_back();
            if (!element.is_discarded()) item.m_Value = {m_Value, &element};
        }
    }
    return list;
}

std::string JsonReply::AsText() const {
    const Json& value = ValueOf(m_Value);
    if (value.is_string()) return value.get<std::string>();
    return value.is_number() || value.is_boolean() ? value.dump() : "";
}

}  // namespace Pellam
