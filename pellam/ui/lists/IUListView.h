#pragma once

#include <memory>
#include <vector>

#include "engine/ui/Pointer.h"
#include "pellam/kernel/Run.h"
#include "pellam/ui/lists/CellSnapper.h"

namespace Engine {
class Template;
class UIRect;
}  // namespace Engine

namespace Pellam {

// On the root of a list's item template.
class IUListItemView : public Engine::Component {
public:
    virtual Vector2 GetItemSize(int index) const;
};

class UListItemView : public IUListItemView {};

// Shows a long list of equal items in a scroll area, with only as many cells as can be seen at once. The owner sets
// a renderer and then the count; as the list scrolls, cells that left the view are rendered for the indexes that
// enter it. Subclasses give the geometry, in the content's space with the origin at its centre.
class IUListView : public Engine::Component, public Engine::ClickHandler {
public:
    // Fills a cell from the owner's data.
    using CellRenderer = Run<Handle<SceneObject>, int>;

    static void Describe(Engine::Fields<IUListView>& fields);

    void SetCellRenderer(CellRenderer renderer) { m_CellRenderer = std::move(renderer); }
    // Renders every visible cell anew.
    void SetDataCount(int count);
    virtual int GetDataCount() const { return lstCount; }
    // Lays the list out again, and renders only the cells that became visible.
    void ForceUpdateList();
    // Null while no cell shows that index.
    Handle<SceneObject> GetCellRootByIndex(int index) const;
    int GetCurrentShowItemNum() const { return std::min(GetMaxShowItemNum(), lstCount - GetStartIndex()); }
    static bool IsIntInRange(int v, int start, int end) { return v >= start && v < end; }

    Vector2 normalizedPosition() const;
    // One cell as a share of the scroll range.
    float cellPrecent() const { return m_Snapper.cellShare(); }
    // Sets the vertical position at once, as a share that counts from the bottom.
    void Jump2Index(int index);
    // These glide to a whole cell.
    void Move2Target(float fraction) { m_Snapper.MoveTo(fraction); }
    void MoveToTarget(float fraction) { Move2Target(fraction); }
    void MoveByIndex(int index) { Move2Target(cellPrecent() * static_cast<float>(index)); }
    void Move2Next() { m_Snapper.MoveBy(cellPrecent()); }
    void Move2Pre() { m_Snapper.MoveBy(-cellPrecent()); }

    // An owner that wants the list to snap after a drag switches this on and passes its drags on.
    bool autoAdjustPosition() const { return m_IsAutoAdjustPosition; }
    void SetAutoAdjustPosition(bool adjust) { m_IsAutoAdjustPosition = adjust; }
    void OnBeginDrag(const Engine::PointerEvent& /*eventData*/) { m_Snapper.Stop(); }
    void OnEndDrag(const Engine::PointerEvent& eventData);

    void OnPointerClick(const Engine::PointerEvent& eventData) override;

    virtual int GetMaxShowItemNum() const = 0;
    virtual Vector2 GetContentSize() const = 0;
    virtual Vector2 GetItemAnchorPos(int index) const = 0;
    virtual int GetStartIndex() const = 0;
    virtual Vector2 GetItemSize(int index) const = 0;
    // A second, plain set of items for owners that place them by hand. The recycling doesn't use it.
    virtual Handle<SceneObject> GetItemGameObject(Handle<SceneObject> content, int index) = 0;
    virtual void HideNonuseableItems() = 0;

protected:
    // Run by the first SetDataCount. An override calls the base version first.
    virtual void Init();
    virtual void AdjustViewportSize(Vector2 /*contentSize*/) {}
    virtual void OnClick(int /*index*/) {}
    virtual void OnProgress(float /*progress*/) {}

    std::shared_ptr<Engine::Template> itemPrefab;
    Layout layout = Layout::Vertical;
    Vector2 padding{};
    Vector2 spacing{};
    bool needMask = false;
    Handle<Engine::UIRect> content;
    Handle<Engine::UIRect> viewPort;
    Vector2 scrollRectSize{};
    int lstCount = 0;

private:
    static constexpr int kFree = -1;

    struct CellHandler {
        void UpdatePosition(Vector2 position) const;
        void UpdateActivityState() const { ChangeGameObjectState(dataIndex != kFree); }
        void ChangeGameObjectState(bool state) const;

        Handle<SceneObject> root;
        int dataIndex = kFree;
    };

    void RefreshListView();
    CellHandler& TakeFreeCell();
    void OnValueChanged(Vector2 position);

    Handle<Engine::ScrollArea> m_ScrollRect;
    bool initialized = false;
    int lastStartInex = -1;
    std::vector<CellHandler> m_CellHandlerList;
    CellRenderer m_CellRenderer;
    CellSnapper m_Snapper;
    bool m_IsAutoAdjustPosition = false;
};

}  // namespace Pellam
