#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "base/ContentFaults.h"
#include "base/Node.h"
#include "base/Tracked.h"
#include "engine/Math.h"

// A class lists its fields once, in `static void Describe(Engine::Fields<Class>& fields)`. That list loads it from
// content, clones it, checks it in the packer and lets play scripts name its parts. A subclass starts with
// `fields.Inherit<Parent>()`; one that adds no field needs no Describe.
//
// A field is a bool, a number, a std::string, a vector, a Color, a Rect, an enumeration, a Handle to an object or
// a component, a shared_ptr to an asset, a Base::Node, a struct with its own Describe, or a std::vector or
// std::optional of any of these. Specialise FieldTraits for anything else.
namespace Engine {

using Base::Handle;
using Base::Node;

class Asset;

// Finds what references name while a document loads.
class Linker {
public:
    using Test = bool (*)(const Base::Tracked&);

    // The object that the reference names, or else its first component that passes the test.
    virtual Handle<Base::Tracked> Resolve(const Node& reference, Test test, const std::type_info& type) const = 0;

protected:
    ~Linker() = default;
};

// Turns references into a subtree that is being cloned into references into the clone.
class Remapper {
public:
    virtual Handle<Base::Tracked> Map(const Handle<Base::Tracked>& original) const = 0;

protected:
    ~Remapper() = default;
};

// A field's value as tools see it: a reference, or something with named or numbered parts.
struct FieldView {
    Handle<Base::Tracked> target;
    std::function<std::optional<FieldView>(std::string_view)> part;
};

// The described fields of one class. Objects are passed untyped; Fields<T> is the typed front.
class FieldList {
public:
    struct Field {
        std::string name;
        bool required = false;
        std::function<void(void* object, const Node&, const Linker*)> load;
        std::function<void(const void* from, void* to, const Remapper&)> copy;
        std::function<FieldView(const void* object)> view;
        // Set for floats, vectors and colours, so that clips can drive them.
        std::function<void(void* object, Vector4)> setNumbers;
    };

    // Throws Base::ContentError for an unknown field, a bad value or a required field that is missing, with a line for
    // each of them.
    void Load(void* object, const Node& map, const Linker* linker) const;
    void Copy(const void* from, void* to, const Remapper& remapper) const;
    FieldView View(const void* object) const;
    const Field* Find(std::string_view name) const;

protected:
    // Takes over a parent class's fields. `offset` is where the parent lies within the object.
    void Append(const FieldList& parent, std::ptrdiff_t (*offset)(const void*));

