/*
 * Moves values between C++ objects and a tree of JSON nodes. Write fills an empty tree through the
 * visitor and then prints it; Read parses the text into a tree and lets the visitor pick from it.
 * An archive is just a pointer to one node and a direction, so it must not outlive the root that
 * Write or Read holds.
 */
#include "pellam/kernel/files/JsonArchive.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "base/Json.h"
#include "base/Parse.h"
#include "pellam/kernel/BigInteger.h"

namespace Pellam {
namespace {

// Turns an empty result into an exception whose message ends in the given words, such as "A JSON
// value isn't a date".
template <class T>
T Required(const std::optional<T>& value, std::string_view what) {
    if (!value) throw std::runtime_error(fmt::format("A JSON value isn't {}", what));
    return *value;
}

}  // namespace

std::string JsonArchive::Write(const Visitor& visit) {
    Json root;
    JsonArchive archive(root, false);
    visit(archive);
    // Text that isn't valid UTF-8 gets replacement characters; the library's default would throw
    // and lose the whole record.
    return root.dump(-1, ' ', false, Json::error_handler_t::replace);
}

void JsonArchive::Read(std::string_view text, const Visitor& visit) {
    Json root = Base::ReadJson<Json>(text);
    JsonArchive archive(root, true);
    visit(archive);
}

template <class T>
void JsonArchive::Scalar(T& value) {
    if (!m_IsReading) {
        *m_Node = value;
    } else if (!IsNull()) {
        // The library throws here when the node holds another type.
        m_Node->get_to(value);
    }
}

void JsonArchive::Value(bool& value) { Scalar(value); }

void JsonArchive::Value(double& value) { Scalar(value); }

void JsonArchive::Value(std::string& value) { Scalar(value); }

// The library would wrap or truncate a number that doesn't fit, so these go through its text.

void JsonArchive::Value(int& value) {
    // For 3000000000 the node's text is parsed as an int, which it doesn't fit, so reading throws
    // and the value stays as it was.
    if (!m_IsReading || IsNull()) return Scalar(value);
    value = Required(Base::ParseInt(m_Node->dump()), "a 32-bit integer");
}

void JsonArchive::Value(int64_t& value) {
    if (!m_IsReading || IsNull()) return Scalar(value);
    value = Required(Base::ParseInt64(m_Node->dump()), "a 64-bit integer");
}

void JsonArchive::Value(float& value) {
    if (!m_IsReading) {
        // 0.1 rather than 0.10000000149011612. JSON has no infinity or NaN, which become null.
        if (const auto shortest = Base::ParseDouble(fmt::format("{}", value))) *m_Node = *shortest;
    } else if (!IsNull()) {
        value = Required(Base::ParseFloat(m_Node->dump()), "a single-precision number");
    }
}

void JsonArchive::Value(BigInteger& value) {
    std::string text = value.ToString();
    Scalar(text);
    // When null is read, the text is still that of the current value, so this gives the same
    // number back.
    if (m_IsReading) value = BigInteger(text);
}

void JsonArchive::Value(Base::DateTime& value) {
    std::string text = value.ToString();
    Scalar(text);
    // Null is tested here so that the old date isn't replaced by a parse of its own text.
    if (m_IsReading && !IsNull()) value = Required(Base::DateTime::Parse(text), "a date");
}

bool JsonArchive::Open(Shape shape) {
    const Json::value_t type = shape == Shape::List ? Json::value_t::array : Json::value_t::object;
    // Making the container first means that an empty vector or map is written as [] or {} and not
    // as null.
    if (!m_IsReading) *m_Node = Json(type);
    if (IsNull()) return false;
    if (m_Node->type() != type) {
        throw std::runtime_error(fmt::format("Found a JSON {} for an {}", m_Node->type_name(), Json(type).type_name()));
    }
    return true;
}

bool JsonArchive::IsNull() const { return m_Node->is_null(); }

size_t JsonArchive::Count() const { return m_Node->size(); }

void JsonArchive::ForEachMember(const std::function<void(const std::string& name, JsonArchive& member)>& visit) {
    for (const auto& entry : m_Node->items()) {
        // The member points into the tree, so changes to its node would reach the tree itself.
        JsonArchive member(entry.value(), m_IsReading);
        visit(entry.key(), member);
    }
}

int JsonArchive::NumberOfName(const std::string& name) { return Required(Base::ParseInt(name), "keyed by integers"); }

std::optional<JsonArchive> JsonArchive::Member(std::string_view name) {
    const std::string key(name);
    // While reading, this test must come first, because operator[] would insert a null member
    // under a missing name.
    if (m_IsReading && !m_Node->contains(key)) return std::nullopt;
    // While writing, operator[] adds the member. That can move its earlier siblings in memory, so
    // a member has to be finished before the next is requested, as Field does.
    return JsonArchive((*m_Node)[key], m_IsReading);
}

// While writing, an index equal to the size extends the array by one, so the items are written in
// ascending order and each is finished before the next.
JsonArchive JsonArchive::Item(size_t index) { return JsonArchive((*m_Node)[index], m_IsReading); }

}  // namespace Pellam
