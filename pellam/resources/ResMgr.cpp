/*
 * Keeps the one registry of live resources, fills the catalogue at start, and runs queued tasks
 * with a limit on how many run at once. GetRes finds or creates an entry, loaders count references
 * on it, and a dirty mark makes the next OnUpdate sweep out what nobody holds. m_ResDictionary and
 * m_ResList hold the same resources and must change together. ReloadABTable reads the packaged
 * catalogue first, handles a new install, and then adds the downloaded packages.
 */
#include "pellam/resources/ResMgr.h"

#include <filesystem>

#include "base/File.h"
#include "base/StartTrace.h"
#include "engine/app/Prefs.h"
#include "pellam/kernel/debug/TimeDebugger.h"
#include "pellam/kernel/files/FileMgr.h"
#include "pellam/kernel/files/FilePath.h"
#include "pellam/resources/ProjectPathConfig.h"
#include "pellam/resources/ResFactory.h"
#include "pellam/resources/catalogue/AssetDataTable.h"
#include "pellam/resources/kinds/AssetBundleRes.h"

namespace Pellam {
namespace {

constexpr std::string_view kCatalogueLanguage = "cn";

void LoadDownloadedPackages(AssetDataTable& table) {
    std::vector<std::string> files;
    FilePath::GetFileInFolder(FilePath::persistentDataPath4Res(), ProjectPathConfig::abConfigfileName(), files);
    for (const std::string& file : files) table.LoadPackageFromFile(file);
}

}  // namespace

void ResMgr::InitResMgr() {
    Log::i("Init[ResMgr]");
    const Base::StartTrace::Step step("catalogue");
    ReloadABTable();
}

void ResMgr::ReloadABTable() {
    AssetDataTable& table = *AssetDataTable::S();
    table.Reset();
    std::vector<std::string> files;
    FileMgr::S()->GetFileInInner(ProjectPathConfig::abConfigfileName(), files);
    for (const std::string& file : files) table.LoadPackageFromFile(file);
    // Has to stand between the two loads: it treats the shared table as the packaged catalogue
    // alone, and may delete downloaded bundles before their catalogue is merged in.
    ProcessNewInstall();
    LoadDownloadedPackages(table);
    table.SwitchLanguage(kCatalogueLanguage);
}

bool ResMgr::CheckIsNewInstall() const {
    const std::string key = Engine::Prefs::GetString(INNER_RES_PACKAGE);
    const auto package = key.empty() ? nullptr : AssetDataTable::S()->GetAssetDataPackage(key);
    // Nothing stored yet, or a stored package that the packaged catalogue no longer has, counts as
    // a new install.
    if (!package) return true;
    // Only the low 32 bits are stored, and a difference of 1 either way counts as the same build.
    const auto stamp = static_cast<uint32_t>(Engine::Prefs::GetInt(INNER_RES_BUILDTIME));
    // The + 1 folds both directions into one unsigned test. For a stamp of 100, build times 99,
    // 100 and 101 give 0, 1 and 2, which is the same build; 102 gives 3, and 98 wraps to
    // 4294967295.
    return static_cast<uint32_t>(package->buildTime()) - stamp + 1 > 2;
}

void ResMgr::ProcessNewInstall() {
    const bool isNewInstall = CheckIsNewInstall();
    Log::i("Check Is New Install:{0}", isNewInstall);
    if (!isNewInstall) return;

    const AssetDataTable& packaged = *AssetDataTable::S();
    // A table of its own, so that the downloaded entries can be compared with the packaged ones
    // without mixing them.
    AssetDataTable downloaded;
    LoadDownloadedPackages(downloaded);
    for (const ABUnit& unit : ABUnitHelper::CalculateLateList(downloaded, packaged, false)) {
        std::error_code ignored;
        // The name is appended to a folder path and the result deleted, so a name that leads out
        // of that folder is skipped.
        if (Base::StaysInsideFolder(unit.abName)) {
            // The error code overload doesn't throw, so one file that can't be removed doesn't
            // stop the others.
            std::filesystem::remove(ProjectPathConfig::AssetBundleName2ExterUrl(unit.abName), ignored);
        }
    }

    // Without a package there is no key to store, and the next start counts as a new install
    // again.
    if (packaged.allAssetDataPackages().empty()) return;
    const AssetDataPackage& first = *packaged.allAssetDataPackages().front();
    Engine::Prefs::SetString(INNER_RES_PACKAGE, first.key());
    Engine::Prefs::SetInt(INNER_RES_BUILDTIME, static_cast<int32_t>(first.buildTime()));
    Engine::Prefs::Save();
}

std::shared_ptr<IRes> ResMgr::GetRes(std::string_view name, bool createNew) {
    // The key must match the resource's own name(), because RemoveUnusedRes erases by that.
    if (const auto found = m_ResDictionary.find(name); found != m_ResDictionary.end()) return found->second;
    if (!createNew) return nullptr;
    std::shared_ptr<IRes> res = ResFactory::Create(std::string(name));
    // A failed creation isn't remembered, so the next request for the name tries again.
    if (res) {
        m_ResDictionary.emplace(name, res);
        m_ResList.push_back(res);
    }
    return res;
}

TimeDebugger& ResMgr::timeDebugger() {
    if (!m_TimeDebugger) m_TimeDebugger = std::make_shared<TimeDebugger>("#Res");
    return *m_TimeDebugger;
}

void ResMgr::Dump() const {
    std::string text = Format("## BEGIN DUMP ALL AssetBundle State# ActiveCount:{0}\n", AssetBundleRes::s_ActiveCount);
    for (const auto& res : m_ResList) {
        if (dynamic_cast<const AssetBundleRes*>(res.get())) text += Format("    #ABName:{0}\n", res->name());
    }
    Log::i(text + "## END DUMP ALL AssetBundle State");
}

void ResMgr::OnUpdate() {
    if (m_IsResMapDirty) RemoveUnusedRes();
}

// Loaders may outlive the engine in static storage; their assets must not.
void ResMgr::OnDestroy() {
    for (const auto& res : m_ResList) res->ReleaseRes();
}

void ResMgr::RemoveUnusedRes() {
    // Cleared before the sweep: if releasing a resource marks the map dirty again, the next update
    // makes another pass.
    m_IsResMapDirty = false;
    // Runs backwards, so that erasing an entry shifts only those already visited.
    for (auto index = std::ssize(m_ResList) - 1; index >= 0; --index) {
        // Held by value, because the entry is still used after both containers have dropped it.
        const std::shared_ptr<IRes> res = m_ResList[index];
        // One that is loading, or whose ReleaseRes says no, stays registered for a later sweep.
        if (res->refCount() > 0 || res->resState() == eResState::kLoading || !res->ReleaseRes()) continue;
        m_ResList.erase(m_ResList.begin() + index);
        m_ResDictionary.erase(res->name());
        res->Recycle2Cache();
    }
}

void ResMgr::PostIEnumeratorTask(std::shared_ptr<IEnumeratorTask> task) {
    if (!task) return;
    m_IEnumeratorTaskStack.push_back(std::move(task));
    TryStartNextIEnumeratorTask();
}

void ResMgr::TryStartNextIEnumeratorTask() {
    // Tasks start in the order of posting, since they are added at the back and taken from the
    // front.
    if (m_IEnumeratorTaskStack.empty() || m_CurrentCoroutineCount >= kMaxCoroutineCount) return;
    const std::shared_ptr<IEnumeratorTask> task = std::move(m_IEnumeratorTaskStack.front());
    m_IEnumeratorTaskStack.pop_front();
    // Counted before the routine starts, so that a task which finishes within the call finds its
    // own count to take away.
    ++m_CurrentCoroutineCount;
    // The callback lives as long as the routine does, and keeps the task with it.
    StartRoutine(task->StartIEnumeratorTask({this, [this, task] { OnIEnumeratorTaskFinish(); }}));
}

void ResMgr::OnIEnumeratorTaskFinish() {
    // The slot must be free before the next start, or a full count would turn it down.
    --m_CurrentCoroutineCount;
    TryStartNextIEnumeratorTask();
}

}  // namespace Pellam
