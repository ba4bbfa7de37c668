#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>

#include "pellam/Common.h"
#include "pellam/kernel/EventPayloads.h"
#include "pellam/kernel/files/SerializeHelper.h"
#include "pellam/save/IDataClass.h"

namespace Pellam {

// The part of DataClassHandler that doesn't depend on the record's class.
class RecordFile final : public Base::Tracked {
public:
    static constexpr bool kEncrypted = true;
    static constexpr float kAutoSaveSeconds = 180;

    struct RecordClass {
        template <class T>
        static RecordClass Of() {
            using Ptr = std::shared_ptr<IDataClass>;
            return {
                typeid(T), []() -> Ptr { return std::make_shared<T>(); },
                [](const std::string& path) -> Ptr { return SerializeHelper::DeserializeJson<T>(path, kEncrypted); },
                [](const std::string& path, const IDataClass& record, std::function<void(bool)> done) {
                    SerializeHelper::SerializeJsonBehind(path, static_cast<const T*>(&record), kEncrypted,
                                                         std::move(done));
                }};
        }

        const std::type_info& type;
        std::shared_ptr<IDataClass> (*create)();
        std::shared_ptr<IDataClass> (*read)(const std::string& path);
        // Takes the record's bytes at once and writes them on the file writer's thread; `done` learns how it went.
        void (*write)(const std::string& path, const IDataClass& record, std::function<void(bool)> done);
    };

    explicit RecordFile(RecordClass recordClass) : m_Class(recordClass) {}

    static std::string Folder();
    static std::string PathOfType(const std::type_info& type);

    const std::shared_ptr<IDataClass>& data() const { return m_Data; }
    const std::string& path();
    void SetFileNameKey(std::string key) { m_FileNameKey = std::move(key); }
    bool autoSave() const { return m_AutoSave; }
    void SetAutoSave(bool autoSave);

    void Load();
    void Save(bool force);
    void ResetAsNew();

private:
    bool KeepRejectedFile();
    void OnAutoSaveTimer(int /*tick*/) { Save(false); }
    void OnAppPause(const AfterPauseChangeEvent& event);
    void OnAppQuit(const QuitEvent& /*event*/) { Save(false); }

    RecordClass m_Class;
    std::shared_ptr<IDataClass> m_Data;
    std::string m_FileName;
    std::string m_FileNameKey;
    bool m_AutoSave = false;
    int m_AutoSaveTimer = -1;
    // The file at the path couldn't be used. Nothing may be written until it has been moved aside.
    bool m_HasRejectedFile = false;
    Subscriptions m_Events;
};

// Keeps the one record of class T as an enciphered JSON file in the persistent "cache" folder. The file is named by the
// hash of T's dotted full name, so renaming or moving T loses the players' saves. All state is shared by every handler
// of one T. Main thread only.
template <class T>
class DataClassHandler {
public:
    static constexpr bool ENCRY = RecordFile::kEncrypted;

    // Null before Load.
    static std::shared_ptr<T> data() { return std::static_pointer_cast<T>(File().data()); }

    // Reads the record, once. Without a usable file it starts a new record; a file that it can't use is kept beside the
    // save, as "<name>.unreadable<number>". Throws when the new record's OnDataLoadFinish does.
    static void Load() { File().Load(); }
    // Writes a record that has changed, or any with `force`. A write that fails, or is cut short, leaves the old file
    // whole and the record dirty.
    static void Save(bool force = false) { File().Save(force); }
    // Starts a new record, which the next save writes.
    static void ResetAsNew() { File().ResetAsNew(); }

    // Saves every three minutes of real time, on pause and on quit.
    static bool autoSave() { return File().autoSave(); }
    static void SetAutoSave(bool autoSave) { File().SetAutoSave(autoSave); }
    static void EnableAutoSave() { SetAutoSave(true); }
    static void DisableAutoSave() { SetAutoSave(false); }

    // A suffix for the file's name. It counts only until the path is first used.
    static void SetFileNameKey(std::string key) { File().SetFileNameKey(std::move(key)); }
    static const std::string& dataFilePath() { return File().path(); }
    static std::string GetDataFilePathByType(const std::type_info& t) { return RecordFile::PathOfType(t); }
    static std::string persistentDataPath4Recorder() { return RecordFile::Folder(); }

private:
    static RecordFile& File() {
        static RecordFile file(RecordFile::RecordClass::Of<T>());
        return file;
    }
};

}  // namespace Pellam
