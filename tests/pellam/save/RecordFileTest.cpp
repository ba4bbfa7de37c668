/*
 * Exercises the saving of a record: encoding, file name, automatic saves, unusable files and
 * interrupted writes. Wallet is a sample record, and Launch loads it anew from disk, as a restart
 * would. Saves go through the shared FileWriter, which has to finish before a file is examined.
 * Hooks on the steps of a write make it fail or kill the process at a chosen point, and a fresh
 * Launch then shows which record survived.
 */
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/File.h"
#include "base/FileWriter.h"
#include "base/Hash.h"
#include "pellam/kernel/EventSystem.h"
#include "pellam/kernel/files/EncryptUtil.h"
#include "pellam/save/DataClassHandler.h"
#include "pellam/save/ItemPair.h"
#include "tests/support/EngineTest.h"

namespace Sample::Saves {

// Each has a recorder of its own, so that a test can hold the records of several runs.
struct Wallet : Pellam::IDataClass {
    // Differs from the 0 that coins has by default, so a test can tell a newly initialised record
    // from one that was merely constructed.
    static constexpr int kStartingCoins = 100;
    static inline bool s_RejectsAll = false;

    Wallet() {
        SetDirtyRecorder(std::make_shared<Pellam::DataDirtyRecorder>());
        // The items share the wallet's recorder; without this a changed item count would not mark
        // the record as changed, and an unforced save would skip it.
        items.SetDirtyRecorder(m_Recorder);
    }
    void Serialize(Pellam::JsonArchive& json) {
        json.Field("coins", coins);
        json.Field("items", items);
    }
    void InitWithEmptyData() override { coins = kStartingCoins; }
    void OnDataLoadFinish() override {
        // Runs after loading and not on saving, so a test can write a negative count and have the
        // next load refuse it.
        if (coins < 0 || s_RejectsAll) throw std::runtime_error("Wallet rejected");
    }
    void SetCoins(int count) {
        coins = count;
        SetDataDirty();
    }

    int coins = 0;
    Pellam::ItemPairHandler items;
};

}  // namespace Sample::Saves

namespace Pellam {
namespace {

using Base::WriteStep;
using Sample::Saves::Wallet;
using Handler = DataClassHandler<Wallet>;

// Each of these steps is in turn made to fail, and in turn made to kill the process.
constexpr WriteStep kWriteSteps[] = {WriteStep::Open, WriteStep::Write, WriteStep::Sync, WriteStep::Close,
                                     WriteStep::Rename};

// The record as a new run of the program sees it.
struct Launch {
    // Loading in the constructor makes the temporary in Launch()->coins a complete restart: it
    // reads the file, gives the value and is gone.
    Launch() { file.Load(); }
    // The cast holds because the file below is made with the record class of Wallet.
    Wallet* operator->() const { return static_cast<Wallet*>(file.data().get()); }
    void Save(int coins) {
        (*this)->SetCoins(coins);
        file.Save(false);
        // Waits for the write, so that the file's state is settled when Save returns.
        Base::FileWriter::Shared().Finish();
    }

    RecordFile file{RecordFile::RecordClass::Of<Wallet>()};
};

class RecordFileTest : public Testing::EngineTest {
protected:
    std::string Stored(const std::string& suffix = "") const {
        Base::FileWriter::Shared().Finish();
        return Base::ReadFile(m_Path + suffix).value_or("<none>");
    }

