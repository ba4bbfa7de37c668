#pragma once

#include <memory>

namespace Pellam {

// The one flag that says whether a saved record has changed since it was written.
class DataDirtyRecorder {
public:
    void SetIsDirty(bool dirty) { m_IsDirty = dirty; }
    bool GetIsDirty() const { return m_IsDirty; }

private:
    bool m_IsDirty = false;
};

// Base of every object of a saved record. Each attaches itself to the record's recorder in its constructor, so that
// those read from the file are attached too, and calls SetDataDirty on every change. Without a recorder it does
// nothing.
class DataDirtyHandler {
public:
    void SetDirtyRecorder(std::shared_ptr<DataDirtyRecorder> recorder) { m_Recorder = std::move(recorder); }
    bool GetIsDataDirty() const { return m_Recorder && m_Recorder->GetIsDirty(); }
    void SetDataDirty() {
        if (m_Recorder) m_Recorder->SetIsDirty(true);
    }
    void ResetDataDirty() {
        if (m_Recorder) m_Recorder->SetIsDirty(false);
    }

protected:
    std::shared_ptr<DataDirtyRecorder> m_Recorder;
};

// Base of the root of a saved record. It also has a default constructor and `void Serialize(JsonArchive&)`.
class IDataClass : public DataDirtyHandler {
public:
    virtual ~IDataClass() = default;

    // Fills a brand-new record.
    virtual void InitWithEmptyData() {}
    // Runs on loaded and new records alike. Throwing rejects a loaded one.
    virtual void OnDataLoadFinish() {}
};

}  // namespace Pellam
