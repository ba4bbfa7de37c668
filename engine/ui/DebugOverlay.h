#pragma once

#include <string>
#include <vector>

#include "base/Delegate.h"
#include "engine/Math.h"

namespace Engine {

class DrawList;

// Lines of text over everything else, for developers. Nothing is kept: in each frame that is drawn, the listeners
// say what to show.
class DebugOverlay {
public:
    // Listeners must only add labels, since a frame that isn't drawn doesn't call them.
    static Base::Signal<DebugOverlay&>& Drawing();

    // Below the labels added before it, from the top left of the screen. Long lines wrap.
    void Label(std::string text, Color color = Color::White) { m_Labels.push_back({std::move(text), color}); }

    struct Line {
        std::string text;
        Color color;
    };
    // What the listeners would show now.
    static std::vector<Line> Collect();
    static void Draw(DrawList& list);

private:
    std::vector<Line> m_Labels;
};

}  // namespace Engine
