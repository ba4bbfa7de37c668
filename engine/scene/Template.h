#pragma once

#include "engine/assets/Asset.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

// A subtree of objects to make copies of. It keeps one original, which can be read but is in no scene and runs
// no hook but OnLoaded. Copies don't depend on the template.
class Template final : public Asset {
public:
    static constexpr std::string_view kKind = "template";

    // Throws Base::ContentError, with a line for each mistake in the document.
    explicit Template(const Node& document);
    ~Template() override;

    Handle<SceneObject> GetRoot() const { return m_Root; }

    Handle<SceneObject> Instantiate(Handle<SceneObject> parent = {}) const {
        return Engine::Instantiate(m_Root, parent);
    }
    Handle<SceneObject> Instantiate(Vector3 position, Quaternion rotation, Handle<SceneObject> parent = {}) const {
        return Engine::Instantiate(m_Root, position, rotation, parent);
    }

private:
    Handle<SceneObject> m_Root;
};

// A scene as content describes it: the children of its original become the scene's top-level objects.
class SceneAsset final : public Asset {
public:
    static constexpr std::string_view kKind = "scene";

    explicit SceneAsset(const Node& document) : m_Content(document) {}

    Handle<SceneObject> GetRoot() const { return m_Content.GetRoot(); }

private:
    Template m_Content;
};

}  // namespace Engine
