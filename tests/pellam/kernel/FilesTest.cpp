/*
 * Covers how records are stored and found again: JSON text, encrypted saves, binary records, and
 * the lookup that prefers a downloaded file to the packaged one. A type describes itself once in
 * Serialize, and JsonArchive uses that description both to write and to read. Much of the checking
 * is about refusal, since damaged, unknown or badly typed input has to end in an exception or a
 * null result. Failing writes are simulated through a hook in the file layer, to show that the
 * previous file survives them.
 */
#include <sstream>

#include "base/File.h"
#include "pellam/kernel/BigInteger.h"
#include "pellam/kernel/files/EncryptUtil.h"
#include "pellam/kernel/files/FileMgr.h"
#include "pellam/kernel/files/FilePath.h"
#include "pellam/kernel/files/SerializeHelper.h"
#include "tests/support/EngineTest.h"

namespace Pellam {
namespace {

struct Small {
    // The one call serves both directions, so the name and the member can't drift apart between
    // saving and loading.
    void Serialize(JsonArchive& json) { json.Field("a", a); }

    int a = 1;
};

struct Large {
    enum class Kind { Plain, Rare };

    void Serialize(JsonArchive& json) {
        json.Field("coin", coin);
        json.Field("rate", rate);
        json.Field("flags", flags);
        json.Field("byKind", byKind);
        json.Field("parts", parts);
        json.Field("when", when);
    }

    // A start value other than zero lets a test see that missing or null input left the member
    // alone.
    BigInteger coin = 5;
    float rate = 0;
    std::vector<bool> flags;
    std::map<Kind, std::string> byKind;
    std::vector<std::shared_ptr<Small>> parts;
    std::optional<Base::DateTime> when;
};

template <char Type>
struct Note : IBinaryRecord {
    // The array is static, so the view in kRecordType stays valid for the whole run, and each
    // letter makes a distinct record type.
    static constexpr char kName[] = {Type, '\0'};
    static constexpr std::string_view kRecordType = kName;

    std::string_view recordType() const override { return kRecordType; }
    void Write(Base::ByteWriter& writer) const override { writer.WriteText(text); }
    void Read(Base::ByteReader& reader) override { text = reader.ReadText(); }

    std::string text = "note";
};

// Returns an owning pointer because the reading functions take over the stream they are given.
std::unique_ptr<std::istream> StreamOf(std::string bytes) { return std::make_unique<std::istringstream>(bytes); }

class Files : public Testing::EngineTest {
protected:
    // ASSERT_TRUE works only in a function returning void, and on failure it leaves Put, not the
    // test that called it.
    static void Put(const std::string& path, std::string_view bytes) {
        ASSERT_TRUE(Base::WriteFileSafely(path, bytes));
    }

