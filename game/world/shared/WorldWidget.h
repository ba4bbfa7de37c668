#pragma once

#include "engine/scene/SceneObject.h"
#include "game/Common.h"
#include "pellam/ui/world/WorldUI.h"

namespace Torvane::Game {

// Base of the small pooled pieces of UI that float over the world. WorldOverlay hands them out. A new one is scaled
// to nothing until it is given its value.
class WorldWidget : public WorldUIBindTransform {
public:
    // Has the widget follow the object, or stay where it is put when that is null.
    void Bind(Handle<SceneObject> target);
    // Stops it and returns it to its pool. Whoever held it must forget it.
    virtual void Recycle();

    int timesRecycled() const { return m_TimesRecycled; }

protected:
    // An override calls the base version.
    void OnCreate() override { SetScale(0); }

    // What it follows may be destroyed at any time. It then stays where it is, and sleeps until it is bound again:
    // every setter that binds it anew while it has a UI target comes through OnWorldUIBinding, and Bind sets both.
    void OnLateUpdate() override {
        if (!followTransform()) return Sleep(Engine::Hook::LateUpdate);
        WorldUIBindTransform::OnLateUpdate();
    }
    void OnWorldUIBinding() override {
        Wake(Engine::Hook::LateUpdate);
        WorldUIBindTransform::OnWorldUIBinding();
    }

    void SetScale(float scale) { Object().SetLocalScale(Vector3(scale)); }

private:
    int m_TimesRecycled = 0;
};

// A soldier's bar of the time he has left. It stays over him until he recycles it.
class LifeBar : public WorldWidget {
public:
    // From 0 to 1.
    virtual void SetValue(float value) = 0;
};

// One use of a widget that will return to its pool by itself, and may by now be serving someone else.
class WidgetLoan {
public:
    WidgetLoan() = default;
    explicit WidgetLoan(Handle<WorldWidget> widget) : m_Widget(widget), m_Use(widget ? widget->timesRecycled() : 0) {}

    // Null once this use is over.
    Handle<WorldWidget> Get() const { return m_Widget && m_Widget->timesRecycled() == m_Use ? m_Widget : nullptr; }
    // Recycles the widget, if it is still in this use.
    void End() const {
        if (const auto widget = Get()) widget->Recycle();
    }

private:
    Handle<WorldWidget> m_Widget;
    int m_Use = 0;
};

}  // namespace Torvane::Game
