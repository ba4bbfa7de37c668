/*
 * Turns the remaining times and ad count in the player's record into texts, fill amounts and lit
 * images, and pays the diamond bonus. For the income track, Init must come first: it stores the
 * images and the node total, which SetStatus then uses to clear the track and light it up to the
 * current node. Counting an ad changes the record only, so the track shows the new count after the
 * next Init or SetStatus. The speed boost stores nothing here and just formats what it is given.
 */
#include "game/world/idle/Boosts.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/core/economy/PropMgr.h"
#include "game/core/record/PlayerInfoMgr.h"
#include "game/world/shared/WorldOverlay.h"

namespace Torvane::Game {
namespace {

constexpr int kAdsForBonus = 3;
constexpr int kBonusDiamonds = 60;

constexpr Color kLitText{0.14509805f, 0.8627451f, 0.96862745f};
constexpr Color kUnlitText{0.1764706f, 0.17254902f, 0.17254902f};
constexpr Color kDimmed = {1, 1, 1, 0.3137255f};

// Gives null past the end of the list, and SetImgActive skips a null. Indexes must not be
// negative; the callers here start from 0.
Handle<Engine::Image> ImageAt(const DoubleIncomeCtrl::Images& images, int index) {
    return index < std::ssize(images) ? images[index] : nullptr;
}

// The cast comes before the division: 900 of 3600 seconds gives 0.25, where whole numbers would
// give 0. A negative part counts as 0, and whole must be above 0.
void ShowShare(Handle<Engine::Image> image, int part, int whole) {
    image->SetFillAmount(static_cast<float>(std::max(part, 0)) / static_cast<float>(whole));
}

}  // namespace

int DoubleIncomeCtrl::doubleIncomeTimeRemain() const { return PlayerInfoMgr::data()->GetDoubleIncomeRemainTime(); }

void DoubleIncomeCtrl::Init(int nodeAllCounts, int currentIndex, Images imgYellowList, Images imgYellowLineList) {
    m_AllNodeCounts = nodeAllCounts;
    m_ImgYellowList = std::move(imgYellowList);
    m_ImgYellowLineList = std::move(imgYellowLineList);
    SetStatus(currentIndex);
}

void DoubleIncomeCtrl::SetStatus(int currentNodeIndex) {
    m_NodeIndex = currentNodeIndex;
    // SetActive only touches nodes up to its index, so a fall from 2 to 1 would leave node 2 lit
    // without this clearing.
    ResetAllNodes();
    SetActive(m_NodeIndex, true);
}

void DoubleIncomeCtrl::SetActive(int index, bool flag) {
    for (int i = 1; i <= std::min(index, static_cast<int>(m_ImgYellowList.size())); ++i) {
        SetImgActive(ImageAt(m_ImgYellowList, i), flag);
        SetImgActive(ImageAt(m_ImgYellowLineList, i - 1), flag);
    }
}

void DoubleIncomeCtrl::CheckAndSetNodeCount() {
    auto& record = *PlayerInfoMgr::data();
    // The present ad is not in the count yet, hence the - 1: calls that find 0 or 1 are just
    // counted, and the one that finds 2 resets the count and pays.
    if (record.GetActiveNodeCount() < kAdsForBonus - 1) return record.SetActiveNodeCount();

    record.ResetNodeCount();
    PropMgr::S()->AddPropByType(Define::PropType::Diamond, kBonusDiamonds);
    // The image only supplies the place where the diamonds appear. They have been credited above,
    // so a closed panel costs the player nothing.
    const auto lastNode = ImageAt(m_ImgYellowList, kAdsForBonus);
    if (lastNode && WorldOverlay::S()) WorldOverlay::S()->AllocateDiamondUIRandom(lastNode->Object().GetPosition());
}

void DoubleIncomeCtrl::SetImgActive(Handle<Engine::Image> image, bool flag) {
    if (image) image->SetEnabled(flag);
}

void DoubleIncomeCtrl::SetTextActiveColor(Handle<Engine::Text> text, bool flag) {
    text->SetColor(flag ? kLitText : kUnlitText);
}

void DoubleIncomeCtrl::SetTextCD(Handle<Engine::Text> text, int cdTime) {
    text->SetText(Format("{0:D2}:{1:D2}:{2:D2}", cdTime / 3600, cdTime % 3600 / 60, cdTime % 60));
}

void DoubleIncomeCtrl::SetTimeRemain(Handle<Engine::Text> text, int remainTime) {
    SetTextCD(text, std::max(remainTime, 0));
}

void DoubleIncomeCtrl::SetProgress(Handle<Engine::Image> image, int remainTime, int maxTime) {
    ShowShare(image, remainTime, maxTime);
}

int DoubleSpeedCtrl::doubleSpeedTimeRemain() const { return PlayerInfoMgr::data()->GetDoubleSpeedRemainTime(); }

void DoubleSpeedCtrl::SetBtn(Handle<Engine::Button> button, bool flag) {
    button->SetInteractive(flag);
    // Both children must exist under the button, each with a Graphic, because the lookups are used
    // unchecked.
    for (const char* name : {"imgAd", "txtGet"}) {
        button->Object().FindDescendant(name)->GetComponent<Engine::Graphic>()->SetColor(flag ? Color::White : kDimmed);
    }
}

void DoubleSpeedCtrl::SetTextCD(Handle<Engine::Text> text, int cdTime) {
    // Minutes are not split into hours: 605 seconds give 10:05, and 3725 give 62:05.
    text->SetText(Format("{0:D2}:{1:D2}", cdTime / 60, cdTime % 60));
}

void DoubleSpeedCtrl::SetTimeRemain(Handle<Engine::Text> text, int remainTime, int maxTime) {
    text->SetText(Format("{0}/{1}Min", std::max(remainTime, 0), maxTime));
}

void DoubleSpeedCtrl::SetProgress(Handle<Engine::Image> image, int remainTime, int maxTime) {
    ShowShare(image, remainTime, maxTime);
}

}  // namespace Torvane::Game
