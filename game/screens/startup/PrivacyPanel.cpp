/*
 * Shows one of two privacy texts, picked by a field that the template may set, and closes when its
 * button is clicked.
 */
#include "game/screens/startup/PrivacyPanel.h"

#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"

namespace Torvane::Game {

void PrivacyPanel::Describe(Engine::Fields<PrivacyPanel>& fields) {
    fields.Inherit<AbstractPanel>();
    fields.Required("m_BtnOk", &PrivacyPanel::m_BtnOk);
    fields.Optional("m_PrivacyType", &PrivacyPanel::m_PrivacyType);
    fields.Required("m_TxtQuillon", &PrivacyPanel::m_TxtQuillon);
    fields.Required("m_TxtLumbra", &PrivacyPanel::m_TxtLumbra);
}

void PrivacyPanel::OnUIInit() {
    AbstractPanel::OnUIInit();
    m_BtnOk->clicked.Add({this, &PrivacyPanel::CloseSelfPanel});
}

void PrivacyPanel::OnOpen() {
    AbstractPanel::OnOpen();
    // Exactly one of the two texts is active after this: any type other than Lumbra shows the
    // Quillon one.
    const bool isLumbra = m_PrivacyType == PrivacyType::Lumbra;
    m_TxtLumbra->Object().SetActive(isLumbra);
    m_TxtQuillon->Object().SetActive(!isLumbra);
}

}  // namespace Torvane::Game
