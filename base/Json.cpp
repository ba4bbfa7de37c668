#include "base/Json.h"

#include <nlohmann/json.hpp>
#include <span>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Base {
namespace {

// Builds the value from the parser's events. The containers that are open form a stack, and each value goes into the
// innermost, so that every event costs the same however long the text is.
template <class Json>
class Builder {
public:
    using String = typename Json::string_t;

    // `overflows` holds, in rising order, the places among the text's numbers of those that stand for a number too
    // large for a double.
    explicit Builder(std::span<const std::size_t> overflows = {}) : m_Overflows(overflows) {}

    Json TakeValue() { return std::move(m_Value); }

    // The parser's events, named as it calls them.
    bool null() { return Put(nullptr); }
    bool boolean(bool value) { return Put(value); }
    bool number_integer(typename Json::number_integer_t value) { return PutNumber(value); }
    bool number_unsigned(typename Json::number_unsigned_t value) { return PutNumber(value); }
    bool number_float(typename Json::number_float_t value, const String& /*text*/) { return PutNumber(value); }
    bool string(String& value) { return Put(std::move(value)); }
    bool binary(typename Json::binary_t& value) { return Put(Json::binary(std::move(value))); }
    bool start_object(std::size_t /*size*/) { return Open(Json::value_t::object); }
    bool start_array(std::size_t /*size*/) { return Open(Json::value_t::array); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }
    bool key(String& name) {
        m_Member = &m_Open.back().FindOrAdd(std::move(name));
        return true;
    }
    // The parser's own error, with its position and its type.
    template <class Error>
    bool parse_error(std::size_t /*position*/, const std::string& /*token*/, const Error& error) {
        throw error;
    }

private:
    struct OpenValue {
        // Past this many members an object keeps an index of its names, so that a name given again is found without a
        // search through all of them.
        static constexpr std::size_t kScannedMembers = 16;

        Json& FindOrAdd(String name);

        Json* value;
        std::unordered_multimap<std::size_t, std::size_t> memberByHash = {};
    };

    Json& Slot() {
        if (m_Open.empty()) return m_Value;
        Json& innermost = *m_Open.back().value;
        if (innermost.is_array()) return innermost.template get_ref<typename Json::array_t&>().emplace_back();
        return *m_Member;
    }

    template <class T>
    bool Put(T&& value) {
        Slot() = Json(std::forward<T>(value));
        return true;
    }

    template <class T>
    bool PutNumber(T value) {
        const bool overflows = !m_Overflows.empty() && m_Overflows.front() == m_Numbers;
        ++m_Numbers;
        if (!overflows) return Put(value);
        m_Overflows = m_Overflows.subspan(1);
        return Put(Json(Json::value_t::discarded));
    }

    bool Open(typename Json::value_t type) {
        if (m_Open.size() >= kMaxJsonDepth) throw JsonTooDeep();
        Json& slot = Slot();
        slot = Json(type);
        m_Open.push_back({&slot});
        return true;
    }

    bool Close() {
        m_Open.pop_back();
        return true;
    }

    Json m_Value;
    std::vector<OpenValue> m_Open;
    Json* m_Member = nullptr;
    std::span<const std::size_t> m_Overflows;
    std::size_t m_Numbers = 0;
};

// Reads one number's text as the parser would, to learn whether the parser refuses it as too large.
template <class Json>
class NumberProbe {
public:
    using String = typename Json::string_t;

    static bool Overflows(std::string_view number) {
        NumberProbe probe;
        Json::sax_parse(number.begin(), number.end(), &probe);
        return probe.m_Overflows;
    }