    const std::string m_Path = FilePath::persistentDataPath() + "record";
    const Small m_Small;
};

TEST(Json, RoundTripsEveryKindOfMember) {
    // Comparing the text itself also fixes the field order, the coin kept as a quoted string since
    // it exceeds 64 bits, a float printed as 0.1 without extra digits, the enum key saved as its
    // number, and a null part kept in place.
    const std::string text = R"({"coin":"-123456789012345678901234567890","rate":0.1,"flags":[true,false],)"
                             R"("byKind":{"1":"é"},"parts":[{"a":2},null],"when":"2026-01-15 12:00:00"})";
    Large record;
    JsonArchive::FromText(text, record);
    EXPECT_EQ(record.parts.at(0)->a, 2);
    EXPECT_EQ(JsonArchive::ToText(record), text);
}

TEST(Json, KeepsWhatIsMissingAndRefusesWhatDoesNotFit) {
    Large record;
    // Null counts as missing, so coin stays 5; the unknown key is skipped, and a whole number is
    // accepted for a float.
    JsonArchive::FromText(R"({"coin":null,"unknown":[1],"rate":3})", record);
    EXPECT_EQ(record.coin, 5);
    EXPECT_EQ(record.rate, 3);

    // Each text has one misfit. For instance, 2147483648 is one more than an int can hold, 1.5
    // isn't whole, "x" isn't an enum number, and a quoted "1" isn't accepted for a float.
    for (const char* bad : {R"({"coin":"12x"})", R"({"flags":{}})", R"({"parts":[{"a":2147483648}]})",
                            R"({"parts":[{"a":1.5}]})", R"({"byKind":{"x":""}})", R"({"rate":"1"})", "[]", "{"}) {
        EXPECT_ANY_THROW(JsonArchive::FromText(bad, record)) << bad;
    }
    // The deep nesting sits under an unknown key, so even skipped values must be refused with an
    // exception before they exhaust the stack.
    EXPECT_ANY_THROW(
        JsonArchive::FromText("{\"x\":" + std::string(100000, '[') + std::string(100000, ']') + ",\"y\":1}", record));
}

TEST_F(Files, ASaveIsTheKnownCipherTextAndReadsOnlyTheSameWay) {
    ASSERT_TRUE(SerializeHelper::SerializeJson(m_Path, &m_Small, true));
    // The exact text is compared because any change to the key, the cipher settings or the JSON
    // layout would make existing saves unreadable. {"a":1} is 7 bytes, padded to one 16-byte
    // block, hence 24 Base64 characters.
    EXPECT_EQ(Base::ReadFile(m_Path), "/gQuBTKgUEr5U4PMgfwpaA==");
    EXPECT_TRUE(SerializeHelper::DeserializeJson<Small>(m_Path, true));

    ExpectError("parse error");
    ExpectError("isn't Base64");
    // Encrypted text read as plain fails in the JSON parser, and plain text read as encrypted
    // fails at Base64; both end in null and the same log line.
    EXPECT_FALSE(SerializeHelper::DeserializeJson<Small>(m_Path, false));
    EXPECT_FALSE(SerializeHelper::DeserializeJson<Small>(StreamOf(R"({"a":1})"), true));
    EXPECT_EQ(m_Log.Count("DeserializeJson Failed!"), 2);
    EXPECT_THROW(EncryptUtil::AesStr("", "nine byte", "long enough"), std::invalid_argument);
}

TEST_F(Files, AMissingOrEmptyFileIsQuietlyNothing) {
    EXPECT_FALSE(SerializeHelper::DeserializeJson<Small>(m_Path, true));
    Put(m_Path, "");
    EXPECT_FALSE(SerializeHelper::DeserializeJson<Small>(m_Path, true));
    // A file that is missing or empty is an ordinary case, so nothing at warning level may be
    // logged.
    EXPECT_THAT(m_Log.GetLines(Base::Severity::Warning), testing::IsEmpty());
}

TEST_F(Files, AFailedWriteIsReportedAndLeavesTheOldFile) {
    AllowError("record");
    Put(m_Path, "old");
    // The path lies in a folder that doesn't exist.
    EXPECT_FALSE(SerializeHelper::SerializeJson(m_Path + "s/no folder", &m_Small, false));
    // Only the sync step fails, so the steps before it have run. The old content can survive only
    // if the target isn't replaced until the sync has succeeded.
    Base::SetWriteStepHook([](Base::WriteStep step) { return step != Base::WriteStep::Sync; });
    EXPECT_FALSE(SerializeHelper::SerializeJson(m_Path, &m_Small, false));
    // Cleared here because the fixture has no destructor of its own that does it.
    Base::SetWriteStepHook({});
    EXPECT_EQ(Base::ReadFile(m_Path), "old");
}

TEST_F(Files, ABinaryRecordIsReadOnlyWhenKnownAndWhole) {
    AllowError("The ");
    const Note<'a'> note;
    ASSERT_TRUE(SerializeHelper::SerializeBinary(m_Path, &note));
    // The template arguments are the types the reader knows; the type stored in the record picks
    // the match, whatever its place in the list.
    const auto read = SerializeHelper::DeserializeBinary<Note<'b'>, Note<'a'>>(FileMgr::S()->OpenReadStream(m_Path));
    EXPECT_TRUE(std::dynamic_pointer_cast<Note<'a'>>(read));

    const std::string bytes = SerializeHelper::ToBinary(note);
    EXPECT_FALSE(SerializeHelper::DeserializeBinary<Note<'b'>>(StreamOf(bytes)));
    // Flips the top bit of each byte in turn, and cuts the record at each length from zero up. As
    // every variant must be refused, no byte may go unchecked, not even one inside the text.
    for (size_t at = 0; at < bytes.size(); ++at) {
        std::string damaged = bytes;
        damaged[at] ^= 0x80;
        EXPECT_FALSE(SerializeHelper::DeserializeBinary<Note<'a'>>(StreamOf(damaged))) << at;
        EXPECT_FALSE(SerializeHelper::DeserializeBinary<Note<'a'>>(StreamOf(bytes.substr(0, at)))) << at;
    }
}

TEST_F(Files, ADownloadedFileHidesThePackagedOne) {
    // The capitals are deliberate: the packaged file is found whatever the case of its name.
    const std::optional<std::string> packaged = FileMgr::S()->ReadSync("config/CONST.txt");
    ASSERT_TRUE(packaged);
    const std::string downloaded = FilePath::persistentDataPath4Res() + "config/const.txt";
    EXPECT_EQ(FilePath::GetResPathInPersistentOrStream("config/const.txt"),
              FilePath::streamingAssetsPath() + "config/const.txt");

    // From here on the same relative name leads to the downloaded copy.
    Put(downloaded, R"({"a":4})");
    EXPECT_EQ(FilePath::GetResPathInPersistentOrStream("config/const.txt"), downloaded);
    EXPECT_EQ(SerializeHelper::DeserializeJsonRelativePath<Small>("config/const.txt", false)->a, 4);
    std::vector<std::string> paths;
    FilePath::GetFileInFolder(FilePath::persistentDataPath4Res(), "const.txt", paths);
    EXPECT_THAT(paths, testing::ElementsAre(downloaded));

    // Adds to the list that already holds the downloaded path, so the packaged match is at index
    // 1. A path that names the packaged file outright still reads the packaged content.
    FileMgr::S()->GetFileInInner("/const.txt", paths);
    for (const std::string& path : {paths.at(1), FilePath::streamingAssetsPath() + "config/const.txt"}) {
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(*FileMgr::S()->OpenReadStream(path)), {}), packaged);
    }

