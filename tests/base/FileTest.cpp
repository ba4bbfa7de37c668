#include "base/File.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "base/Zip.h"
#include "tests/support/Paths.h"

namespace Base {
namespace {

// Only what the program itself could have written is read: a FIFO would wait for ever for a writer, and a device
// would fill the memory.
TEST(File, AStoredFileIsARegularFileOfBoundedLength) {
    const auto folder = Testing::TempFolder() / "stored";
    std::filesystem::create_directories(folder);
    ASSERT_TRUE(WriteFileSafely(folder / "save", "12345"));
    ASSERT_EQ(mkfifo((folder / "fifo").c_str(), 0600), 0);
    std::filesystem::create_symlink("/dev/zero", folder / "zeros");
    std::filesystem::create_symlink(folder / "save", folder / "link");
    const struct {
        const char* name;
        std::size_t maxBytes;
        std::optional<std::string> read;
        const char* error;
    } cases[] = {
        {"save", 5, "12345", ""},
        {"link", 5, "12345", ""},
        {"save", 4, std::nullopt, "it is longer than 4 bytes"},
        {"fifo", 5, std::nullopt, "it is not a regular file"},
        {"zeros", 5, std::nullopt, "it is not a regular file"},
        {".", 5, std::nullopt, "it is not a regular file"},
        {"missing", 5, std::nullopt, "No such file or directory"},
    };
    for (const auto& [name, maxBytes, read, expected] : cases) {
        std::string error;
        EXPECT_EQ(ReadStoredFile(folder / name, maxBytes, &error), read) << name;
        EXPECT_EQ(error, expected) << name;
    }
}

TEST(File, AFailedWriteLeavesTheOldFileAndNothingElse) {
    const auto file = Testing::TempFolder() / "new folder" / "save";
    ASSERT_TRUE(WriteFileSafely(file, "old"));
    for (const WriteStep failing :
         {WriteStep::Open, WriteStep::Write, WriteStep::Sync, WriteStep::Close, WriteStep::Rename}) {
        SetWriteStepHook([failing](WriteStep step) { return step != failing; });
        std::string error;
        EXPECT_FALSE(WriteFileSafely(file, "new", &error));
        EXPECT_NE(error, "");
        EXPECT_EQ(ReadFile(file), "old");
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(file.parent_path()), {}), 1);
    }
}

// A limit on the size of files, in a process of its own, stands in for a full disk: a write stops part-way.
TEST(File, AnAdditionGoesInWholeOrNotAtAll) {
    const auto file = Testing::TempFolder() / "journal";
    ASSERT_TRUE(WriteFileSafely(file, "one\n"));
    const pid_t child = fork();
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{10, 10};
        std::string error;
        const bool isFull = setrlimit(RLIMIT_FSIZE, &limit) == 0 && !AppendWhole(file, "two three\n", &error);
        _exit(isFull && !error.empty() && AppendWhole(file, "four\n") ? EXIT_SUCCESS : EXIT_FAILURE);
    }
    int status = -1;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(ReadFile(file), "one\nfour\n");

    EXPECT_TRUE(AppendWhole(Testing::TempFolder() / "new", "first\n"));
    EXPECT_EQ(ReadFile(Testing::TempFolder() / "new"), "first\n");
    EXPECT_FALSE(AppendWhole(Testing::TempFolder() / "missing folder" / "journal", "lost\n"));
}

TEST(File, KeepingAsideOverwritesNoEarlierCopy) {
    const auto file = Testing::TempFolder() / "save";
    ASSERT_TRUE(WriteFileSafely(file, "first"));
    const auto first = KeepAside(file).value();
    ASSERT_TRUE(WriteFileSafely(file, "second"));
    const auto second = KeepAside(file).value();
    EXPECT_EQ(ReadFile(first), "first");
    EXPECT_EQ(ReadFile(second), "second");
    EXPECT_FALSE(ReadFile(file));
}

