#pragma once

#include <string>
#include <string_view>
#include <type_traits>

namespace Pellam {

// A key that is given as an int or as any enumerator, and counts as its number. Messages show an enumerator by name
// where its namespace declares `std::string_view EnumeratorName(E)`, which EnumReflection.h writes in one line.
class EnumKey {
public:
    EnumKey(int value) : m_Value(value) {}

    template <class E>
    requires std::is_enum_v<E> EnumKey(E value) : m_Value(static_cast<int>(value)) {
        if constexpr (requires { EnumeratorName(value); }) {
            m_NameOf = [](int number) -> std::string_view { return EnumeratorName(static_cast<E>(number)); };
        }
    }

    int value() const { return m_Value; }

    std::string ToString() const {
        const std::string_view name = m_NameOf ? m_NameOf(m_Value) : "";
        return name.empty() ? std::to_string(m_Value) : std::string(name);
    }

    // So that a handler can tell its events apart: `EnumKey(key) == EventID::OnGameOver`.
    bool operator==(const EnumKey& other) const { return m_Value == other.m_Value; }

private:
    int m_Value;
    std::string_view (*m_NameOf)(int) = nullptr;
};

}  // namespace Pellam
