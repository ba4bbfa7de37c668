/*
 * Two components write into an Engine::Text. For AutoTranslation, waking, a new key and a language
 * change all end in Translate, which looks up the key, fills in any stored values and then applies
 * the letter case. TextCountChanger writes a number and may play a short scale pop.
 */
#include "pellam/ui/TranslatedLabels.h"

#include "base/LetterCase.h"
#include "base/Text.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "pellam/tables/TDLanguage.h"
#include "pellam/ui/UIMgr.h"
#include "pellam/ui/UIRoot.h"

namespace Pellam {
namespace {

constexpr float kPopScale = 1.2f;
constexpr float kPopOutSeconds = 0.3f;
constexpr float kPopBackSeconds = 0.2f;

std::string PostProcess(const std::string& text, TransTxtPostType type) {
    // Capital1stAny relies on this: substr(1) of an empty string throws std::out_of_range.
    if (text.empty()) return text;
    switch (type) {
        case TransTxtPostType::None: break;
        case TransTxtPostType::ToUpper: return Base::ToUpperLetters(text);
        case TransTxtPostType::ToLower: return Base::ToLowerLetters(text);
        case TransTxtPostType::Capital1st: return Base::Capitalize(text);
        case TransTxtPostType::Capital1stAny: return Base::ToUpper(text.substr(0, 1)) + text.substr(1);
    }
    return text;
}

}  // namespace

void AutoTranslation::Describe(Engine::Fields<AutoTranslation>& fields) {
    fields.Optional("m_Key", &AutoTranslation::m_Key);
    fields.Optional("m_Text", &AutoTranslation::m_Text);
    fields.Optional("m_Type", &AutoTranslation::m_Type);
}

void AutoTranslation::ReTranslationAll() {
    const Handle<UIMgr> panels = UIMgr::Existing();
    if (!panels || !panels->uiRoot()) return;
    for (const auto& label : panels->uiRoot()->Object().GetComponentsInChildren<AutoTranslation>()) {
        // Translate is virtual, and an override may destroy a label that is still to come in the
        // list.
        if (label) label->Translate();
    }
}

void AutoTranslation::SetKey(std::string key) {
    m_Key = std::move(key);
    Translate();
}

void AutoTranslation::SetKeyValue(std::string key, std::vector<Base::FormatArg> value) {
    // Stored first, because SetKey translates at once and would otherwise use the previous values.
    m_Value = std::move(value);
    SetKey(std::move(key));
}

void AutoTranslation::Translate() {
    if (!m_Text) m_Text = GetComponent<Engine::Text>();
    if (!m_Text) return Log::e("Not Find Text Componment On:{0}", Object().GetName());
    const std::string text = TDLanguageTable::Get(m_Key);
    // The letter case comes last and so changes the values too: "{0} gold" filled with "ten"
    // becomes "TEN GOLD" under ToUpper.
    m_Text->SetText(PostProcess(m_Value ? Base::FormatList(text, *m_Value) : text, m_Type));
}

void TextCountChanger::Describe(Engine::Fields<TextCountChanger>& fields) {
    fields.Optional("m_Label", &TextCountChanger::m_Label);
}

void TextCountChanger::OnCreate() {
    if (!m_Label) m_Label = GetComponent<Engine::Text>();
}

void TextCountChanger::SetCount(int count, bool anim) {
    // The count starts at -1, so the first number appears without a pop, as does a change from 0
    // to 3; 3 to 4 pops.
    if (m_Count > 0 && anim) PlayPopAnim();
    m_Count = count;
    m_Label->SetText(std::to_string(count));
}

void TextCountChanger::PlayPopAnim() {
    // Otherwise two sequences would drive the same scale. The new one starts from wherever the old
    // one stopped and still ends at 1.
    m_Tweener.Kill();
    m_Tweener = Engine::Tweens::MakeSequence()
                    .Then(Engine::Tweens::Scale(GetObject(), kPopScale, kPopOutSeconds))
                    .Then(Engine::Tweens::Scale(GetObject(), 1.0f, kPopBackSeconds));
}

}  // namespace Pellam
