/*
 * Registers the UI component classes with the engine in several groups, then gives the language
 * table the function that refreshes translated labels. The classes are named as template
 * arguments, so their headers are included here even though no object is created. Nothing is
 * returned, and no state is kept in this code.
 */
#include "pellam/ui/Register.h"

#include "pellam/tables/TDLanguage.h"
#include "pellam/ui/AbstractAnimPanel.h"
#include "pellam/ui/CaptureHelper.h"
#include "pellam/ui/SortingOrderObserver.h"
#include "pellam/ui/TranslatedLabels.h"
#include "pellam/ui/UIRoot.h"
#include "pellam/ui/layout/ModelShow3D.h"
#include "pellam/ui/layout/Placement.h"
#include "pellam/ui/layout/Switches.h"
#include "pellam/ui/layout/TweenBehaviour.h"
#include "pellam/ui/lists/ListViews.h"
#include "pellam/ui/lists/ScrollRectHelpers.h"
#include "pellam/ui/stock/ExitPanel.h"
#include "pellam/ui/stock/FloatMessagePanel.h"
#include "pellam/ui/stock/MaskPanel.h"
#include "pellam/ui/stock/MsgBox.h"
#include "pellam/ui/stock/ScriptPanel.h"
#include "pellam/ui/stock/TipsPanel.h"
#include "pellam/ui/stock/Transition.h"
#include "pellam/ui/widgets/GraphicEffects.h"
#include "pellam/ui/widgets/MotionWidgets.h"
#include "pellam/ui/widgets/NetImageView.h"
#include "pellam/ui/widgets/PopupMenus.h"
#include "pellam/ui/widgets/ValueWidgets.h"
#include "pellam/ui/world/WorldMgr.h"
#include "pellam/ui/world/WorldUI.h"

namespace Pellam {

void RegisterUI() {
    using Engine::RegisterComponents;
    // PanelInfo asks an instance for AbstractPanel or AbstractPage and not for a concrete class,
    // so panels and pages are reached through these two bases.
    RegisterComponents<UIRoot, AbstractPage, AbstractPanel, AbstractAnimPanel, SortingOrderObserver,
                       CaptureHelperTester>();
    // The toast helper casts the panel it gets to FloatMessagePanel and shows nothing if the cast
    // fails, so a panel used for toasts has to be of that class.
    RegisterComponents<MaskPanel, MyMaskPanel, FloatMessagePanel, FloatMessageItem, ToastLane, ToastFrame, MsgBoxPanel,
                       ExitPanel, ScriptPanel, TransitionPanel, ColorFadeTransition, TipsBehaviour, TipsPanel>();
    RegisterComponents<UListItemView, USimpleListView, UGridListView, ScrollRectAutoAdjustPosition,
                       ScrollRectProtect>();
    RegisterComponents<WorldUIBindPos, WorldUIBindTransform, WorldRoot, WorldMgr>();
    RegisterComponents<FlipAnim, RotateForever, CircleRotateAnim, CloudAnim, StarAnim, PopButton,
                       SwitchAnimShaderEffect, EffectMask, AlphaGradient, UIMeshModify>();
    RegisterComponents<TimeLabel, NumberUpdateAnim, MultiStepProgressBar, PopupMenu, CustomPopopMeau, PopupAction,
                       NetImageView>();
    RegisterComponents<PositionAdjuster, SizeAdjuster, CameraSizeAdjuster, RectTransformModify, ProgressPositionSetter,
                       FollowTarget, RaycastArea, ToggleExtend, AutoDisableBehaviour, ModelShow3D,
                       PositionTweenBehaviour>();
    RegisterComponents<AutoTranslation, TextCountChanger>();
    // ReTranslationAll is static, so the table needs no label object to call it. It returns at
    // once while there is no UI manager or root, so a language may be set before any UI exists.
    TDLanguageTable::SetRelabel(&AutoTranslation::ReTranslationAll);
}

}  // namespace Pellam
