/*
 * Drives three display widgets: a seconds counter, a rolling number and a bar of several images.
 * The counter reschedules itself on the game timer, and a tick or a newly set time moves it one
 * step while it runs. The number moves once a frame during a roll and lands on its target. The bar
 * splits one progress value by the images' shares, so the shares must be in place before
 * SetProgress.
 */
#include "pellam/ui/widgets/ValueWidgets.h"

#include "base/Numeric.h"
#include "engine/app/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "pellam/kernel/Timer.h"
#include "pellam/tables/DateFormatHelper.h"

namespace Pellam {

void TimeLabel::Describe(Engine::Fields<TimeLabel>& fields) {
    fields.Optional("m_TimeLabel", &TimeLabel::m_TimeLabel);
    fields.Optional("m_ZeroPretect", &TimeLabel::m_ZeroPretect);
    fields.Optional("m_TimeMode", &TimeLabel::m_TimeMode);
    fields.Optional("m_IsRunning", &TimeLabel::m_IsRunning);
}

void TimeLabel::OnCreate() {
    if (!m_TimeLabel) m_TimeLabel = GetComponent<Engine::Text>();
    // A repeating timer loses up to a frame on each tick, so each one is aimed at a whole second from the start.
    m_NextTick = Engine::Time::GameSeconds();
    Tick(0);
}

void TimeLabel::Tick(int /*count*/) {
    // A tick due at 5 that arrives at 5.02 waits 0.98 seconds for 6, so delays don't add up. Ticks
    // go on while the label is stopped, which keeps the rhythm.
    m_NextTick += 1;
    Timer::S()->Post2Scale({this, &TimeLabel::Tick}, static_cast<float>(m_NextTick - Engine::Time::GameSeconds()));
    ShowTime();
}

void TimeLabel::SetTime(int time) {
    if (time != m_Time) m_HasTimeReach = false;
    m_Time = time;
    ShowTime();
}

// Steps the count as well as drawing it, so an extra call costs a second.
void TimeLabel::ShowTime() {
    if (!m_IsRunning || !m_TimeLabel) return;
    m_Time = Base::WrapAdd(m_Time, m_TimeMode == TimeMode::CoundDown ? -1 : 1);
    const int shown = m_ZeroPretect ? std::max(m_Time, 0) : m_Time;
    m_TimeLabel->SetText(CustomFormater ? CustomFormater(shown) : DateFormatHelper::FormatMaxUnitTimeOutTwo(shown));
    // Counting down from 1 shows 0 first and gets here with -1 a tick later. The flag is raised
    // before the call, so the handler may itself set a new time.
    if (OnTimeReach && m_Time < 0 && !std::exchange(m_HasTimeReach, true)) OnTimeReach();
}

void NumberUpdateAnim::Describe(Engine::Fields<NumberUpdateAnim>& fields) {
    fields.Optional("m_ShowNumberLabel", &NumberUpdateAnim::m_ShowNumberLabel);
}

void NumberUpdateAnim::OnCreate() {
    if (!m_ShowNumberLabel) m_ShowNumberLabel = GetComponent<Engine::Text>();
}

void NumberUpdateAnim::InitLabel(BigInteger number, std::string unit) {
    m_Number = std::move(number);
    m_Unit = std::move(unit);
    Show();
}

void NumberUpdateAnim::SetTargetValue(BigInteger num, float dur) {
    m_TargetNumber = std::move(num);
    if (m_IsChange || m_TargetNumber == m_Number) return;
    m_Duration = dur;
    m_Passtime = 0;
    m_StepValue = m_TargetNumber - m_Number;
    m_IsChange = true;
}

void NumberUpdateAnim::OnUpdate() {
    const float frame = Engine::Time::Delta();
    if (!m_IsChange || frame <= 0) return;
    m_Passtime += frame;
    m_IsChange = m_Passtime < m_Duration;
    // A change of 100 over 1 second in frames of 0.25 shows 25, 50, 75 and then the target itself,
    // which absorbs remainders and a target changed midway. During the roll the duration exceeds
    // the frame, so the divisor is at least 1.
    m_Number = m_IsChange ? m_Number + m_StepValue / Base::ToInt(m_Duration / frame) : m_TargetNumber;
    Show();
}

void NumberUpdateAnim::Show() {
    if (m_ShowNumberLabel) m_ShowNumberLabel->SetText(m_Unit + m_Number.ToString());
}

void MultiStepProgressBar::Describe(Engine::Fields<MultiStepProgressBar>& fields) {
    fields.Optional("m_AutoBiild", &MultiStepProgressBar::m_AutoBiild);
    fields.Optional("m_TargetImages", &MultiStepProgressBar::m_TargetImages);
    fields.Optional("m_Progress", &MultiStepProgressBar::m_Progress);
    fields.Optional("m_Precents", &MultiStepProgressBar::m_Precents);
}

void MultiStepProgressBar::OnCreate() {
    if (m_AutoBiild) BuildFromLayout();
    SetProgress(m_Progress);
}

void MultiStepProgressBar::BuildFromLayout() {
    if (m_TargetImages.empty()) {
        for (const auto& child : Object().GetChildren()) {
            if (const auto image = child->GetComponent<Engine::Image>()) m_TargetImages.push_back(image);
        }
    }
    const float width = Engine::UIRect::Of(Object()).width;
    m_Precents.clear();
    // A missing image gets a share of 0, which keeps both lists in step.
    for (const auto& image : m_TargetImages)
        m_Precents.push_back(image && width > 0 ? image->GetRect().width / width : 0);
}

void MultiStepProgressBar::SetProgress(float progress) {
    m_Progress = Engine::Clamp01(progress);
    float before = 0;
    for (std::size_t i = 0; i < std::min(m_TargetImages.size(), m_Precents.size()); ++i) {
        // With shares 0.5, 0.3 and 0.2, a progress of 0.6 passes 1.2, about 0.33 and -1.
        if (m_TargetImages[i]) m_TargetImages[i]->SetFillAmount((m_Progress - before) / m_Precents[i]);
        before += m_Precents[i];
    }
}

}  // namespace Pellam
