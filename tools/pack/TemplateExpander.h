#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>

#include "base/Node.h"

namespace Pack {

// Replaces `include` and `set` in object descriptions by what they stand for, so that the game only ever sees
// plain trees. Mistakes throw Base::ContentError.
class TemplateExpander {
public:
    // Makes a description includable.
    void Define(const std::string& name, Base::Node description);
    // Defines what a templates or parts document holds, and gives the names.
    std::vector<std::string> DefineAll(const Base::Node& document);

    // The definition of that name, expanded, with the name as its object's unless it gives one.
    const Base::Node& ExpandDefined(const std::string& name);
    Base::Node Expand(const Base::Node& description);

private:
    void Apply(const Base::Node& changes, Base::Node& object);
    void ApplySet(const Base::Node& change, Base::Node& object);

    std::map<std::string, Base::Node> m_Definitions;
    std::map<std::string, Base::Node> m_Expanded;
    std::set<std::string> m_Expanding;
};

}  // namespace Pack
