/*
 * Lets tests define panels in YAML and open them through the real panel manager. The constructor
 * points the panel paths at a prefix of its own, whose loader looks the assets up by name in
 * Engine::Assets, where Define puts its templates. Each Probe hook adds a line to one static
 * journal, which a test empties with TakeJournal. The rest drives input frame by frame and fills
 * the guide tables from short rows.
 */
#include "tests/support/PanelTest.h"

#include "base/Text.h"
#include "engine/assets/Assets.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/controls/Button.h"
#include "pellam/resources/ResFactory.h"
#include "pellam/resources/ResMgr.h"
#include "pellam/tables/GuideTables.h"

namespace Testing {

using namespace Pellam;

namespace {

constexpr std::string_view kPrefix = "Test:";

// Brings the assets that a test has made to the loaders.
class TestRes final : public AbstractRes {
public:
    using AbstractRes::AbstractRes;

    // For "Test:Shop" it looks up the asset "Shop".
    bool LoadSync() override {
        return FinishLoad(Engine::Assets::Find(WithoutPrefix(name(), kPrefix)), "No asset " + name());
    }
};

// Builds table text with the three header lines that tables have, in which the column names serve
// as both the first and the third. Every cell is followed by a tab and the last tab of a line
// becomes its line break, so the row "3 | - | x" turns into "3", an empty cell and "x".
std::string TableOf(const std::string& columns, const std::string& types, const std::vector<std::string>& rows) {
    std::vector<std::string> lines{columns, types, columns};
    lines.insert(lines.end(), rows.begin(), rows.end());
    std::string text;
    for (const std::string& line : lines) {
        for (const std::string& cell : Base::Split(line, " | ")) text += (cell == "-" ? "" : cell) + "\t";
        text.back() = '\n';
    }
    return text;
}

}  // namespace

void Probe::Note(const std::string& hook) {
    const std::string line = uiName() + "." + hook;
    journal.push_back(line);
    // The reaction leaves the map before it runs, so it can't run twice, even if it triggers the
    // same hook again. The line is already in the journal by then, ahead of whatever the reaction
    // causes.
    if (const auto reaction = reactions.extract(line)) reaction.mapped()(*this);
}

PanelTest::PanelTest() {
    Engine::RegisterComponents<Probe>();
    ResMgr::S()->InitResMgr();
    ResFactory::RegisterResCreate(std::string(kPrefix),
                                  [](const std::string& name) { return std::make_shared<TestRes>(name); });
    // The asset name takes the place of {0}, which makes the path that TestRes takes apart again.
    PanelData::PREFIX_PATH = PageData::PREFIX_PATH = std::string(kPrefix) + "{0}";

    using enum EngineUI;
    UIDataTable::SetABMode(true);
    UIDataTable::AddPanelData(FloatMessagePanel, nullptr, "Common/FloatMessagePanel", true, 1);
    UIDataTable::AddPanelData(MsgBoxPanel, nullptr, "Common/MsgBoxPanel", true, 1);
    UIDataTable::AddPanelData(MaskPanel, nullptr, "Common/MaskPanel", true, 1);
    UIDataTable::AddPanelData(ColorFadeTransition, nullptr, "Common/ColorFadeTransition", true, 1);
    UIDataTable::AddPanelData(TransitionPanel, nullptr, "Common/TransitionPanel");
    UIDataTable::AddPanelData(ExitPanel, nullptr, "Common/ExitPanel");
    UIDataTable::AddPanelData(HighlightMaskPanel, nullptr, "Guide/HighlightMaskPanel");
    UIDataTable::AddPanelData(GuideHandPanel, nullptr, "Guide/GuideHandPanel");
    // The manager is asked for only now, when the loader, the paths and the stock panels are in
    // place.
    UI();
    Step();
}

void PanelTest::Define(EnumKey id, const std::string& name, const std::string& more, bool singleton, int cacheCount) {
    // A test that configures the Probe in `more` supplies that key itself, and adding the empty
    // one as well would give it twice. The template's name is also the asset name in the panel
    // data below, so the two must agree.
    MakeTemplate("include: Panel\n" + std::string(more.find("Probe:") == more.npos ? "Probe: {}\n" : "") + more, name);
    UIDataTable::Add(std::make_shared<PanelData>(id, PanelClass::Of<Probe>(), name, singleton, cacheCount, false));
}

Handle<Probe> PanelTest::Open(EnumKey id, const Args& args) {
    UI()->OpenPanel(id, args);
    Step(2);
    return Find(id);
}

Handle<SceneObject> PanelTest::Show(const std::string& yaml) {
    const Handle<SceneObject> object = Spawn(yaml, Spawn("include: Panel", UI()->uiRoot()->panelRoot()));
    // The layer comes from the enclosing panel, so the YAML needn't name one.
    object->SetLayerWithChildren(object->Parent()->GetLayer());
    return object;
}

std::string PanelTest::TakeJournal() {
    std::string text;
    // The exchange empties the journal as it is read. Two lines come out as "Shop.Init Shop.Open",
    // and a second call right after gives an empty text.
    for (const std::string& line : std::exchange(Probe::journal, {})) text += (text.empty() ? "" : " ") + line;
    return text;
}

// The object must have a screen rectangle, as the result is used unchecked.
Vector2 PanelTest::ScreenPointOf(Handle<SceneObject> object) { return Engine::GetScreenRect(*object)->GetCenter(); }

// Press, move and release each get a frame of their own, so the game sees them as separate states.
// Tap is the same with equal points.
void PanelTest::Swipe(Vector2 from, Vector2 to) {
    Engine::Input::QueuePointerPress(from);
    Step();
    Engine::Input::QueuePointerMove(to);
    Step();
    Engine::Input::QueuePointerRelease();
    Step(2);
}

std::shared_ptr<int> PanelTest::CountClicks(Handle<SceneObject> object) {
    // The handler shares ownership of the counter, so it stays valid whichever of the test and the
    // button goes first.
    const auto count = std::make_shared<int>(0);
    object->GetComponent<Engine::Button>()->clicked.Add([count] { ++*count; });
    return count;
}

void PanelTest::SetGuides(const std::vector<std::string>& guides, const std::vector<std::string>& steps) {
    // Rows must list their cells in the order of these headings.
    TDGuideTable::Parse(TableOf("Id | Trigger | CommonParam | RequireGuideId | JumpTrigger",
                                "int | string | string | int | string", guides));
    TDGuideStepTable::Parse(TableOf("Id | GuideID | Trigger | Command | CommonParam | RequireStepId | KeyFrame",
                                    "int | int | string | string | string | int | bool", steps));
}

}  // namespace Testing
