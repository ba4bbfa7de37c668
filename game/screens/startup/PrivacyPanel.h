/*
 * Declares a panel that holds two texts, and the enum that says which of them is shown.
 */
#pragma once

#include "game/Common.h"
#include "game/enums/Define.h"
#include "pellam/ui/AbstractPanel.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Torvane::Game {

enum class PrivacyType { QuillonPlay, Lumbra };

// The names follow the order of the enum, so a new value needs its name at the same position.
constexpr auto EnumNames(PrivacyType) { return Define::NameInOrder<PrivacyType>("QuillonPlay", "Lumbra"); }

// The privacy notice of whichever publisher its template names.
class PrivacyPanel final : public AbstractPanel {
public:
    static void Describe(Engine::Fields<PrivacyPanel>& fields);

private:
    void OnUIInit() override;
    void OnOpen() override;

    Handle<Engine::Button> m_BtnOk;
    // Stands when the template leaves this field out.
    PrivacyType m_PrivacyType = PrivacyType::QuillonPlay;
    Handle<Engine::Text> m_TxtQuillon;
    Handle<Engine::Text> m_TxtLumbra;
};

}  // namespace Torvane::Game
