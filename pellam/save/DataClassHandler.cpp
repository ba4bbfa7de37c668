#include "pellam/save/DataClassHandler.h"

#include <filesystem>
#include <utility>

#include "base/File.h"
#include "base/FileWriter.h"
#include "base/Hash.h"
#include "base/Text.h"
#include "base/TypeName.h"
#include "pellam/kernel/EventPayloads.h"
#include "pellam/kernel/Timer.h"
#include "pellam/kernel/files/FilePath.h"

namespace Pellam {
namespace {

bool Exists(const std::string& path) {
    std::error_code ignored;
    return std::filesystem::exists(path, ignored);
}

}  // namespace

std::string RecordFile::Folder() { return FilePath::GetPersistentPath("cache/"); }

std::string RecordFile::PathOfType(const std::type_info& type) {
    const std::string name = Base::Replace(Base::FullTypeName(type), "::", ".");
    return Folder() + (kEncrypted ? std::to_string(Base::StringHash(name)) : name);
}

const std::string& RecordFile::path() {
    if (m_FileName.empty()) m_FileName = PathOfType(m_Class.type) + m_FileNameKey;
    return m_FileName;
}

void RecordFile::Load() {
    if (m_Data) return;
    // A save of this process may still be on its way to the file.
    Base::FileWriter::Shared().Wait();
    const bool hasFile = Exists(path());
    if (hasFile) m_Data = m_Class.read(path());
    if (m_Data && ERunner::Run([this] { m_Data->OnDataLoadFinish(); })) return;

    // A new record gets a second try, unless a loaded one has used up the first.
    m_HasRejectedFile = hasFile;
    if (m_Data || !ERunner::Run([this] { ResetAsNew(); })) ResetAsNew();
    KeepRejectedFile();
}

bool RecordFile::KeepRejectedFile() {
    if (m_HasRejectedFile && Exists(path())) {
        const auto kept = Base::KeepAside(path());
        if (!kept) {
            Log::e("The save {0} can't be used, and can't be moved aside", path());
            return false;
        }
        Log::w("The save can't be used; it is kept as {0}", kept->string());
    }
    m_HasRejectedFile = false;
    return true;
}

void RecordFile::Save(bool force) {
    if (!m_Data || !(force || m_Data->GetIsDataDirty()) || !KeepRejectedFile()) return;
    // Clean from the moment its bytes are taken. A write that fails leaves it dirty again, for the next save.
    m_Data->ResetDataDirty();
    m_Class.write(path(), *m_Data, [data = std::weak_ptr(m_Data)](bool written) {
        if (const std::shared_ptr<IDataClass> record = data.lock(); record && !written) record->SetDataDirty();
    });
}

void RecordFile::ResetAsNew() {
    m_Data = m_Class.create();
    m_Data->InitWithEmptyData();
    m_Data->SetDataDirty();
    m_Data->OnDataLoadFinish();
}

void RecordFile::SetAutoSave(bool autoSave) {
    if (std::exchange(m_AutoSave, autoSave) == autoSave) return;
    if (autoSave) {
        m_Events.Listen(this, &RecordFile::OnAppPause);
        m_Events.Listen(this, &RecordFile::OnAppQuit);
        m_AutoSaveTimer =
            Timer::S()->Post2Really({this, &RecordFile::OnAutoSaveTimer}, kAutoSaveSeconds, Timer::kForever);
    } else {
        m_Events.Clear();
        Timer::CancelAndClear(m_AutoSaveTimer);
    }
}

void RecordFile::OnAppPause(const AfterPauseChangeEvent& event) {
    if (event.value) Save(false);
}

}  // namespace Pellam
