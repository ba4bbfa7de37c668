#pragma once

#include "pellam/ui/AbstractPanel.h"

namespace Engine {
class Image;
}

namespace Pellam {

// Dims and blocks what lies below a dialog. One instance serves them all, just below the topmost.
class MaskPanel final : public AbstractPanel {};

// A mask that fades in when it opens and out when it closes.
class MyMaskPanel final : public AbstractPanel {
public:
    static void Describe(Engine::Fields<MyMaskPanel>& fields);

protected:
    void OnOpen() override;
    void OnClose() override { FadeTo(0); }

private:
    void FadeTo(float alpha);

    Handle<Engine::Image> m_BgImage;
};

}  // namespace Pellam
