#pragma once

// Kept in reserve: part of the game's side of the framework's guide engine, which nothing in the game starts. The
// tutorial that players meet is TestGuideMgr's.

#include "game/Common.h"
#include "pellam/ui/AbstractAnimPanel.h"
#include "reserve/pellam/guide/GuidePanels.h"

namespace Engine {
class Image;
class SpriteAtlas;
class Text;
}  // namespace Engine

// The panels of the guide commands. Their arguments are the commands' parameters, of which the first is the
// command's own.
namespace Torvane::Game {

// Base of a guide panel that closes once it has hidden. If the next step opens it meanwhile, it shows again instead.
class GuideAnimPanel : public AbstractAnimPanel {
public:
    void Dismiss();

protected:
    void OnPanelOpen(const Args& args) override;
    void OnPanelHideComplete() override;

private:
    bool m_IsReopened = false;
};

// A speech bubble and a hand. Arguments from the second on, each optional after the first: a language key, the
// finder of the bubble's anchor, its offset "x|y|z", and the finders of the hand's start and end.
class GuideWordsPanel final : public GuideAnimPanel {
public:
    static void Describe(Engine::Fields<GuideWordsPanel>& fields);

protected:
    void OnUIInit() override;
    void OnPanelOpen(const Args& args) override;

private:
    Handle<SceneObject> m_ObjGuide;
    Handle<Engine::Image> m_ImgGuideHand;
    Vector3 m_HomePos{};  // Of the bubble, in the template.
};

// An item with an OK button, for templates that want one.
class GuideWordItem final : public Engine::Component {
public:
    static void Describe(Engine::Fields<GuideWordItem>& fields);

    void OnShow() {}

    Handle<Engine::Button> buttonOk;
};

// A speech bubble that bobs over an object and stays on the screen. Arguments from the second on: a language key, a
// finder, and an offset "x|y|z". Either of the last two may be "null" to keep what the last opening gave.
class MyGuideWordsPanel final : public GuideAnimPanel {
public:
    static void Describe(Engine::Fields<MyGuideWordsPanel>& fields);

    // Where the object is; zero without one.
    Vector3 GetTipPos() const { return m_Target ? m_Target->GetPosition() : Vector3(); }

protected:
    void OnPanelOpen(const Args& args) override;
    void OnUpdate() override { Place(); }

private:
    void Place();

    Handle<SceneObject> m_ObjGuide;
    Handle<Engine::Text> m_TxtTip;
    Handle<SceneObject> m_Target;
    Vector3 m_OffsetPos{};
    Vector3 m_MoveToPos{0, 15, 0};
    BobbingMarker m_Marker;
};

// A hand at a place. Arguments: whether the place is in the scene rather than the UI, the place, a local offset,
// and optionally an object to follow and a world offset to keep from it.
class SimpleGuideHandPanel final : public AbstractPanel {
public:
    static void Describe(Engine::Fields<SimpleGuideHandPanel>& fields);

protected:
    void OnPanelOpen(const Args& args) override;
    void OnClose() override;
    void OnLateUpdate() override;

private:
    Handle<SceneObject> m_TrsGuide;
    Handle<SceneObject> m_TrsFollow;
    Vector3 m_WorldOffset{};
};

// Asks the base where an upgrade or unlock button is. Arguments, as texts: whether it unlocks, and the factory.
class MyGuideUpgradeButtonPanel final : public GuideAnimPanel {
public:
    static void Describe(Engine::Fields<MyGuideUpgradeButtonPanel>& fields);

    void OnClickClose() { Dismiss(); }
    void xxx() {}

protected:
    void OnUIInit() override;
    void OnPanelOpen(const Args& args) override;

private:
    std::vector<std::shared_ptr<Engine::SpriteAtlas>> m_Atlas;
    Handle<Engine::Button> m_BtnUpgrade;
    Handle<Engine::Button> m_BtnUnlock;
    Handle<Engine::Button> m_BtnClose;
};

}  // namespace Torvane::Game
