#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "pellam/Common.h"

namespace Engine {
class Text;
}

namespace Pellam {

// Capital1stAny only raises a first letter from a to z.
enum class TransTxtPostType { None, ToUpper, ToLower, Capital1st, Capital1stAny };

constexpr auto EnumNames(TransTxtPostType) {
    using enum TransTxtPostType;
    return std::to_array<Engine::EnumName<TransTxtPostType>>({{"None", None},
                                                              {"ToUpper", ToUpper},
                                                              {"ToLower", ToLower},
                                                              {"Capital1st", Capital1st},
                                                              {"Capital1stAny", Capital1stAny}});
}

// Fills a label from a key of the language table, and again when the language changes.
class AutoTranslation : public Engine::Component {
public:
    static void Describe(Engine::Fields<AutoTranslation>& fields);
    // Translates every active label below the UI root.
    static void ReTranslationAll();

    const std::string& sKey() const { return m_Key; }
    void SetKey(std::string key);
    // The text is then a format, filled with `value`.
    void SetKeyValue(std::string key, std::vector<Base::FormatArg> value);
    virtual void Translate();

protected:
    void OnCreate() override { Translate(); }

private:
    std::string m_Key;
    Handle<Engine::Text> m_Text;
    TransTxtPostType m_Type = TransTxtPostType::None;
    std::optional<std::vector<Base::FormatArg>> m_Value;
};

// Shows a number, which pops when it changes.
class TextCountChanger : public Engine::Component {
public:
    static void Describe(Engine::Fields<TextCountChanger>& fields);

    // It pops only when the number shown so far is above 0.
    void SetCount(int count, bool anim = true);
    void PlayPopAnim();

protected:
    void OnCreate() override;

private:
    Handle<Engine::Text> m_Label;
    int m_Count = -1;
    Engine::Tween m_Tweener;
};

}  // namespace Pellam
