#pragma once

#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Pellam {

// A small store of flags and counters under text keys. Nothing saves it but its user's own Save. A key is read with the
// type it was written with: a number getter throws std::invalid_argument for other text. Main thread only.
class IDataRecord {
public:
    virtual ~IDataRecord() = default;

    virtual void Init() = 0;
    virtual void Reset() = 0;
    virtual void Save() = 0;

    virtual bool GetBool(std::string_view key, bool defaultValue = false) const = 0;
    virtual std::string GetString(std::string_view key, std::string_view defaultValue = {}) const = 0;
    virtual float GetFloat(std::string_view key, float defaultValue = 0) const = 0;
    virtual int GetInt(std::string_view key, int defaultValue = 0) const = 0;

    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual void SetBool(std::string_view key, bool value) = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual void SetInt(std::string_view key, int value) = 0;
    virtual void AddInt(std::string_view key, int offset) = 0;
};

namespace DataRecord {

// The current record; a DataRecord_Default unless another has been set.
IDataRecord* S();
// Null is ignored.
void SetInstance(std::shared_ptr<IDataRecord> record);

}  // namespace DataRecord

// Keeps the record in one preference, as "|key:value" for each cell in the order they were made. So a key holds neither
// "|" nor ":", and a value no "|".
class DataRecord_Default final : public IDataRecord {
public:
    static constexpr std::string_view kPreferenceKey = "DataRecord";

    struct RecordCell {
        void SetData(std::string_view data);
        void WriteData(std::string& builder) const;

        bool boolValue() const { return stringValue == "1"; }
        int intValue() const;
        float floatValue() const;
        void SetBoolValue(bool value) { stringValue = value ? "1" : "0"; }
        void SetIntValue(int value) { stringValue = std::to_string(value); }
        void SetFloatValue(float value);

        std::string key;
        std::string stringValue;
    };

    void Init() override { LoadFromFile(); }
    void Reset() override;
    // Writes the preferences to disk, if anything has changed.
    void Save() override;

    bool GetBool(std::string_view key, bool defaultValue = false) const override;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const override;
    float GetFloat(std::string_view key, float defaultValue = 0) const override;
    int GetInt(std::string_view key, int defaultValue = 0) const override;

    void SetString(std::string_view key, std::string_view value) override;
    void SetBool(std::string_view key, bool value) override { Edit(key).SetBoolValue(value); }
    void SetFloat(std::string_view key, float value) override;
    void SetInt(std::string_view key, int value) override { Edit(key).SetIntValue(value); }
    void AddInt(std::string_view key, int offset) override;

    void LoadFromFile();
    std::string GetSerializeData() const;
    // Adds the cells of a stored form. One without a ":" is skipped, and of two with one key the first stays.
    void SetSerizlizeData(std::string_view data);
    static std::string GetLocalFilePath();

private:
    const RecordCell* Find(std::string_view key) const;
    // Makes the cell if need be, and marks the record as changed.
    RecordCell& Edit(std::string_view key);

    std::vector<RecordCell> m_DataMap;
    bool m_IsMapDirty = false;
};

// Tells whether enough real time has passed to fetch something again.
class DataRefreshTimeRecorder {
public:
    explicit DataRefreshTimeRecorder(float minRefreshOffset) : m_MinRefreshOffset(minRefreshOffset) {}

    // Also before the first refresh.
    bool needRefresh() const;
    void RecordRefreshTime();
    void Reset() { m_LastRefreshTime = kNever; }

private:
    static constexpr float kNever = std::numeric_limits<float>::lowest();

    float m_MinRefreshOffset;
    float m_LastRefreshTime = kNever;
};

}  // namespace Pellam