TEST(File, NamesThatLeaveTheirFolder) {
    for (const char* name : {"..", "../a", "a/../../b", "a/..", "/etc/passwd", "a\\..\\..\\b"})
        EXPECT_FALSE(StaysInsideFolder(name)) << name;
    for (const char* name : {"a", "a/b.c", "a..b/..c"}) EXPECT_TRUE(StaysInsideFolder(name)) << name;
}

TEST(Zip, ADamagedEntryIsRefused) {
    const auto file = Testing::TempFolder() / "a.zip";
    ASSERT_TRUE(WriteZip(file, {{"a/one", "the first"}, {"two", "the second"}, {"empty", ""}}));
    std::string bytes = ReadFile(file).value();
    bytes[bytes.find("first")] = 'F';
    ASSERT_TRUE(WriteFileSafely(file, bytes));

    auto zip = ZipReader::Open(file);
    EXPECT_EQ(zip->Read("two"), "the second");
    EXPECT_EQ(zip->Read("empty"), "");
    EXPECT_FALSE(zip->Read("a/one"));
    EXPECT_FALSE(zip->Read("three"));
    // Seen in place, the same entries give the same answers, and the bytes outlive the reader with the mapping.
    const std::shared_ptr<const void> mapping = zip->GetMapping();
    const std::optional<std::string_view> second = zip->View("two");
    EXPECT_EQ(zip->View("empty"), "");
    EXPECT_FALSE(zip->View("a/one"));
    EXPECT_EQ(zip->View("a/one", ZipReader::Check::None), "the First");
    EXPECT_FALSE(zip->View("three"));
    zip->ForgetReadPages();
    ASSERT_EQ(second, "the second");
    zip.reset();
    EXPECT_EQ(*second, "the second");
}

// Forgetting an entry's pages gives it back from the file; bytes held anywhere else, which would be lost, are not
// touched, nor is a view that runs past the end of the file.
TEST(Zip, ForgettingTheReadPagesOfSomeBytesKeepsEveryByte) {
    const auto file = Testing::TempFolder() / "a.zip";
    const std::string big(3 * 4096 + 5, 'b');
    ASSERT_TRUE(WriteZip(file, {{"big", big}, {"small", "the small one"}}));
    const auto zip = ZipReader::Open(file);
    const std::string_view inFile = zip->View("big").value();
    ASSERT_EQ(inFile, big);
    zip->ForgetReadPages(inFile.substr(100, 5000));
    EXPECT_EQ(inFile, big);
    EXPECT_EQ(zip->View("small"), "the small one");

    std::string copy(4 * 4096, 'c');
    zip->ForgetReadPages(copy);
    EXPECT_EQ(copy, std::string(4 * 4096, 'c'));
    const std::string_view small = zip->View("small").value();
    zip->ForgetReadPages({small.data(), small.size() + 64 * 1024});
    EXPECT_EQ(copy, std::string(4 * 4096, 'c'));
    EXPECT_EQ(zip->View("small"), "the small one");

    // Several at once, in any order, overlapping or not in the file.
    const std::string_view parts[] = {small, copy, inFile.substr(9000), inFile, {small.data(), small.size() + 1}};
    zip->ForgetReadPages(parts);
    EXPECT_EQ(copy, std::string(4 * 4096, 'c'));
    EXPECT_EQ(inFile, big);
    EXPECT_EQ(zip->View("small"), "the small one");
}

TEST(Zip, AnEntryThatIsNotWhereItsDirectorySaysIsRefused) {
    const auto file = Testing::TempFolder() / "a.zip";
    ASSERT_TRUE(WriteZip(file, {{"one", "the first"}, {"two", "the second"}}));
    std::string bytes = ReadFile(file).value();
    // The second local header's name grows by one byte, so its bytes would be read one place too far on.
    bytes[bytes.rfind("PK\x03\x04") + 26] += 1;
    ASSERT_TRUE(WriteFileSafely(file, bytes));

    const auto zip = ZipReader::Open(file);
    EXPECT_EQ(zip->View("one"), "the first");
    EXPECT_FALSE(zip->View("two"));
}

}  // namespace
}  // namespace Base
