/*
 * Carries records between memory and files, as JSON text or in a checksummed binary form. The
 * templates in the header reduce each record type to a callback, so the code here handles just
 * text, bytes and untyped pointers. JSON writes prepare their bytes in JsonBytes, and the three
 * JSON sources differ in how they fetch text before they meet in ReadJson. Failures inside are
 * thrown, and ERunner::Run marks where they become a plain false.
 */
#include "pellam/kernel/files/SerializeHelper.h"

#include <filesystem>
#include <iterator>

#include "base/File.h"
#include "base/FileWriter.h"
#include "pellam/kernel/Run.h"
#include "pellam/kernel/files/EncryptUtil.h"
#include "pellam/kernel/files/FileMgr.h"

namespace Pellam {
namespace {

// A binary file is this mark, the record's type, a checksum of its fields, and then the fields.
constexpr uint32_t kBinaryMark = 0x31524C50;  // "PLR1"

constexpr std::string_view kJsonFailed = "DeserializeJson Failed!";
// Far more than any record that the game writes, yet never so much that reading it takes long.
constexpr std::size_t kMaxJsonFileBytes = 16 << 20;
constexpr std::string_view kJsonWithoutPath = "DeserializeJson Without Valid Path.";

// Hands the condition back, so that a test and its warning fit into one expression.
bool Check(bool condition, std::string_view warning) {
    if (!condition) Log::w(warning);
    return condition;
}

void RequireFolder(const std::string& path) {
    // The path is made absolute first, because a bare "save.json" has an empty parent path, which
    // is no folder.
    if (!std::filesystem::is_directory(std::filesystem::absolute(path).parent_path())) {
        throw std::runtime_error("There is no folder for " + path);
    }
}

std::runtime_error WriteFailure(const std::string& path, const std::string& error) {
    return std::runtime_error("Can't write " + path + ": " + error);
}

void WriteOrThrow(const std::string& path, std::string_view bytes) {
    RequireFolder(path);
    if (std::string error; !Base::WriteFileSafely(path, bytes, &error)) throw WriteFailure(path, error);
}

// The first failed test ends the chain, so one warning is logged at most. The header passes an
// empty function for a null record, which the second test catches.
bool CheckJsonWrite(const std::string& path, const std::function<std::string()>& write) {
    return Check(!path.empty(), "SerializeJson Without Valid Path.") &&
           Check(write != nullptr, "SerializeJson obj is Null.");
}

// The text is produced and encrypted on the calling thread, and whatever either step throws goes
// to the caller.
std::string JsonBytes(const std::function<std::string()>& write, bool encry) {
    return encry ? CipherConfig::Load()->Encrypt(write()) : write();
}

std::string ReadAll(std::istream& stream) { return {std::istreambuf_iterator<char>(stream), {}}; }

}  // namespace

bool SerializeHelper::WriteJson(const std::string& path, const JsonWriter& write, bool encry) {
    // An invalid request stops at the check, before the record is turned into text or the disk is
    // touched.
    return CheckJsonWrite(path, write) && ERunner::Run([&] { WriteOrThrow(path, JsonBytes(write, encry)); });
}

void SerializeHelper::WriteJsonBehind(const std::string& path, const JsonWriter& write, bool encry,
                                      std::function<void(bool)> done) {
    std::string bytes;
    // The record is turned into bytes before this method returns, so the caller may change or
    // destroy it while the write is still waiting. A missing folder is also found here and
    // reported at once.
    const auto take = [&] {
        RequireFolder(path);
        bytes = JsonBytes(write, encry);
    };
    if (!CheckJsonWrite(path, write) || !ERunner::Run(take)) return done(false);
    // The path and the callback are captured by copy because they are used after this method has
    // returned. An empty error means success.
    Base::FileWriter::Shared().Write(path, std::move(bytes), [path, done](const std::optional<std::string>& error) {
        // No caller is waiting for an exception by now, so the failure is logged and then reported
        // through the callback.
        if (error) Log::e(std::make_exception_ptr(WriteFailure(path, *error)));
        done(!error);
    });
}

std::shared_ptr<void> SerializeHelper::ReadJsonFile(const std::string& path, bool encry, JsonReader read) {
    std::error_code error;
    // An empty path is a caller's mistake and gets a warning, whereas a file that isn't there
    // quietly gives null, as before a first save.
    if (!Check(!path.empty(), kJsonWithoutPath) || !std::filesystem::exists(path, error)) return nullptr;
    return ReadJson(
        [&] {
            std::string error;
            std::optional<std::string> bytes = Base::ReadStoredFile(path, kMaxJsonFileBytes, &error);
            // The reason is thrown here, inside the function that ReadJson runs, so it takes the
            // same way out as a parsing error.
            if (!bytes) throw std::runtime_error(Format("Can't read {0}, as {1}", path, error));
            return bytes;
        },
        encry, read);
}

std::shared_ptr<void> SerializeHelper::ReadJsonStream(std::unique_ptr<std::istream> stream, bool encry,
                                                      JsonReader read) {
    if (!Check(stream != nullptr, kJsonFailed)) return nullptr;
    // This method owns the stream, which is read to its end and closed on return.
    return ReadJson([&] { return ReadAll(*stream); }, encry, read);
}

std::shared_ptr<void> SerializeHelper::ReadJsonData(const std::string& relativePath, bool encry, JsonReader read) {
    if (!Check(!relativePath.empty(), kJsonWithoutPath)) return nullptr;
    return ReadJson([&] { return FileMgr::S()->ReadSync(relativePath); }, encry, read);
}

std::shared_ptr<void> SerializeHelper::ReadJson(const std::function<std::optional<std::string>()>& fetch, bool encry,
                                                JsonReader read) {
    std::shared_ptr<void> record;
    const bool succeeded = ERunner::Run([&] {
        const std::optional<std::string> text = fetch();
        if (!text) throw std::runtime_error("The file can't be read");
        // Empty text skips both decryption and parsing: the record stays null, yet the run counts
        // as a success and no warning follows. Text that is the JSON value null also gives a null
        // record.
        if (!text->empty()) record = read(encry ? CipherConfig::Load()->Decrypt(*text) : *text);
    });
    // The result is ignored; the call is there for its warning. After a failure the record was
    // never assigned, so null is returned.
    Check(succeeded, kJsonFailed);
    return record;
}

std::string SerializeHelper::ToBinary(const IBinaryRecord& obj) {
    // The fields are written first, into their own buffer, because their checksum stands before
    // them in the file.
    Base::ByteWriter fields;
    obj.Write(fields);
    Base::ByteWriter header;
    header.Write(kBinaryMark);
    header.WriteText(obj.recordType());
    header.Write(Base::Checksum(fields.GetBytes()));
    return header.GetBytes() + fields.GetBytes();
}

bool SerializeHelper::SerializeBinary(const std::string& path, const IBinaryRecord* obj) {
    if (!Check(!path.empty(), "SerializeBinary Without Valid Path.")) return false;
    if (!Check(obj != nullptr, "SerializeBinary obj is Null.")) return false;
    // This isn't wrapped in ERunner::Run, so a failed write reaches the caller as an exception;
    // false is left for invalid arguments.
    WriteOrThrow(path, ToBinary(*obj));
    return true;
}

std::shared_ptr<IBinaryRecord> SerializeHelper::ReadBinary(std::unique_ptr<std::istream> stream, RecordMaker make) {
    std::shared_ptr<IBinaryRecord> record;
    const auto read = [&] { record = ParseBinary(ReadAll(*stream), make); };
    // A null stream must be tested before the read, which dereferences it. Both cases share one
    // warning.
    return Check(stream && ERunner::Run(read), "DeserializeBinary Failed!") ? record : nullptr;
}

std::shared_ptr<IBinaryRecord> SerializeHelper::ParseBinary(std::string_view bytes, RecordMaker make) {
    Base::ByteReader reader(bytes);
    // Reading follows the order in which ToBinary writes, so a change to one needs the same change
    // in the other.
    if (reader.Read<uint32_t>() != kBinaryMark) throw std::runtime_error("The file holds no binary record");
    // The maker returns null for a type that the caller didn't list, so such a record is refused
    // before its fields are looked at.
    std::shared_ptr<IBinaryRecord> record = make(reader.ReadText());
    if (!record) throw std::runtime_error("The file holds a record of an unknown type");
    const auto checksum = reader.Read<uint64_t>();
    // With the mark, type and checksum consumed, the rest is exactly the fields. They are compared
    // before the record parses them, so damaged bytes don't reach its Read.
    if (checksum != Base::Checksum(reader.GetRest())) throw std::runtime_error("The record is damaged");
    record->Read(reader);
    return record;
}

}  // namespace Pellam
