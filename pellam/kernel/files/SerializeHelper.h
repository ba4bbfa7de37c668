#pragma once

#include <functional>
#include <istream>
#include <memory>
#include <string>
#include <string_view>

#include "base/Bytes.h"
#include "pellam/kernel/files/JsonArchive.h"

namespace Pellam {

// A record with a binary form. It has a default constructor and `static constexpr std::string_view kRecordType`.
class IBinaryRecord {
public:
    virtual ~IBinaryRecord() = default;

    virtual std::string_view recordType() const = 0;
    virtual void Write(Base::ByteWriter& writer) const = 0;
    // Throws for bytes that make no sense; they may have been downloaded.
    virtual void Read(Base::ByteReader& reader) = 0;
};

// Records to and from files: as JSON (see JsonArchive), under the save cipher when `encry` is set, or in binary.
// A failure is logged and gives false or null. A write that fails leaves the old file whole. Main thread only.
class SerializeHelper {
public:
    // The folder must exist.
    template <class T>
    static bool SerializeJson(const std::string& path, const T* obj, bool encry) {
        return WriteJson(path, obj ? [obj] { return JsonArchive::ToText(*obj); } : JsonWriter(), encry);
    }

    // The same on the file writer's thread (see Base::FileWriter), for a caller that mustn't wait for the disk: `done`
    // learns whether the file was written, on this thread and later, but at once when nothing could be written.
    template <class T>
    static void SerializeJsonBehind(const std::string& path, const T* obj, bool encry, std::function<void(bool)> done) {
        WriteJsonBehind(path, obj ? [obj] { return JsonArchive::ToText(*obj); } : JsonWriter(), encry, std::move(done));
    }

    // A missing or empty file gives null without a message.
    template <class T>
    static std::shared_ptr<T> DeserializeJson(const std::string& path, bool encry) {
        return std::static_pointer_cast<T>(ReadJsonFile(path, encry, &ReadRecord<T>));
    }
    template <class T>
    static std::shared_ptr<T> DeserializeJson(std::unique_ptr<std::istream> stream, bool encry) {
        return std::static_pointer_cast<T>(ReadJsonStream(std::move(stream), encry, &ReadRecord<T>));
    }
    // By a name that FileMgr::ReadSync finds.
    template <class T>
    static std::shared_ptr<T> DeserializeJsonRelativePath(const std::string& relativePath, bool encry) {
        return std::static_pointer_cast<T>(ReadJsonData(relativePath, encry, &ReadRecord<T>));
    }

    // What SerializeBinary puts in the file.
    static std::string ToBinary(const IBinaryRecord& obj);
    // Unlike the rest, this throws std::runtime_error when the file cannot be written.
    static bool SerializeBinary(const std::string& path, const IBinaryRecord* obj);

    // The file can't choose what is made: a record of any type but the Known ones is a failure.
    template <class... Known>
    static std::shared_ptr<IBinaryRecord> DeserializeBinary(std::unique_ptr<std::istream> stream) {
        return ReadBinary(std::move(stream), &MakeKnown<Known...>);
    }
    // The same for bytes that ToBinary made, without a message: it throws std::runtime_error for any others.
    template <class... Known>
    static std::shared_ptr<IBinaryRecord> FromBinary(std::string_view bytes) {
        return ParseBinary(bytes, &MakeKnown<Known...>);
    }

private:
    using JsonWriter = std::function<std::string()>;
    using JsonReader = std::shared_ptr<void> (*)(std::string_view text);
    using RecordMaker = std::shared_ptr<IBinaryRecord> (*)(std::string_view type);

    template <class... Known>
    static std::shared_ptr<IBinaryRecord> MakeKnown(std::string_view type) {
        static_assert(sizeof...(Known) > 0, "Name the record types that the file may hold");
        std::shared_ptr<IBinaryRecord> record;
        ((type == Known::kRecordType ? void(record = std::make_shared<Known>()) : void()), ...);
        return record;
    }

    template <class T>
    static std::shared_ptr<void> ReadRecord(std::string_view text) {
        std::shared_ptr<T> record;
        JsonArchive::FromText(text, record);
        return record;
    }

    static bool WriteJson(const std::string& path, const JsonWriter& write, bool encry);
    static void WriteJsonBehind(const std::string& path, const JsonWriter& write, bool encry,
                                std::function<void(bool)> done);
    static std::shared_ptr<void> ReadJsonFile(const std::string& path, bool encry, JsonReader read);
    static std::shared_ptr<void> ReadJsonStream(std::unique_ptr<std::istream> stream, bool encry, JsonReader read);
    static std::shared_ptr<void> ReadJsonData(const std::string& relativePath, bool encry, JsonReader read);
    static std::shared_ptr<void> ReadJson(const std::function<std::optional<std::string>()>& fetch, bool encry,
                                          JsonReader read);
    static std::shared_ptr<IBinaryRecord> ReadBinary(std::unique_ptr<std::istream> stream, RecordMaker make);
    static std::shared_ptr<IBinaryRecord> ParseBinary(std::string_view bytes, RecordMaker make);
};

}  // namespace Pellam
