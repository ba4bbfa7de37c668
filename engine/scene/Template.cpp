/*
 * Turns a parsed document into the one original that copies are made from. The constructor makes a
 * bare root, has the builder create the subtree and then fill the component fields, with
 * references resolved by the linker. Faults are gathered along the way and thrown together, so
 * OnLoaded runs only on an original whose document had none. The world owns the objects; the
 * template holds a handle and has to destroy the root itself.
 */
#include "engine/scene/Template.h"

#include "base/ContentFaults.h"
#include "base/Format.h"
#include "base/TypeName.h"
#include "engine/scene/NameSearch.h"
#include "engine/scene/World.h"

namespace Engine {
namespace {

// Resolves references as seen from the object that holds them.
class ObjectLinker final : public Linker {
public:
    explicit ObjectLinker(SceneObject& holder) : m_Holder(holder) {}

    Handle<Base::Tracked> Resolve(const Node& reference, Test test, const std::type_info& type) const override {
        SceneObject* object = FindObject(reference);
        if (!object) reference.Fail(Base::Format("there is no object '{0}'", reference.AsText()));
        // The object itself is tried first and then its components in order, so with two that fit,
        // the earlier one is taken.
        if (test(*object)) return object;
        for (const auto& component : object->Components()) {
            if (test(*component)) return component.get();
        }
        reference.Fail(Base::Format("'{0}' has no {1}", object->GetPath(), Base::SimpleTypeName(type)));
    }

private:
    SceneObject* FindObject(const Node& reference) const {
        std::string_view path = reference.AsText();
        SceneObject* scope = &m_Holder;
        if (path == ".") return scope;
        // Each ".." climbs one parent and takes its slash along: "../Door" leaves "Door" to look
        // for from the parent, and ".." leaves nothing, which means the parent itself. Climbing
        // past the top gives null, which Resolve reports.
        for (; scope && path.starts_with(".."); path.remove_prefix(std::min<std::size_t>(path.size(), 3)))
            scope = scope->Parent();
        if (path.empty()) return scope;

        // The search widens from the holder to each ancestor in turn, so a match near the holder
        // hides one further out. A scope's own name counts only after nothing below it matched.
        for (; scope; scope = scope->Parent()) {
            const std::vector<SceneObject*> found =
                FindNearest(scope, path, std::mem_fn(&SceneObject::Children), std::mem_fn(&SceneObject::GetName));
            // Two matches in one scope are an error rather than a silent choice.
            if (found.size() > 1) {
                reference.Fail(
                    Base::Format("'{0}' could be {1} or {2}", path, found[0]->GetPath(), found[1]->GetPath()));
            }
            if (!found.empty()) return found.front();
            if (scope->GetName() == path) return scope;
        }
        return nullptr;
    }

    SceneObject& m_Holder;
};

// Builds in two passes, objects and then fields, so that a reference may point forward.
class Builder {
public:
    void BuildShape(const Node& description, SceneObject& object) {
        for (const Node& entry : description.AsMap()) {
            if (!entry.GetKey().empty() && entry.GetKey().front() >= 'A' && entry.GetKey().front() <= 'Z') {
                m_Faults.Collect([&] { AddComponent(entry, object); });
            } else if (entry.GetKey() != "children") {
                m_Faults.Collect([&] { SetProperty(entry, object); });
            }
        }
        // Children come after all other keys, wherever they stand in the document, because each
        // child starts with the layer its parent has by now. A "layer" key of its own then
        // replaces that.
        m_Faults.Collect([&] {
            for (const Node& childDescription : description["children"].AsList()) {
                SceneObject& child = World::Get().NewObject({});
                World::Get().Attach(child, &object, nullptr);
                child.SetLayer(object.GetLayer());
                BuildShape(childDescription, child);
            }
        });
    }

    void LoadFields() {
        for (const auto& [component, fields] : m_Components) {
            m_Faults.Collect([&] {
                component->SetEnabled((*fields)["enabled"].AsBool(true));
                const ObjectLinker linker(component->Object());
                const FieldList& list = component->GetClass().fields();
                // "enabled" belongs to the component and not to its described fields, so the list
                // gets the fields without it. The node is copied only when that key is there.
                if (!fields->Has("enabled")) return list.Load(component->GetFieldBase(), *fields, &linker);
                Node others = *fields;
                others.Remove("enabled");
                list.Load(component->GetFieldBase(), others, &linker);
            });
        }
    }

    // Every mistake of the document at once: its objects and components stand apart, so one wrong part leaves the
    // rest to be checked.
    void ThrowIfAny() const { m_Faults.ThrowIfAny(); }

private:
    void AddComponent(const Node& entry, SceneObject& object) {
        // Only the part before "#" names the class, so "Light#2" looks for "Light" and one object
        // can hold several of a class under different keys. Without a "#", find gives npos and the
        // whole key is used.
        const ComponentClass* type =
            ComponentClass::Find(std::string_view(entry.GetKey()).substr(0, entry.GetKey().find('#')));
        if (!type) entry.Fail("unknown component");
        m_Components.emplace_back(&World::Get().NewComponent(object, *type), &entry);
    }

    static void SetProperty(const Node& entry, SceneObject& object) {
        const std::string& key = entry.GetKey();
        if (key == "name") return object.SetName(entry.AsText());
        if (key == "tag") return object.SetTag(entry.AsText());
        if (key == "layer") return object.SetLayer(entry.AsInt());
        if (key == "active") return object.SetActive(entry.AsBool());
        if (key == "position") return object.SetLocalPosition(Read<Vector3>(entry));
        if (key == "rotation") return object.SetLocalEuler(Read<Vector3>(entry));
        if (key == "scale") return object.SetLocalScale(Read<Vector3>(entry));
        entry.Fail("unknown key; an object has name, tag, layer, active, position, rotation, scale and children");
    }

    // With their parts of the document, which outlives the builder.
    std::vector<std::pair<Component*, const Node*>> m_Components;
    Base::ContentFaults m_Faults;
};

}  // namespace

// The root gets neither parent nor scene, which is what keeps the whole original inactive.
Template::Template(const Node& document) : m_Root(&World::Get().NewObject({})) {
    try {
        Builder builder;
        builder.BuildShape(document, *m_Root);
        builder.LoadFields();
        builder.ThrowIfAny();
        World::Get().Prepare(*m_Root);
    } catch (...) {
        // A constructor that throws gets no destructor call, so the half-built original has to be
        // destroyed here or the world would keep it.
        DestroyNow(m_Root);
        throw;
    }
}

Template::~Template() { DestroyNow(m_Root); }

}  // namespace Engine