    const std::string m_Path = Handler::GetDataFilePathByType(typeid(Wallet));
};

TEST_F(RecordFileTest, ARecordSurvivesARestartUnderTheHashOfItsDottedName) {
    // File names are made of this hash, so a different result would leave existing saves unfound.
    // The fixed number pins it down.
    EXPECT_EQ(Base::StringHash("Torvane.Game.GameData"), -2062075663);
    EXPECT_EQ(std::filesystem::path(m_Path),
              Testing::DataFolder() / "cache" / std::to_string(Base::StringHash("Sample.Saves.Wallet")));

    // Nothing has been loaded yet, so there is nothing to write, even when forced.
    Handler::Save(true);
    EXPECT_EQ(Stored(), "<none>");
    Handler::Load();
    EXPECT_EQ(Handler::data()->coins, Wallet::kStartingCoins);
    Handler::data()->items.AddItemCount(7, 3);
    Handler::Save();
    // The stored text is encrypted; a readable member name would show that the cipher was left
    // out.
    EXPECT_THAT(Stored(), testing::Not(testing::HasSubstr("coins")));

    Launch next;
    EXPECT_EQ(next->items.GetItemCount(7), 3);
    EXPECT_EQ(next->items.GetItemCount(8), 0);
    EXPECT_FALSE(next->GetIsDataDirty());
    // The change is made on a single pair and must travel through the items to the recorder of the
    // whole record.
    next->items.GetItemPair(7)->SetItemCount(4);
    EXPECT_TRUE(next->GetIsDataDirty());
    EXPECT_THROW(next->items.AddItemPair(7), std::invalid_argument);
}

TEST_F(RecordFileTest, OnlyAChangedRecordIsWrittenUnlessForced) {
    Launch run;
    run.Save(1);
    // With the file gone, any new file proves a write. The unforced save makes none, since the
    // record has not changed since run.Save.
    std::filesystem::remove(m_Path);
    run.file.Save(false);
    EXPECT_EQ(Stored(), "<none>");
    run.file.Save(true);
    EXPECT_EQ(Launch()->coins, 1);
}

TEST_F(RecordFileTest, AutoSaveFollowsTheTimerPauseAndQuit) {
    Handler::Load();
    Handler::EnableAutoSave();
    // Enabled twice but disabled once below: enabling must not add up, or saves would go on after
    // the one call to disable.
    Handler::EnableAutoSave();
    const auto savedAfter = [&](int coins, const std::function<void()>& occasion) {
        Handler::data()->SetCoins(coins);
        occasion();
        // Reads from disk through a new record, so the value held in memory cannot pass for a
        // saved one.
        return Launch()->coins == coins;
    };
    const auto pass = [&](double seconds) {
        // Captures by value, as the returned function runs after pass has returned and its
        // argument is gone.
        return [=, this] {
            m_App.Suspend(seconds);
            Step();
        };
    };
    const auto pause = [](bool paused) {
        return [=] { EventSystem::S()->Send(EngineEventID::OnAfterApplicationPauseChange, paused); };
    };
    const auto quit = [] { EventSystem::S()->Send(EngineEventID::OnApplicationQuit); };

    EXPECT_FALSE(savedAfter(1, pass(179)));
    // 179 and 2 seconds add up to 181, which is past the interval; the next line shows that the
    // timer starts again.
    EXPECT_TRUE(savedAfter(2, pass(2)));
    EXPECT_TRUE(savedAfter(3, pass(181)));
    // Coming back from a pause does not save; going into one does.
    EXPECT_FALSE(savedAfter(4, pause(false)));
    EXPECT_TRUE(savedAfter(5, pause(true)));
    EXPECT_TRUE(savedAfter(6, quit));

    Handler::DisableAutoSave();
    EXPECT_FALSE(savedAfter(7, pass(181)));
    EXPECT_FALSE(savedAfter(8, quit));
}

TEST_F(RecordFileTest, EverySaveThatCannotBeUsedIsKept) {
    AllowError("");
    // Makes a save that decrypts and parses but is refused by OnDataLoadFinish.
    Launch().Save(-1);
    const std::string rejected = Stored();
    const std::vector<std::string> saves = {rejected, "", "not a save", rejected.substr(0, rejected.size() / 2)};
    for (const std::string& save : saves) {
        ASSERT_TRUE(Base::WriteFileSafely(m_Path, save));
        Launch run;
        EXPECT_EQ(run->coins, Wallet::kStartingCoins);
        // A later save must not overwrite what was set aside, nor may the next bad file take its
        // number: the third text, for instance, ends up under .unreadable3.
        run.file.Save(false);
        Base::FileWriter::Shared().Finish();
    }
    for (size_t i = 0; i < saves.size(); ++i) {
        const std::string suffix = ".unreadable" + std::to_string(i + 1);
        EXPECT_EQ(Stored(suffix), saves[i]);
        EXPECT_TRUE(m_Log.Has(m_Path + suffix));
    }
}

// A number too large to read is a malformed value of its member: ignored as the member is unknown, and refused like
// any value of the wrong kind where it is known.
TEST_F(RecordFileTest, ANumberTooLargeSpoilsOnlyAMemberThatIsRead) {
    AllowError("");
    // 1e400 is beyond the range of a double, whose largest value is about 1.8e308. The text is
    // encrypted as a real save would be, so that only the number is at fault.
    ASSERT_TRUE(Base::WriteFileSafely(m_Path, CipherConfig::Load()->Encrypt(R"({"coins":5,"later":[1e400]})")));
    EXPECT_EQ(Launch()->coins, 5);
    EXPECT_FALSE(std::filesystem::exists(m_Path + ".unreadable1"));
    const std::string known = CipherConfig::Load()->Encrypt(R"({"coins":1e400})");
    ASSERT_TRUE(Base::WriteFileSafely(m_Path, known));
    EXPECT_EQ(Launch()->coins, Wallet::kStartingCoins);
    EXPECT_EQ(Stored(".unreadable1"), known);
}

// A FIFO would hold up the start for ever, and a device would fill the memory.
TEST_F(RecordFileTest, ASaveThatIsNoFileIsKeptAside) {
    AllowError("");
    // No save has been made yet, so the folder for the FIFO may not exist.
    std::filesystem::create_directories(RecordFile::Folder());
    ASSERT_EQ(mkfifo(m_Path.c_str(), 0600), 0);
    {
        Launch run;
        EXPECT_EQ(run->coins, Wallet::kStartingCoins);
        run.Save(3);
    }
    // The path now holds a regular file, so the FIFO was moved away and not written into.
    EXPECT_EQ(Launch()->coins, 3);
    std::filesystem::remove(m_Path);
    std::filesystem::create_symlink("/dev/zero", m_Path);
    EXPECT_EQ(Launch()->coins, Wallet::kStartingCoins);
    for (const char* kept : {".unreadable1", ".unreadable2"})
        EXPECT_TRUE(std::filesystem::is_symlink(m_Path + kept) || std::filesystem::is_fifo(m_Path + kept)) << kept;
    EXPECT_TRUE(m_Log.Has("it is not a regular file"));
}

TEST_F(RecordFileTest, ASaveStaysInPlaceWhenNotEvenANewRecordWorks) {
    ExpectError("Wallet rejected");
    Launch().Save(5);
    const std::string good = Stored();
    Wallet::s_RejectsAll = true;
    // Made without Launch, whose constructor would let the exception escape before there is an
    // object to save with.
    RecordFile file(RecordFile::RecordClass::Of<Wallet>());
    EXPECT_THROW(file.Load(), std::runtime_error);
    EXPECT_EQ(Stored(), good);
    file.Save(true);
    // The forced save does write, but first sets the good record aside.
    EXPECT_EQ(Stored(".unreadable1"), good);
}

TEST_F(RecordFileTest, AFailedStepOfTheWriteKeepsTheOldRecordAndTheChange) {
    AllowError("");
    Launch run;
    for (const WriteStep failing : kWriteSteps) {
        run.Save(1);
        Base::SetWriteStepHook([failing](WriteStep step) { return step != failing; });
        run.Save(2);
        Base::SetWriteStepHook({});
        EXPECT_EQ(Launch()->coins, 1);
        // No setter is called in between: the failed save must have left the record marked as
        // changed, or this one would write nothing and the file would stay at 1.
        run.file.Save(false);
        EXPECT_EQ(Launch()->coins, 2);
    }
}

TEST_F(RecordFileTest, AProcessKilledWhileSavingLeavesTheOldRecordOrTheNew) {
    Launch run;
    const auto killedWhile = [](const std::function<void()>& work, std::optional<useconds_t> killAfter) {
        const pid_t child = fork();
        if (child == 0) {
            work();
            // Leaves without running exit handlers or destructors, which belong to the test
            // program in the parent process.
            _exit(0);
        }
        if (killAfter) {
            usleep(*killAfter);
            kill(child, SIGKILL);
        }
        int status = 0;
        waitpid(child, &status, 0);
        // True only if a signal ended the child. A child that got through its work gives false, so
        // a hook that never fired fails the ASSERT.
        return WIFSIGNALED(status);
    };

    for (const WriteStep fatal : kWriteSteps) {
        run.Save(1);
        const auto dieAtStep = [&] {
            // Other steps return true and go on; at the fatal one raise ends the process. The hook
            // is set in the child's own memory, so the parent has none to remove.
            Base::SetWriteStepHook([fatal](WriteStep step) { return step != fatal || raise(SIGKILL); });
            run.Save(2);
        };
        ASSERT_TRUE(killedWhile(dieAtStep, std::nullopt));
        EXPECT_EQ(Launch()->coins, 1);
    }
    // Kills the endless saving after 0, 700, 1400 and so on up to 19,600 microseconds, to hit
    // moments between the steps as well.
    for (useconds_t delay = 0; delay < 20'000; delay += 700) {
        const auto saveForEver = [&] {
            for (bool flip = false;; flip = !flip) run.Save(flip ? 1 : 2);
        };
        ASSERT_TRUE(killedWhile(saveForEver, delay));
        // A damaged file would show as the 100 starting coins.
        EXPECT_THAT(Launch()->coins, testing::AnyOf(1, 2));
    }
}

}  // namespace
}  // namespace Pellam
