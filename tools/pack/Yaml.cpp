/*
 * Turns YAML text into Base::Node trees in which each node knows its file and line, so that later
 * mistakes can name their place. Convert and ConvertMap call each other down the tree, and merge
 * keys are resolved on the way. The nodes share one copy of the file name.
 */
#include <yaml-cpp/yaml.h>

#include <set>

#include "base/Format.h"
#include "tools/pack/Importer.h"

namespace Pack {
namespace {

using Base::Node;
using FileName = std::shared_ptr<const std::string>;

Node Convert(const YAML::Node& yaml, const FileName& file, int line);

// What a map writes itself wins over what it merges, and an earlier merge over a later one.
void MergeInto(Node& map, const Node& merged) {
    // "<<" takes one map or a list of maps; a single one is wrapped so that the loop serves both.
    for (const Node& source : merged.IsList() ? merged.AsList() : std::vector{merged}) {
        for (const Node& entry : source.AsMap()) {
            if (!map.Has(entry.GetKey())) map.Set(entry.GetKey(), entry);
        }
    }
}

Node ConvertMap(const YAML::Node& yaml, const FileName& file) {
    Node map(Node::Kind::Map);
    std::set<std::string> written;
    for (const auto& entry : yaml) {
        // A null value's own mark lies at whatever follows it, so a value is placed by its key.
        const int line = entry.first.Mark().line + 1;
        const std::string key = Convert(entry.first, file, line).AsText();
        Node value = Convert(entry.second, file, line);
        // Kept apart from the map, which may already hold the key from a merge; that is no
        // duplicate.
        if (!written.insert(key).second) value.Fail(Base::Format("the key '{0}' appears twice", key));
        if (key == "<<") {
            MergeInto(map, value);
        } else {
            // Replaces a merged value. With {x: 1, y: 2} merged, writing x: 5 before or after the
            // "<<" gives x: 5 and y: 2.
            map.Set(key, std::move(value));
        }
    }
    return map;
}

Node Convert(const YAML::Node& yaml, const FileName& file, int line) {
    Node node;
    if (yaml.IsScalar()) {
        node = Node(yaml.Scalar());
    } else if (yaml.IsMap()) {
        node = ConvertMap(yaml, file);
    } else if (yaml.IsSequence()) {
        node = Node(Node::Kind::List);
        for (const YAML::Node& item : yaml) node.Add(Convert(item, file, item.Mark().line + 1));
    }
    // Set last because the branches above assign a whole new node. A null value matches no branch
    // and stays an empty node, but still gets its place.
    node.SetPlace(file, line);
    return node;
}

}  // namespace

Node ParseYaml(std::string_view text, const std::string& fileName) {
    try {
        Node document = Convert(YAML::Load(std::string(text)), std::make_shared<const std::string>(fileName), 1);
        // Dropped only after loading, so aliases elsewhere can still refer to anchors inside these
        // entries.
        std::erase_if(document.EditItems(), [](const Node& entry) { return entry.GetKey().starts_with('_'); });
        return document;
    } catch (const YAML::Exception& error) {
        // yaml-cpp counts lines from 0.
        throw Base::ContentError(Base::Format("{0}:{1}: {2}", fileName, error.mark.line + 1, error.msg));
    }
}

Node Source::ParseYaml() const { return Pack::ParseYaml(bytes, path); }

}  // namespace Pack
