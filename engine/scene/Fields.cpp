/*
 * Loads, copies and views objects through their lists of described fields, without knowing their
 * types. Each field carries functions that take an untyped pointer, and FieldList runs them one
 * after another. Append wraps a parent's functions so that they work on the parent's part of a
 * larger object. The Read functions turn nodes into values for the templates in the header, and
 * report bad content through Node::Fail.
 */
#include "engine/scene/Fields.h"

#include <algorithm>

#include "base/ContentFaults.h"
#include "base/Format.h"
#include "base/Parse.h"
#include "base/TypeName.h"
#include "engine/assets/AssetLibrary.h"

namespace Engine {

void FieldList::Load(void* object, const Node& map, const Linker* linker) const {
    // The fields don't depend on each other, so one that is wrong doesn't keep the others from being checked.
    Base::ContentFaults faults;
    for (const Node& entry : map.AsMap()) {
        if (Find(entry.GetKey())) continue;
        std::string known;
        for (const Field& field : m_Fields) known += " " + field.name;
        faults.Collect(
            [&] { entry.Fail(known.empty() ? "unknown field; there are none" : "unknown field; there are:" + known); });
    }
    for (const Field& field : m_Fields) {
        faults.Collect([&] {
            // A key that is there with no value reads as null.
            const auto value = std::ranges::find(map.AsMap(), field.name, &Node::GetKey);
            const bool isSet = value != map.AsMap().end() && *value;
            // Null counts as not set for a required field. For an optional one, null still goes to
            // its load, while a key that is absent leaves the member as it was.
            if (field.required && !isSet) map.Fail(Base::Format("the required field {0} is not set", field.name));
            if (value != map.AsMap().end()) field.load(object, *value, linker);
        });
    }
    // By now the fields that were right have been loaded, so after a throw the object is partly
    // filled.
    faults.ThrowIfAny();
}

void FieldList::Copy(const void* from, void* to, const Remapper& remapper) const {
    for (const Field& field : m_Fields) {
        // A shorthand has no copy of its own: the members it set are copied by the fields that
        // describe them.
        if (field.copy) field.copy(from, to, remapper);
    }
}

FieldView FieldList::View(const void* object) const {
    // The view keeps the bare object and this list, so it is good only while both live.
    return {{}, [this, object](std::string_view name) -> std::optional<FieldView> {
                const Field* field = Find(name);
                return field && field->view ? std::optional(field->view(object)) : std::nullopt;
            }};
}

const FieldList::Field* FieldList::Find(std::string_view name) const {
    const auto found = std::ranges::find(m_Fields, name, &Field::name);
    return found == m_Fields.end() ? nullptr : &*found;
}

// The wrappers refer to the parent's fields in place instead of copying them, so the parent's list
// must outlive this one and never change. The lists that FieldsOf keeps in statics meet that once
// built.
void FieldList::Append(const FieldList& parent, std::ptrdiff_t (*offset)(const void*)) {
    const auto up = [offset](const void* object) {
        // The offset is worked out anew from each object: with a parent 16 bytes in, the inherited
        // functions get the object's address plus 16. The const_cast lets one helper serve both
        // the reading and the writing functions.
        return const_cast<char*>(static_cast<const char*>(object)) + offset(object);
    };
    for (const Field& inherited : parent.m_Fields) {
        Field& field = m_Fields.emplace_back(inherited);
        field.load = [up, &inherited](void* object, const Node& node, const Linker* linker) {
            inherited.load(up(object), node, linker);
        };
        // Only functions that exist are wrapped. A wrapper round an empty one would look set to
        // Copy, View and whoever drives the numbers, and would throw when called.
        if (inherited.copy) {
            field.copy = [up, &inherited](const void* from, void* to, const Remapper& remapper) {
                inherited.copy(up(from), up(to), remapper);
            };
        }
        if (inherited.view) field.view = [up, &inherited](const void* object) { return inherited.view(up(object)); };
        if (inherited.setNumbers) {
            field.setNumbers = [up, &inherited](void* object, Vector4 numbers) {
                inherited.setNumbers(up(object), numbers);
            };
        }
    }
}

// A single number fills all four components, whatever `count` is; a list of 2 gives (a, b, 0, 0).
// `count` is at most 4, the size of the result.
Vector4 ReadNumbers(const Node& node, int count) {
    if (!node.IsList()) return Vector4(node.AsFloat());
    if (std::ssize(node.AsList()) != count) node.Fail(Base::Format("expected {0} numbers", count));
    Vector4 numbers(0);
    for (int i = 0; i < count; ++i) numbers[i] = node.AsList()[i].AsFloat();
    return numbers;
}

Color ReadColor(const Node& node) {
    if (node.IsList()) {
        // Three numbers get alpha 1. A list of any other length but 4 is read as three, and so
        // fails with "expected 3 numbers".
        const bool hasAlpha = node.AsList().size() == 4;
        const Vector4 numbers = ReadNumbers(node, hasAlpha ? 4 : 3);
        return {numbers.r, numbers.g, numbers.b, hasAlpha ? numbers.a : 1};
    }
    const std::optional<Color> color = Color::FromHex(node.AsText());
    if (!color) node.Fail(Base::Format("'{0}' is not a colour", node.AsText()));
    return *color;
}

std::shared_ptr<Asset> ReadAsset(const Node& node, bool (*test)(const Asset&), const std::type_info& type) {
    if (!node) return nullptr;
    std::shared_ptr<Asset> asset = AssetLibrary::Get().Load(node.AsText());
    if (!asset) node.Fail(Base::Format("there is no asset named '{0}'", node.AsText()));
    // ReadInto casts the result statically, so this test is what makes that cast valid.
    if (!test(*asset)) node.Fail(Base::Format("'{0}' is not a {1}", node.AsText(), Base::SimpleTypeName(type)));
    return asset;
}

Handle<Base::Tracked> ReadReference(const Node& node, const Linker* linker, Linker::Test test,
                                    const std::type_info& type) {
    // Null comes before the linker's check, so an empty reference can be read even where no linker
    // is given.
    if (!node) return {};
    if (!linker) node.Fail("only a template or a scene can refer to objects");
    return linker->Resolve(node, test, type);
}

std::optional<std::size_t> ReadIndex(std::string_view text, std::size_t size) {
    const std::optional<int> index = Base::ParseInt(text);
    // With a size of 3, "2" gives 2, while "3" and "-1" give nothing, as does text that doesn't
    // parse.
    if (!index || *index < 0 || static_cast<std::size_t>(*index) >= size) return std::nullopt;
    return *index;
}

}  // namespace Engine
