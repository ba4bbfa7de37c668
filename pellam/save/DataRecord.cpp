#include "pellam/save/DataRecord.h"

#include <utility>

#include "base/Format.h"
#include "base/Numeric.h"
#include "base/Parse.h"
#include "base/Text.h"
#include "engine/app/App.h"
#include "engine/app/Prefs.h"
#include "engine/app/Time.h"
#include "pellam/kernel/Singleton.h"
#include "pellam/kernel/files/FilePath.h"

namespace Pellam {
namespace {

constexpr char kCellSeparator = '|';
constexpr char kValueSeparator = ':';

struct CurrentRecord : TSingleton<CurrentRecord> {
    std::shared_ptr<IDataRecord> record;
};

template <class T>
T ReadNumber(const DataRecord_Default::RecordCell& cell, std::optional<T> (*parse)(std::string_view)) {
    if (cell.stringValue.empty()) return 0;
    if (const std::optional<T> number = parse(cell.stringValue)) return *number;
    throw std::invalid_argument("The record's value of " + cell.key + " is not such a number: " + cell.stringValue);
}

float RealSeconds() { return static_cast<float>(Engine::Time::RealSeconds()); }

}  // namespace

IDataRecord* DataRecord::S() {
    std::shared_ptr<IDataRecord>& record = CurrentRecord::S()->record;
    if (!record) {
        record = std::make_shared<DataRecord_Default>();
        record->Init();
    }
    return record.get();
}

void DataRecord::SetInstance(std::shared_ptr<IDataRecord> record) {
    if (record) Engine::App::KeepUntilFrameEnd(std::exchange(CurrentRecord::S()->record, std::move(record)));
}

void DataRecord_Default::RecordCell::SetData(std::string_view data) {
    const size_t separator = data.find(kValueSeparator);
    key = data.substr(0, separator);
    stringValue = separator == data.npos ? "" : data.substr(separator + 1);
}

void DataRecord_Default::RecordCell::WriteData(std::string& builder) const {
    builder += kCellSeparator + key + kValueSeparator + stringValue;
}

int DataRecord_Default::RecordCell::intValue() const { return ReadNumber(*this, &Base::ParseInt); }

float DataRecord_Default::RecordCell::floatValue() const { return ReadNumber(*this, &Base::ParseFloat); }

void DataRecord_Default::RecordCell::SetFloatValue(float value) { stringValue = Base::ToString(value); }

void DataRecord_Default::Reset() {
    m_DataMap.clear();
    m_IsMapDirty = true;
}

void DataRecord_Default::Save() {
    if (!std::exchange(m_IsMapDirty, false)) return;
    Engine::Prefs::SetString(kPreferenceKey, GetSerializeData());
    Engine::Prefs::Save();
}

const DataRecord_Default::RecordCell* DataRecord_Default::Find(std::string_view key) const {
    const auto found = std::ranges::find(m_DataMap, key, &RecordCell::key);
    return found == m_DataMap.end() ? nullptr : &*found;
}

bool DataRecord_Default::GetBool(std::string_view key, bool defaultValue) const {
    const RecordCell* cell = Find(key);
    return cell ? cell->boolValue() : defaultValue;
}

std::string DataRecord_Default::GetString(std::string_view key, std::string_view defaultValue) const {
    const RecordCell* cell = Find(key);
    return cell ? cell->stringValue : std::string(defaultValue);
}

float DataRecord_Default::GetFloat(std::string_view key, float defaultValue) const {
    const RecordCell* cell = Find(key);
    return cell ? cell->floatValue() : defaultValue;
}

int DataRecord_Default::GetInt(std::string_view key, int defaultValue) const {
    const RecordCell* cell = Find(key);
    return cell ? cell->intValue() : defaultValue;
}

DataRecord_Default::RecordCell& DataRecord_Default::Edit(std::string_view key) {
    m_IsMapDirty = true;
    const auto found = std::ranges::find(m_DataMap, key, &RecordCell::key);
    return found == m_DataMap.end() ? m_DataMap.emplace_back(std::string(key)) : *found;
}

void DataRecord_Default::SetString(std::string_view key, std::string_view value) { Edit(key).stringValue = value; }

void DataRecord_Default::SetFloat(std::string_view key, float value) { Edit(key).SetFloatValue(value); }

void DataRecord_Default::AddInt(std::string_view key, int offset) { SetInt(key, Base::WrapAdd(GetInt(key), offset)); }

void DataRecord_Default::LoadFromFile() {
    m_DataMap.clear();
    SetSerizlizeData(Engine::Prefs::GetString(kPreferenceKey));
}

std::string DataRecord_Default::GetSerializeData() const {
    std::string data;
    for (const RecordCell& cell : m_DataMap) cell.WriteData(data);
    return data;
}

void DataRecord_Default::SetSerizlizeData(std::string_view data) {
    for (const std::string& piece : Base::Split(data, kCellSeparator)) {
        RecordCell cell;
        cell.SetData(piece);
        if (cell.key != piece && !Find(cell.key)) m_DataMap.push_back(std::move(cell));
    }
}

std::string DataRecord_Default::GetLocalFilePath() { return FilePath::GetPersistentPath("Record/") + "dataRecord.bin"; }

bool DataRefreshTimeRecorder::needRefresh() const { return m_MinRefreshOffset < RealSeconds() - m_LastRefreshTime; }

void DataRefreshTimeRecorder::RecordRefreshTime() { m_LastRefreshTime = RealSeconds(); }

}  // namespace Pellam