    std::vector<Field> m_Fields;
};

template <class T>
const FieldList& FieldsOf();

// Give an enumeration names in content by declaring, in its namespace:
//     constexpr auto EnumNames(Align) { return std::to_array<Engine::EnumName<Align>>({{"left", Align::Left}}); }
// One without names is written as its number.
template <class E>
struct EnumName {
    std::string_view name;
    E value;
};

// How a type is read from content. Read throws Base::ContentError.
template <class V>
struct FieldTraits;

Vector4 ReadNumbers(const Node& node, int count);  // A list of `count` numbers, or one number for all.
Color ReadColor(const Node& node);
std::shared_ptr<Asset> ReadAsset(const Node& node, bool (*test)(const Asset&), const std::type_info& type);
Handle<Base::Tracked> ReadReference(const Node& node, const Linker* linker, Linker::Test test,
                                    const std::type_info& type);
std::optional<std::size_t> ReadIndex(std::string_view text, std::size_t size);

namespace Detail {

template <class V, template <class...> class Of>
inline constexpr bool kIs = false;
template <template <class...> class Of, class... A>
inline constexpr bool kIs<Of<A...>, Of> = true;

template <class V>
concept Described = requires {
    &V::Describe;
};
template <class V>
concept GlmVector = std::is_same_v<V, Vector2> || std::is_same_v<V, Vector3> || std::is_same_v<V, Vector4>;

template <class Wanted, class Given>
bool IsA(const Given& given) {
    return dynamic_cast<const Wanted*>(&given) != nullptr;
}

}  // namespace Detail

// Reads any field type from a node. Only references to objects need the linker.
template <class V>
void ReadInto(V& value, const Node& node, const Linker* linker = nullptr) {
    if constexpr (requires { FieldTraits<V>::Read(node); }) {
        value = FieldTraits<V>::Read(node);
    } else if constexpr (std::is_same_v<V, bool>) {
        value = node.AsBool();
    } else if constexpr (std::is_integral_v<V>) {
        value = static_cast<V>(sizeof(V) > sizeof(int) ? node.AsInt64() : node.AsInt());
    } else if constexpr (std::is_floating_point_v<V>) {
        value = static_cast<V>(node.AsDouble());
    } else if constexpr (std::is_same_v<V, std::string>) {
        value = node.AsText("");
    } else if constexpr (std::is_same_v<V, Node>) {
        value = node;
    } else if constexpr (Detail::GlmVector<V>) {
        value = V(ReadNumbers(node, V::length()));
    } else if constexpr (std::is_same_v<V, Color>) {
        value = ReadColor(node);
    } else if constexpr (std::is_same_v<V, Rect>) {
        const Vector4 numbers = ReadNumbers(node, 4);
        value = {numbers.x, numbers.y, numbers.z, numbers.w};
    } else if constexpr (requires { EnumNames(value); }) {
        for (const auto& entry : EnumNames(V{})) {
            if (entry.name == node.AsText()) return void(value = entry.value);
        }
        std::string names;
        for (const auto& entry : EnumNames(V{})) names.append(" ").append(entry.name);
        node.Fail("'" + node.AsText() + "' is not one of:" + names);
    } else if constexpr (std::is_enum_v<V>) {
        value = static_cast<V>(node.AsInt());
    } else if constexpr (Base::kIsHandle<V>) {
        using T = std::remove_reference_t<decltype(*value)>;
        value = ReadReference(node, linker, &Detail::IsA<T, Base::Tracked>, typeid(T)).template As<T>();
    } else if constexpr (Detail::kIs<V, std::shared_ptr>) {
        using T = typename V::element_type;
        value = std::static_pointer_cast<T>(ReadAsset(node, &Detail::IsA<T, Asset>, typeid(T)));
    } else if constexpr (Detail::kIs<V, std::vector>) {
        value.clear();
        Base::ContentFaults faults;
        for (const Node& item : node.AsList()) {
            typename V::value_type element{};
            faults.Collect([&] { ReadInto(element, item, linker); });
            value.push_back(std::move(element));
        }
        faults.ThrowIfAny();
    } else if constexpr (Detail::kIs<V, std::optional>) {
        value.reset();
        if (node) ReadInto(value.emplace(), node, linker);
    } else {
        static_assert(Detail::Described<V>, "Give this type a Describe, or specialise FieldTraits for it");
        FieldsOf<V>().Load(&value, node, linker);
    }
}

template <class V>
V Read(const Node& node) {
    V value{};
    ReadInto(value, node);
    return value;
}

// The fallback when the node is null, as a missing key is.
template <class V>
V Read(const Node& node, V fallback) {
    if (node) ReadInto(fallback, node);
    return fallback;
}

namespace Detail {

template <class V>
constexpr bool HoldsReferences() {
    if constexpr (kIs<V, std::vector> || kIs<V, std::optional>) {
        return HoldsReferences<typename V::value_type>();
    } else {
        return Base::kIsHandle<V> || Described<V>;
    }
}

template <class V>
void CopyField(const V& from, V& to, const Remapper& remapper) {
    if constexpr (!HoldsReferences<V>()) {
        to = from;
    } else if constexpr (Base::kIsHandle<V>) {
        to = remapper.Map(from.template As<Base::Tracked>()).template As<std::remove_reference_t<decltype(*to)>>();
    } else if constexpr (kIs<V, std::vector>) {
        to.resize(from.size());
        for (std::size_t i = 0; i < from.size(); ++i) CopyField(from[i], to[i], remapper);
    } else if constexpr (kIs<V, std::optional>) {
        to.reset();
        if (from) CopyField(*from, to.emplace(), remapper);
    } else {
        FieldsOf<V>().Copy(&from, &to, remapper);
    }
}

template <class V>
FieldView ViewField(const V& value) {
    if constexpr (!HoldsReferences<V>()) {
        return {};
    } else if constexpr (Base::kIsHandle<V>) {
        return {value.template As<Base::Tracked>(), {}};
    } else if constexpr (kIs<V, std::vector>) {
        return {{}, [&value](std::string_view text) -> std::optional<FieldView> {
                    const auto index = ReadIndex(text, value.size());
                    return index ? std::optional(ViewField(value[*index])) : std::nullopt;
                }};
    } else if constexpr (kIs<V, std::optional>) {
        return value ? ViewField(*value) : FieldView{};
    } else {
        return FieldsOf<V>().View(&value);
    }
}

}  // namespace Detail

template <class T>
class Fields : public FieldList {
public:
    // Content must give this field, and a reference must not be null.
    template <class V, class C>
    void Required(std::string_view name, V C::*member) {
        Add(name, member).required = true;
    }
    template <class V, class C>
    void Optional(std::string_view name, V C::*member) {
        Add(name, member);
    }
    // As Optional, for a number that clips may drive while its owner needs to hear of every such write: `written`
    // runs after each one.
    template <class V, class C>
    void Driven(std::string_view name, V C::*member, void (*written)(T&)) {
        Field& field = Add(name, member);
        field.setNumbers = [set = std::move(field.setNumbers), written](void* object, Vector4 numbers) {
            set(object, numbers);
            written(*static_cast<T*>(object));
        };
    }
    // A key that has no member of its own, such as a preset that sets several. `apply` takes (T&, const Node&).
    // Keys load in the order they are described, so describe a preset before the fields that may refine it.
    template <class F>
    void Shorthand(std::string_view name, F apply) {
        m_Fields.push_back({std::string(name), false, [apply](void* object, const Node& node, const Linker*) {
                                apply(*static_cast<T*>(object), node);
                            }});
    }
    template <class Parent>
    void Inherit() {
        Append(FieldsOf<Parent>(), [](const void* object) {
            const Parent* parent = static_cast<const T*>(object);
            return reinterpret_cast<const char*>(parent) - static_cast<const char*>(object);
        });
    }

private:
    template <class V, class C>
    Field& Add(std::string_view name, V C::*member) {
        Field& field = m_Fields.emplace_back();
        field.name = name;
        field.load = [member](void* object, const Node& node, const Linker* linker) {
            ReadInto(static_cast<T*>(object)->*member, node, linker);
        };
        field.copy = [member](const void* from, void* to, const Remapper& remapper) {
            Detail::CopyField(static_cast<const T*>(from)->*member, static_cast<T*>(to)->*member, remapper);
        };
        if constexpr (Detail::HoldsReferences<V>()) {
            field.view = [member](const void* object) {
                return Detail::ViewField(static_cast<const T*>(object)->*member);
            };
        } else if constexpr (std::is_same_v<V, Color>) {
            field.setNumbers = [member](void* object, Vector4 n) {
                static_cast<T*>(object)->*member = {n.x, n.y, n.z, n.w};
            };
        } else if constexpr (std::is_same_v<V, float>) {
            field.setNumbers = [member](void* object, Vector4 n) { static_cast<T*>(object)->*member = n.x; };
        } else if constexpr (Detail::GlmVector<V>) {
            field.setNumbers = [member](void* object, Vector4 n) { static_cast<T*>(object)->*member = V(n); };
        }
        return field;
    }
};

namespace Detail {

// Describe may be the class's own or an inherited one; its parameter tells which.
template <class T, class Declarer>
void DescribeInto(Fields<T>& fields, void (*describe)(Fields<Declarer>&)) {
    if constexpr (std::is_same_v<T, Declarer>) {
        describe(fields);
    } else {
        fields.template Inherit<Declarer>();
    }
}

}  // namespace Detail

template <class T>
const FieldList& FieldsOf() {
    static const Fields<T> list = [] {
        Fields<T> fields;
        if constexpr (Detail::Described<T>) Detail::DescribeInto(fields, &T::Describe);
        return fields;
    }();
    return list;
}

}  // namespace Engine
