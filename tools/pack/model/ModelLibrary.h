#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>

#include "base/Node.h"
#include "engine/render/Mesh.h"
#include "tools/pack/model/Piece.h"

namespace Pack {

using Base::Node;

// The palette and the models of a package, in the language that docs/art.md describes. Every operation throws
// Base::ContentError for a mistake.
class ModelLibrary {
public:
    // Gives the object tree of the template that the node names, with its includes applied.
    using RigSource = std::function<Node(const Node& name)>;

    explicit ModelLibrary(RigSource rigs) : m_Rigs(std::move(rigs)) {}

    // Each takes an entry of a map, whose key is the name.
    void AddColor(const Node& entry);
    void AddModel(const Node& entry);

    // Null when there is none.
    const Vector3* FindColor(std::string_view name) const;
    const Node* FindModel(std::string_view name) const;
    // Where each object of a rig rests in the model, after the turns that `pose` gives by name.
    std::map<std::string, Matrix4> PlaceBones(const Node& rig, const Node& pose) const;

    // The model needn't be one of the library's.
    std::shared_ptr<Engine::Mesh> Build(const Node& model) const;
    // A text that holds everything the model's mesh depends on.
    std::string Fingerprint(const Node& model) const;

private:
    void Describe(const Node& node, std::set<const Node*>& seen, std::string& text) const;

    RigSource m_Rigs;
    std::map<std::string, Vector3, std::less<>> m_Colors;
    std::map<std::string, Node, std::less<>> m_Models;
};

}  // namespace Pack
