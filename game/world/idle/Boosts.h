#pragma once

#include <vector>

#include "game/Common.h"
#include "pellam/kernel/Singleton.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine

namespace Torvane::Game {

// The boost that doubles the idle battle's coins, and the track on its panel that counts ads toward a diamond
// bonus. The end time and the count are in the player's record. Times are in seconds.
class DoubleIncomeCtrl final : public TSingleton<DoubleIncomeCtrl> {
public:
    using Images = std::vector<Handle<Engine::Image>>;

    int doubleIncomeTimeRemain() const;
    bool isDoubleIncomeTimeRemain() const { return doubleIncomeTimeRemain() > 0; }

    // The nodes count from 1, and line i - 1 leads to node i. `currentIndex` of them are lit.
    void Init(int nodeAllCounts, int currentIndex, Images imgYellowList, Images imgYellowLineList);
    void SetStatus(int currentNodeIndex);
    // Switches the first `index` nodes and their lines. Images of a panel that has closed are passed over.
    void SetActive(int index, bool flag);
    void ResetAllNodes() { SetActive(m_AllNodeCounts, false); }
    // Counts one ad. Every third pays the diamonds and starts the count again, whether or not the panel is open.
    void CheckAndSetNodeCount();

    void SetImgActive(Handle<Engine::Image> image, bool flag);
    void SetTextActiveColor(Handle<Engine::Text> text, bool flag);
    // As 01:02:05.
    void SetTextCD(Handle<Engine::Text> text, int cdTime);
    void SetTimeRemain(Handle<Engine::Text> text, int remainTime);
    void SetProgress(Handle<Engine::Image> image, int remainTime, int maxTime);

private:
    int m_AllNodeCounts = 0;
    int m_NodeIndex = 0;
    Images m_ImgYellowList;
    Images m_ImgYellowLineList;
};

// The boost that keeps every factory in full turbo. Its end time is in the player's record.
class DoubleSpeedCtrl final : public TSingleton<DoubleSpeedCtrl> {
public:
    // In seconds.
    int doubleSpeedTimeRemain() const;

    // Locks or frees the button, and dims or lights the "imgAd" and "txtGet" inside it.
    void SetBtn(Handle<Engine::Button> button, bool flag);
    // Seconds, as 10:05.
    void SetTextCD(Handle<Engine::Text> text, int cdTime);
    // Minutes, as 4/10Min.
    void SetTimeRemain(Handle<Engine::Text> text, int remainTime, int maxTime);
    void SetProgress(Handle<Engine::Image> image, int remainTime, int maxTime);
};

}  // namespace Torvane::Game
