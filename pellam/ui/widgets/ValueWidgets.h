#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "pellam/kernel/BigInteger.h"
#include "pellam/kernel/Run.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Pellam {

// Counts seconds of game time up or down on a label, in a rhythm that starts when it is created.
class TimeLabel final : public Engine::Component {
public:
    enum class TimeMode { Normal, CoundDown };
    using TimeFormater = Delegate<std::string(int seconds)>;

    static void Describe(Engine::Fields<TimeLabel>& fields);

    // Runs once for each time that is set, when the count passes below 0.
    Run<> OnTimeReach;
    // By default the two largest units are shown.
    TimeFormater CustomFormater;

    Handle<Engine::Text> textLabel() const { return m_TimeLabel; }
    int time() const { return m_Time; }
    // Takes the first step at once: counting down from 10 shows 9.
    void SetTime(int time);
    // Shows 0 for a negative time.
    bool zeroPretect() const { return m_ZeroPretect; }
    void SetZeroPretect(bool protect) { m_ZeroPretect = protect; }
    TimeMode timeMode() const { return m_TimeMode; }
    void SetTimeMode(TimeMode mode) { m_TimeMode = mode; }
    bool isRunning() const { return m_IsRunning; }
    void SetIsRunning(bool running) { m_IsRunning = running; }

protected:
    void OnCreate() override;

private:
    void Tick(int count);
    void ShowTime();

    Handle<Engine::Text> m_TimeLabel;
    bool m_ZeroPretect = false;
    TimeMode m_TimeMode = TimeMode::CoundDown;
    int m_Time = -1;
    bool m_HasTimeReach = true;
    bool m_IsRunning = true;
    double m_NextTick = 0;
};

constexpr auto EnumNames(TimeLabel::TimeMode) {
    using enum TimeLabel::TimeMode;
    return std::to_array<Engine::EnumName<TimeLabel::TimeMode>>({{"Normal", Normal}, {"CoundDown", CoundDown}});
}

// Rolls the number on a label towards a new value.
class NumberUpdateAnim final : public Engine::Component {
public:
    static void Describe(Engine::Fields<NumberUpdateAnim>& fields);

    // `unit` goes before the number.
    void InitLabel(BigInteger number, std::string unit = {});
    // During a roll this changes only the value that the roll ends on.
    void SetTargetValue(BigInteger num, float dur);

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    void Show();

    Handle<Engine::Text> m_ShowNumberLabel;
    BigInteger m_Number;
    BigInteger m_TargetNumber;
    BigInteger m_StepValue;  // The whole change, as it was at the start.
    bool m_IsChange = false;
    float m_Duration = 0;
    float m_Passtime = 0;
    std::string m_Unit;
};

// A bar of several images, which fill one after another.
class MultiStepProgressBar final : public Engine::Component {
public:
    using Images = std::vector<Handle<Engine::Image>>;

    static void Describe(Engine::Fields<MultiStepProgressBar>& fields);

    float progress() const { return m_Progress; }
    void SetProgress(float progress);
    const Images& targetImages() const { return m_TargetImages; }
    void SetTargetImages(Images images) { m_TargetImages = std::move(images); }
    // Each image's share of the whole bar.
    const std::vector<float>& precents() const { return m_Precents; }
    void SetPrecents(std::vector<float> shares) { m_Precents = std::move(shares); }

protected:
    void OnCreate() override;

private:
    void BuildFromLayout();

    bool m_AutoBiild = false;  // Takes the shares from the images' widths, and missing images from its children.
    Images m_TargetImages;
    float m_Progress = 0;
    std::vector<float> m_Precents;
};

}  // namespace Pellam
