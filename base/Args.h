#pragma once

#include <any>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "base/Tracked.h"

namespace Base {

class Args;

[[noreturn]] void ThrowWrongArg(const std::type_info& wanted, const std::type_info& held);

// One value of any copyable type, read back only as exactly that type: a bool is not an int, nor an int a float.
// Every kind of text is held as std::string. Handles, and pointers to tracked objects, are read back as a
// Handle of any class the object has. Name the type of a callback: Arg(Run<>(...)), since a bare lambda has none.
class Arg {
public:
    Arg() = default;
    Arg(std::nullptr_t) {}
    template <class T>
    requires(!std::is_same_v<T, Arg> && !std::is_same_v<T, Args>) Arg(T value) {
        if constexpr (std::is_convertible_v<T, std::string_view>) {
            m_Value = std::string(std::move(value));
        } else if constexpr (kIsHandle<T> ||
                             (std::is_pointer_v<T> && std::is_base_of_v<Tracked, std::remove_pointer_t<T>>)) {
            m_Value = Reference{Handle(value).template As<Tracked>()};
        } else {
            m_Value = std::move(value);
        }
    }

    bool IsNull() const { return !m_Value.has_value(); }

    // Nothing when another type is held. A handle whose target is gone reads as a null handle of any class.
    template <class T>
    std::optional<T> TryGet() const {
        if constexpr (kIsHandle<T>) {
            const auto* reference = std::any_cast<Reference>(&m_Value);
            if (!reference) return std::nullopt;
            if (!reference->target) return T();
            const T result = reference->target.template As<std::remove_reference_t<decltype(*T())>>();
            return result ? std::optional(result) : std::nullopt;
        } else {
            const T* value = std::any_cast<T>(&m_Value);
            return value ? std::optional(*value) : std::nullopt;
        }
    }
    template <class T>
    bool Is() const {
        return TryGet<T>().has_value();
    }
    // Throws std::logic_error when another type is held.
    template <class T>
    T Get() const {
        if (std::optional<T> value = TryGet<T>()) return *std::move(value);
        ThrowWrongArg(typeid(T), m_Value.type());
    }

    // Text, numbers and booleans as a format prints them; the empty text for null; otherwise the type's name.
    std::string ToString() const;

private:
    struct Reference {
        Handle<Tracked> target;
    };

    std::any m_Value;
};

// The arguments of an event or a panel. Args{} is an empty list; Args::Absent() is no list at all.
class Args {
public:
    Args() = default;
    Args(std::initializer_list<Arg> values) : m_Values(values) {}
    explicit Args(std::vector<Arg> values) : m_Values(std::move(values)) {}
    static Args Absent() {
        Args args;
        args.m_Absent = true;
        return args;
    }

    bool IsAbsent() const { return m_Absent; }
    bool empty() const { return m_Values.empty(); }
    std::size_t size() const { return m_Values.size(); }
    auto begin() const { return m_Values.begin(); }
    auto end() const { return m_Values.end(); }
    // Throws std::out_of_range past the end.
    const Arg& operator[](std::size_t index) const { return m_Values.at(index); }

    void Add(Arg value) {
        m_Absent = false;
        m_Values.push_back(std::move(value));
    }

    template <class T>
    T Get(std::size_t index) const {
        return (*this)[index].Get<T>();
    }
    // Nothing past the end, too.
    template <class T>
    std::optional<T> TryGet(std::size_t index) const {
        return index < size() ? m_Values[index].TryGet<T>() : std::nullopt;
    }
    template <class T>
    bool Is(std::size_t index) const {
        return TryGet<T>(index).has_value();
    }

private:
    std::vector<Arg> m_Values;
    bool m_Absent = false;
};

}  // namespace Base