    ExpectError("Can't Find File nothing.txt");
    EXPECT_FALSE(FileMgr::S()->FileExists("nothing.txt"));
    EXPECT_FALSE(FileMgr::S()->ReadSync("nothing.txt"));
}

TEST_F(Files, ANameCannotLeaveItsFolder) {
    // The file is written first, so a null stream for its full path means the name was refused,
    // not that nothing was there.
    Put(m_Path, "secret");
    for (const std::string& name : {std::string("../record"), std::string("Assets/../../record"), m_Path}) {
        EXPECT_FALSE(FileMgr::S()->OpenReadStream(FilePath::GetResPathInPersistentOrStream(name))) << name;
    }
}

TEST(PathHelper, ALeadingSeparatorDoesNotCount) {
    // A dot or slash at position 0 is treated as if absent, so ".hidden" and "/Home" stay whole;
    // otherwise the last dot ends the name, as in "a.b" from "a.b.c".
    const std::pair<const char*, const char*> cases[] = {
        {"UI/Panels/Home.asset", "Home"}, {"a.b.c", "a.b"}, {".hidden", ".hidden"}, {"/Home", "/Home"}, {"", ""}};
    for (const auto& [path, name] : cases) EXPECT_EQ(PathHelper::FullAssetPath2Name(path), name);
    EXPECT_EQ(PathHelper::GetFolderPath("/a/b/../c.txt"), "/a/");
}

}  // namespace
}  // namespace Pellam