    bool null() { return true; }
    bool boolean(bool /*value*/) { return true; }
    bool number_integer(typename Json::number_integer_t /*value*/) { return true; }
    bool number_unsigned(typename Json::number_unsigned_t /*value*/) { return true; }
    bool number_float(typename Json::number_float_t /*value*/, const String& /*text*/) { return true; }
    bool string(String& /*value*/) { return true; }
    bool binary(typename Json::binary_t& /*value*/) { return true; }
    bool start_object(std::size_t /*size*/) { return true; }
    bool start_array(std::size_t /*size*/) { return true; }
    bool end_object() { return true; }
    bool end_array() { return true; }
    bool key(String& /*name*/) { return true; }
    template <class Error>
    bool parse_error(std::size_t /*position*/, const std::string& /*token*/, const Error& /*error*/) {
        m_Overflows = std::is_same_v<Error, typename Json::out_of_range>;
        return false;
    }

private:
    bool m_Overflows = false;
};

// The text with every number that is too large for a double written as 0 and padded with spaces to its length, so
// that the parser reads on past it and its errors keep their positions; and the places of those numbers among all.
// In JSON text outside strings, a number is a run of digits, signs, points and exponent marks that begins with a
// digit or a minus.
template <class Json>
std::pair<std::string, std::vector<std::size_t>> TameOverflows(std::string_view text) {
    std::string tamed(text);
    std::vector<std::size_t> overflows;
    std::size_t numbers = 0;
    bool inString = false;
    const auto isNumberPart = [](char c) {
        return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E';
    };
    for (std::size_t i = 0; i < tamed.size(); ++i) {
        const char c = tamed[i];
        if (inString) {
            if (c == '\\') ++i;
            inString = c != '"';
        } else if (c == '"') {
            inString = true;
        } else if (c == '-' || (c >= '0' && c <= '9')) {
            std::size_t end = i;
            while (end < tamed.size() && isNumberPart(tamed[end])) ++end;
            if (NumberProbe<Json>::Overflows(std::string_view(tamed).substr(i, end - i))) {
                overflows.push_back(numbers);
                tamed.replace(i, end - i, "0" + std::string(end - i - 1, ' '));
            }
            ++numbers;
            i = end - 1;
        }
    }
    return {std::move(tamed), std::move(overflows)};
}

template <class Json>
Json& Builder<Json>::OpenValue::FindOrAdd(String name) {
    using Object = typename Json::object_t;
    auto& members = value->template get_ref<Object&>();
    if constexpr (!requires { typename Object::Container; }) {
        return members[std::move(name)];
    } else {
        // The library's own look-up in an ordered object walks every member.
        auto& list = static_cast<typename Object::Container&>(members);
        const std::hash<String> hash;
        if (list.size() < kScannedMembers) {
            for (auto& member : list) {
                if (member.first == name) return member.second;
            }
        } else {
            if (memberByHash.empty()) {
                for (std::size_t i = 0; i < list.size(); ++i) memberByHash.emplace(hash(list[i].first), i);
            }
            const std::size_t key = hash(name);
            for (auto [found, end] = memberByHash.equal_range(key); found != end; ++found) {
                if (list[found->second].first == name) return list[found->second].second;
            }
            memberByHash.emplace(key, list.size());
        }
        return list.emplace_back(std::move(name), Json()).second;
    }
}

}  // namespace

template <class Json>
Json ReadJson(std::string_view text) {
    try {
        Builder<Json> builder;
        Json::sax_parse(text.begin(), text.end(), &builder);
        return builder.TakeValue();
    } catch (const typename Json::out_of_range&) {
        // Rare enough that the second pass, which finds every such number, costs nothing for the usual text.
        const auto [tamed, overflows] = TameOverflows<Json>(text);
        Builder<Json> builder(overflows);
        Json::sax_parse(tamed.begin(), tamed.end(), &builder);
        return builder.TakeValue();
    }
}

template <class Json>
std::optional<Json> TryReadJson(std::string_view text) {
    try {
        return ReadJson<Json>(text);
    } catch (const typename Json::exception&) {
        return std::nullopt;
    } catch (const JsonTooDeep&) {
        return std::nullopt;
    }
}

template nlohmann::json ReadJson(std::string_view text);
template nlohmann::ordered_json ReadJson(std::string_view text);
template std::optional<nlohmann::json> TryReadJson(std::string_view text);

}  // namespace Base
