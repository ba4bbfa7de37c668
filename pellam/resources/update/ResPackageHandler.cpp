/*
 * Updates a package in steps, each opened by BeginStep and closed by EndStep, which share the
 * loader and the listener. CheckUpdateList fills the list of needed bundles, and StartUpdate works
 * through that list, so the check has to come first. DownloadPackage and UnZipPackage are the
 * other way, and meet at the same zip path.
 */
#include "pellam/resources/update/ResPackageHandler.h"

#include <filesystem>
#include <utility>

#include "base/File.h"
#include "base/Hash.h"
#include "pellam/kernel/files/FilePath.h"
#include "pellam/resources/ResLoader.h"
#include "pellam/resources/ResMgr.h"
#include "pellam/resources/catalogue/AssetDataTable.h"
#include "pellam/resources/update/HotUpdateRes.h"
#include "pellam/resources/update/ZipMgr.h"

namespace Pellam {
namespace {

// Guesses, for the progress of downloads whose size isn't known.
constexpr int kCatalogueSize = 1000;
constexpr int kZipSize = 10000;

}  // namespace

std::string ResPackageHandler::AssetName2ResName(std::string_view assetName) {
    return Format("{0}{1}", HotUpdateRes::PREFIX_KEY, assetName);
}

ResPackageHandler::~ResPackageHandler() {
    if (ResMgr::Existing()) ResLoader::RecycleAndClear(m_Loader);
}

std::string ResPackageHandler::DownloadedConfigPath() const {
    return FilePath::persistentDownloadCachePath() + m_Package.configFile();
}

std::string ResPackageHandler::DownloadedZipPath() const {
    // For the package "ui/main" under "Assets/", this ends in "Assets/ui/ui_main.zip".
    return FilePath::persistentDownloadCachePath() + m_Package.parentFolder() + m_Package.zipFileName();
}

bool ResPackageHandler::BeginStep(Callback callback) {
    // The loader doubles as the busy mark, which is why even unpacking, which loads nothing,
    // allocates one. The callback of a refused step is dropped.
    if (m_Loader) {
        Log::w("Package Handler is Working.");
        return false;
    }
    m_Loader = ResLoader::Allocate("ResPackageHolder");
    m_Listener = std::move(callback);
    return true;
}

void ResPackageHandler::EndStep() {
    ResLoader::RecycleAndClear(m_Loader);
    // The loader and the listener are cleared before the call, so that the listener can begin the
    // next step from inside it.
    std::exchange(m_Listener, nullptr)(*this);
}

void ResPackageHandler::QueueFile(const std::string& assetName, const std::string& localPath, const std::string& url,
                                  int size, Run<bool> onEnd, OnDownloadValidCheck checker) {
    const std::string name = AssetName2ResName(assetName);
    // Queued first, because the resource has to exist before ResMgr can find it and it can be
    // given its address.
    m_Loader->Add2Load(name, [onEnd](bool result, IRes& /*res*/) { onEnd(result); });
    if (const auto file = ResMgr::S()->GetRes<HotUpdateRes>(name))
        file->SetUpdateInfo(localPath, url, size, std::move(checker));
}

void ResPackageHandler::CheckUpdateList(Callback callback) {
    if (!BeginStep(std::move(callback))) return;
    // Bundles that an interrupted update already fetched now count as known, so the comparison
    // below leaves them out.
    ResUpdateRecord(m_Package).ApplyTo(*AssetDataTable::S());
    const std::string file = m_Package.configFile();
    QueueFile(file, DownloadedConfigPath(), ResUpdateConfig::RES_WEB_URL + file, kCatalogueSize);
    m_Loader->LoadAsync({this, &ResPackageHandler::OnRemoteConfigDownloaded});
}

void ResPackageHandler::OnRemoteConfigDownloaded() {
    AssetDataTable remote;
    // The download's result is tested first: an older catalogue may still lie at that path, and it
    // must not be read as the server's answer.
    if (!m_Loader->IsAllResLoadSuccess() || !remote.LoadPackageFromFile(DownloadedConfigPath())) {
        Log::e("Download remote abConfig File Failed.");
    }
    m_NeedUpdateFileList = ABUnitHelper::CalculateLateList(*AssetDataTable::S(), remote, true);
    // Filtered before the totals are taken, so that count and size cover just what will be
    // fetched.
    std::erase_if(m_NeedUpdateFileList, [this](const ABUnit& unit) { return !MayUpdate(unit); });

    m_NeedUpdateFileCount = static_cast<int>(m_NeedUpdateFileList.size());
    m_AlreadyUpdateFileCount = 0;
    m_NeedUpdateFileSize = m_AlreadyUpdateFileSize = 0;
    for (const ABUnit& unit : m_NeedUpdateFileList) m_NeedUpdateFileSize += static_cast<float>(unit.fileSize);
    EndStep();
}

bool ResPackageHandler::MayUpdate(const ABUnit& unit) const {
    // The name comes from the downloaded catalogue and becomes part of a local path, so it must
    // not lead out of the folder.
    if (!Base::StaysInsideFolder(unit.abName)) {
        Log::e("Refusing a bundle outside its folder:{0}", unit.abName);
        return false;
    }
    return std::ranges::count(m_Package.updateBlackList(), unit.abName) == 0;
}

void ResPackageHandler::StartUpdate(Callback callback) {
    if (!BeginStep(std::move(callback))) return;
    if (!needUpdate()) {
        Log::i("No Update List For Update");
        return EndStep();
    }
    m_AttemptsLeft = kMaxAttempts;
    InnerStartUpdate();
}

void ResPackageHandler::InnerStartUpdate() {
    --m_AttemptsLeft;
    // Loops over a copy, because OnResUpdateFinish erases from the list itself.
    for (const ABUnit& unit : std::vector(m_NeedUpdateFileList)) {
        const std::string file = m_Package.GetABLocalRelativePath(unit.abName);
        // A damaged bundle would hide the good packaged one from then on.
        const auto isIntact = [md5 = unit.md5](std::string_view raw) { return Base::Md5Hex(raw) == md5; };
        // Both callbacks hold their own copies of what they need from the unit, as the copied list
        // is gone once this loop ends.
        QueueFile(unit.abName, FilePath::persistentDataPath4Res() + file, ResUpdateConfig::RES_WEB_URL + file,
                  unit.fileSize, {this, [this, unit](bool result) { OnResUpdateFinish(result, unit); }}, isIntact);
    }
    m_Loader->LoadAsync({this, &ResPackageHandler::OnPackageUpdateFinish});
}

void ResPackageHandler::OnResUpdateFinish(bool result, const ABUnit& unit) {
    // A failed bundle stays in the list, which is how the next attempt finds it.
    if (!result) return Log::e("Update Res Failed:{0}", AssetName2ResName(unit.abName));
    ++m_AlreadyUpdateFileCount;
    m_AlreadyUpdateFileSize += static_cast<float>(unit.fileSize);
    // Written for each bundle as it arrives, so that an interrupted update keeps what it has
    // fetched.
    ResUpdateRecord(m_Package).AddRecord(unit);
    std::erase_if(m_NeedUpdateFileList, [&](const ABUnit& needed) { return needed.abName == unit.abName; });
}

void ResPackageHandler::OnPackageUpdateFinish() {
    // Only what is still missing is tried again: if two of five bundles fail, the second attempt
    // queues those two. After the third, no attempts are left and the update ends as failed.
    if (needUpdate() && m_AttemptsLeft > 0) {
        m_Loader->ReleaseAllRes();
        Log::w("## Try Start Update Failed Res.");
        return InnerStartUpdate();
    }
    // The catalogue goes in last, since it describes bundles that must all be there. The record is
    // deleted only after that, so a failed installation still lets the next check skip the fetched
    // bundles.
    m_UpdateResult = !needUpdate() && InstallCatalogue();
    if (m_UpdateResult) ResUpdateRecord(m_Package).Delete();
    EndStep();
}

bool ResPackageHandler::InstallCatalogue() const {
    const std::filesystem::path target = FilePath::persistentDataPath4Res() + m_Package.configFile();
    std::error_code error;
    // The rename needs the target's folder to exist. It moves the file, so the downloaded copy is
    // gone afterwards.
    std::filesystem::create_directories(target.parent_path(), error);
    if (!error) std::filesystem::rename(DownloadedConfigPath(), target, error);
    if (error) Log::e("Can't install {0}: {1}", target.string(), error.message());
    return !error;
}

void ResPackageHandler::DownloadPackage(Callback callback) {
    if (!BeginStep(std::move(callback))) return;
    const std::string zip = m_Package.zipFileName();
    QueueFile(zip, DownloadedZipPath(), ResUpdateConfig::ZIP_WEB_URL + zip, kZipSize);
    m_Loader->LoadAsync({this, [this] {
                             // Read before EndStep gives the loader back.
                             m_UpdateResult = m_Loader->IsAllResLoadSuccess();
                             EndStep();
                         }});
}

void ResPackageHandler::UnZipPackage(Callback callback) {
    if (!BeginStep(std::move(callback))) return;
    ZipMgr::S()->UnZip(DownloadedZipPath(), FilePath::persistentDataPath4Res() + m_Package.parentFolder(),
                       {this, [this](bool result) {
                            m_UpdateResult = result;
                            EndStep();
                        }});
}

}  // namespace Pellam
