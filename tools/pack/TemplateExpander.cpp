/*
 * Expands object descriptions depth first. Expand starts from a copy of the included definition,
 * which ExpandDefined works out once and keeps, and Apply then lays the description's own fields,
 * children and `set` changes over it. ApplySet calls Apply again for an object deeper in the tree.
 * Changes are made to the copy, so a kept definition stays the same for its next user.
 */
#include "tools/pack/TemplateExpander.h"

#include "base/ContentFaults.h"
#include "base/Format.h"
#include "engine/scene/NameSearch.h"

namespace Pack {
namespace {

using Base::Node;

bool IsRemoval(const Node& node) { return node.IsScalar() && node.AsText() == "remove"; }

void Merge(const Node& change, Node& map) {
    Node* existing = map.Find(change.GetKey());
    // Only two maps are merged; anything else, lists included, is replaced whole. {a: {y: 3}} over
    // {a: {x: 1, y: 2}} gives {a: {x: 1, y: 3}}.
    if (!existing || !existing->IsMap() || !change.IsMap()) {
        map.Set(change.GetKey(), change);
        return;
    }
    for (const Node& entry : change.AsMap()) Merge(entry, *existing);
}

// The pointers lead into the object's own list and hold only until that list grows or shrinks.
std::vector<Node*> ChildrenOf(Node& object) {
    std::vector<Node*> children;
    if (Node* list = object.Find("children")) {
        for (Node& child : list->EditItems()) children.push_back(&child);
    }
    return children;
}

bool RemoveDescendant(Node& object, const Node* doomed) {
    const std::vector<Node*> children = ChildrenOf(object);
    for (std::size_t i = 0; i < children.size(); ++i) {
        // Compared by address, as other objects may have the same name.
        if (children[i] == doomed) {
            std::vector<Node>& list = object.Find("children")->EditItems();
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
            // The erasure has made the pointers in `children` stale, so the search must end here.
            return true;
        }
        if (RemoveDescendant(*children[i], doomed)) return true;
    }
    return false;
}

}  // namespace

void TemplateExpander::Define(const std::string& name, Node description) {
    // The first definition stays, and `description` is copied, not moved, because the failure
    // below still needs it.
    const auto [earlier, added] = m_Definitions.try_emplace(name, description);
    if (!added) description.Fail(Base::Format("'{0}' is also defined at {1}", name, earlier->second.GetPlace()));
}

std::vector<std::string> TemplateExpander::DefineAll(const Node& document) {
    std::vector<std::string> names;
    for (const Node& entry : document.AsMap()) Define(names.emplace_back(entry.GetKey()), entry);
    return names;
}

const Node& TemplateExpander::ExpandDefined(const std::string& name) {
    if (const auto done = m_Expanded.find(name); done != m_Expanded.end()) return done->second;
    const Node& description = m_Definitions.at(name);
    // If a includes b and b includes a, the second request for a finds it still in the set and
    // fails instead of recursing for ever.
    if (!m_Expanding.insert(name).second) description.Fail(Base::Format("'{0}' includes itself", name));
    Node object;
    try {
        object = Expand(description);
    } catch (...) {
        // Otherwise a later request for this name would be told that it includes itself, not what
        // is really wrong.
        m_Expanding.erase(name);
        throw;
    }
    m_Expanding.erase(name);
    // Asks the description, not the object, which may have taken a name from its include: b
    // including a is called b.
    if (!description.Has("name")) object.Set("name", Node(name));
    // Elements of a std::map stay where they are, so the returned reference outlives later
    // expansions.
    return m_Expanded[name] = std::move(object);
}

Node TemplateExpander::Expand(const Node& description) {
    Node object = description;
    // Apply fills the items in again, without `include` and `set`.
    object.EditItems().clear();
    if (const Node& include = description["include"]) {
        if (!m_Definitions.contains(include.AsText()))
            include.Fail(Base::Format("there is no template or part '{0}'", include.AsText()));
        object = ExpandDefined(include.AsText());
    }
    Apply(description, object);
    return object;
}

// Each change stands by itself, so one that fails leaves the others to be checked.
void TemplateExpander::Apply(const Node& changes, Node& object) {
    Base::ContentFaults faults;
    for (const Node& entry : changes.AsMap()) {
        const std::string& key = entry.GetKey();
        // Expand has dealt with `include`; the other two follow below, once the plain fields are
        // done.
        if (key == "include" || key == "set" || key == "children") continue;
        // A name is exempt, so an object can be called "remove".
        if (key != "name" && IsRemoval(entry)) {
            faults.Collect([&] {
                if (!object.Has(key)) entry.Fail("there is nothing to remove");
            });
            object.Remove(key);
        } else {
            Merge(entry, object);
        }
    }
    bool hasEveryChild = true;
    const bool hasChildList = faults.Collect([&] {
        for (const Node& child : changes["children"].AsList()) {
            // Children are added to those from the include, not put in their place. `&=` doesn't
            // short-circuit, so each child is tried even after one has failed.
            hasEveryChild &= faults.Collect([&] {
                Node expanded = Expand(child);
                if (!object.Has("children")) object.Set("children", Node(Node::Kind::List));
                object.Find("children")->Add(std::move(expanded));
            });
        }
    });
    // A change may be meant for something inside a child that failed, and would then only fail again.
    if (hasChildList && hasEveryChild) {
        // Comes after the children so that a change can also reach one that was added just now.
        faults.Collect([&] {
            for (const Node& change : changes["set"].AsMap()) faults.Collect([&] { ApplySet(change, object); });
        });
    }
    faults.ThrowIfAny();
}

void TemplateExpander::ApplySet(const Node& change, Node& object) {
    const std::vector<Node*> found = Engine::FindNearest(&object, change.GetKey(), ChildrenOf,
                                                         [](const Node& child) { return child["name"].AsText(""); });
    if (found.size() != 1)
        change.Fail(found.empty() ? "there is no such object to change" : "several objects have this name");
    if (IsRemoval(change)) {
        RemoveDescendant(object, found.front());
    } else {
        if (change.Has("include")) change["include"].Fail("an object that is only being changed can't include another");
        Apply(change, *found.front());
    }
}

}  // namespace Pack
