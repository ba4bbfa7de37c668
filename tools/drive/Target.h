#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/SceneObject.h"

namespace Drive {

// Something on the screen, as a script names it: a component class, meaning its first shown instance, and then
// any of its described fields. "GamingPanel.m_LstWeapon[1].m_BtnChoose"
class Target {
public:
    // Throws std::runtime_error when there is no such class.
    explicit Target(std::string_view text);

    // Null unless it is shown. Throws std::runtime_error for a field that the class doesn't have.
    Engine::Handle<Engine::SceneObject> FindShown() const;
    // The same, but it also throws when it isn't shown.
    Engine::Handle<Engine::SceneObject> Require() const;

private:
    Engine::Handle<Engine::Component> FindInstance() const;

    std::string m_Text;
    const Engine::ComponentClass* m_Class = nullptr;
    std::vector<std::string> m_Steps;
};

// Where the object is on the screen, in pixels from the bottom left; a point for one in the 3D world. Nothing
// unless it is active, on the screen and on a layer that is drawn.
std::optional<Engine::Rect> FindOnScreen(const Engine::SceneObject& object);

// Whether a tap on the middle of a shown UI object would reach it, rather than something that lies over it.
bool IsReachable(const Engine::SceneObject& object);

}  // namespace Drive
