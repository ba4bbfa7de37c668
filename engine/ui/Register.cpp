/*
 * Hands the UI's components, asset kinds, per-frame systems, draw sources and shutdown step to the
 * engine's registries in one call, and keeps no state of its own.
 */
#include "engine/ui/Register.h"

#include "engine/app/App.h"
#include "engine/render/Rendering.h"
#include "engine/ui/AnimatedElement.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasDrawing.h"
#include "engine/ui/DebugOverlay.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollArea.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/TextField.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/text/Font.h"
#include "engine/ui/text/GlyphCache.h"

namespace Engine {

void RegisterUI() {
    RegisterComponents<UIRect, Canvas, Raycaster, UIGroup, ClipMask, AnimatedElement>();
    RegisterComponents<Image, RawImage, Text, TouchArea, Gradient>();
    RegisterComponents<RowLayout, ColumnLayout, GridLayout, Floating, ShrinkToFit>();
    RegisterComponents<Button, Toggle, ToggleGroup, Slider, TextField, ScrollArea, PointerRelay>();

    RegisterAssetKind(Font::kKind, [](std::string_view bytes, std::shared_ptr<const void> holder) {
        return std::make_shared<Font>(bytes, std::move(holder));
    });
    // The holder goes along with the bytes because the atlas's pages read their PNG files in place
    // and must keep that memory alive.
    RegisterAssetKind(SpriteAtlas::kKind, [](std::string_view bytes, std::shared_ptr<const void> holder) {
        return std::make_shared<SpriteAtlas>(bytes, holder);
    });
    // Decoding a sprite looks up its atlas as an asset, so it relies on the atlas kind above as
    // well.
    RegisterAssetKind(Sprite::kKind, SpriteAtlas::DecodeSprite);
    // A style is made from the fields of a document, not from packed bytes, hence the different
    // call.
    RegisterDocumentAsset<TextStyle>();

    App::AddSystem(Phase::Input, Pointer::Dispatch);
    App::AddSystem(Phase::Tweens, AnimatedElement::AdvanceAll);
    App::AddSystem(Phase::Layout, Layout::ApplyToCanvases);
    AddDrawSource(DrawCanvases);
    AddCoverSource(FindCanvasCovers);
    AddDrawSource(DebugOverlay::Draw);
    App::AtShutdown(GlyphCache::Clear);
}

}  // namespace Engine
