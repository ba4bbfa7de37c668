/*
 * Wears the game down in child processes, by killing it while it saves and by feeding it damaged
 * files, and judges each run by the child's exit status. A separate process lets the test outlive
 * a crash, a kill or a hang and go on with the next round. Mutated makes the damage for both the
 * files and the socket frames. SoakLength sets how long each loop goes on.
 */
#include <unistd.h>

#include <csignal>
#include <iostream>

#include "base/File.h"
#include "base/FileWriter.h"
#include "base/Zip.h"
#include "game/Register.h"
#include "game/core/record/PlayerInfoMgr.h"
#include "pellam/kernel/files/EncryptUtil.h"
#include "pellam/sdk/net/Protocol.h"
#include "tests/game/soak/Soak.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Player.h"

namespace Torvane::Game {
namespace {

namespace fs = std::filesystem;
using Testing::DataFolder;
using Testing::RunInChild;
using Testing::SoakLength;

// Used with alarm, whose signal ends a child that hangs. Its status is then not EXIT_SUCCESS, and
// the test fails instead of waiting for ever.
constexpr unsigned kHangSeconds = 120;

// The game on the test's data folder, in a child process.
struct Game {
    // Declared before the driver, which is built on it; members are made in the order they are
    // declared.
    Engine::Application application{Drive::Driver::GetDefaultOptions(DataFolder())};
    Drive::Driver driver{application, std::cout};

    Game() { RegisterGame(); }
};

std::string Mutated(std::string bytes, Engine::Random& random) {
    // Used directly as an index, so it depends on Range leaving out its upper bound and on bytes
    // not being empty. The loop tests the latter before each change, since cutting at 0 leaves
    // nothing.
    const auto place = [&] { return static_cast<std::size_t>(random.Range(0, static_cast<int>(bytes.size()))); };
    for (int changes = random.Range(1, 4); changes > 0 && !bytes.empty(); --changes) {
        const std::size_t at = place();
        switch (random.Range(0, 8)) {
            case 0: bytes.resize(at); break;
            case 1: bytes[at] = static_cast<char>(random.Next()); break;
            // A count that runs past the end is cut short by the string itself, here and in the
            // substr below.
            case 2: bytes.erase(at, random.Range(1, 40)); break;
            case 3: bytes.insert(at, bytes.substr(place(), random.Range(1, 40))); break;
            default:
                // Another number leaves a text well formed, and so gets further in.
                static constexpr std::array kNumbers{
                    "0", "-1", "7", "999", "2147483647", "-2147483648", "99999999999999999999", "0.5"};
                // Replaces the digits from the first one at or after the chosen place. In
                // "lvl=120" a place on the v can give "lvl=-1", and one on the 2 can give
                // "lvl=1-1". If no digit follows, the bytes stay as they are.
                if (const std::size_t first = bytes.find_first_of("0123456789", at); first != std::string::npos) {
                    bytes.replace(first, bytes.find_first_not_of("0123456789", first) - first,
                                  kNumbers[random.Next() % kNumbers.size()]);
                }
        }
    }
    return bytes;
}

TEST(Soak, BeingKilledWhileSavingAlwaysLeavesAWholeSave) {
    // Each save raises two counters. The first save of each start is on disk before the killer is sent, so that every
    // start after the first finds a file; the kill then comes while later saves are on their way to it.
    const auto loadAndSaveUntilKilled = [](int microseconds, bool isFirst) {
        Game game;
        game.driver.Boot();
        game.driver.Play("until LoadingPanel");
        GameData& record = *PlayerInfoMgr::data();
        // Both counters go up before each save, so a whole save has them equal. Zero is right on
        // the first start only; later it would mean that the save was lost. A failure here returns
        // a status other than the one the kill gives.
        if (record.GetTokenCount() != record.GetDiamond() || (record.GetDiamond() == 0) != isFirst) return EXIT_FAILURE;
        // Has no way out but the kill. The first pass saves, waits and sends the killer, and every
        // later pass just keeps saving so that the kill finds a write under way.
        for (bool isArmed = false;; isArmed = true) {
            record.AddTokenCount(1);
            record.AddDiamond(1);
            PlayerInfoMgr::Save();
            if (isArmed) continue;
            Base::FileWriter::Shared().Wait();
            // The process id is taken before the fork, because in the child getpid would name the
            // child. The parent skips the block and goes on saving.
            if (const pid_t victim = getpid(); fork() == 0) {
                close_range(3, ~0u, 0);  // Or it would hold the data folder's lock.
                usleep(microseconds);
                // Leaves at once, without running the destructors or flushing the buffers the
                // child inherited from the game.
                _exit(kill(victim, SIGKILL));
            }
        }
    };
    Engine::Random random;
    for (int kills = 0; kills < SoakLength(10, 500); ++kills) {
        const int microseconds = random.Range(0, 20'000);
        // The status is 128 plus the signal's number, 137 for SIGKILL. Anything else means that
        // the record was wrong or that the game ended by itself.
        ASSERT_EQ(RunInChild([&] { return loadAndSaveUntilKilled(microseconds, kills == 0); }), 128 + SIGKILL)
            << "after " << kills << " kills";
    }
}

// One file to damage. The entry is null for files the game writes itself, whose good copy comes
// from the data folder and not from the package.
struct Victim {
    const char* name;
    const char* file;   // In the data folder.
    const char* entry;  // Of the package, for a file that overrides one there.
};

class SoakDamageTest : public testing::TestWithParam<Victim> {};

TEST_P(SoakDamageTest, NeitherCrashesNorHangsTheGame) {
    const Victim victim = GetParam();
    const fs::path good = Testing::TempFolder() / "good";
    ASSERT_EQ(
        RunInChild([] {
            // Plays far enough to leave a real save behind, with a factory unlocked and the map
            // advanced, so that the damaged copies have something to load.
            Game game;
            game.driver.Boot();
            game.driver.Play("tutorial skip\nuntil IdlePanel\ngone LoadingPanel\ntap BasementView.m_BtnUnlock\nwait 1");
            PlayerInfoMgr::data()->AddMapLvl();
            game.application.Quit();
            return EXIT_SUCCESS;
        }),
        EXIT_SUCCESS);
    // The good folder is set aside and copied afresh for each seed, so damage never adds up from
    // one round to the next.
    fs::rename(DataFolder(), good);
    const std::string original =
        (victim.entry ? Base::ZipReader::Open(Testing::BuildFolder() / "torvane.obb")->Read(victim.entry)
                      : Base::ReadFile(good / victim.file))
            .value();

    for (int seed = 1; seed <= SoakLength(3, 100); ++seed) {
        Engine::Random random(seed);
        // Save and Record are the same file. Save damages the encrypted bytes as they lie on disk,
        // while Record damages the text inside and encrypts it again, which gets the damage past
        // the cipher to the code that reads the record.
        const bool underCipher = std::string_view(victim.name) == "Record";
        fs::remove_all(DataFolder());
        fs::copy(good, DataFolder(), fs::copy_options::recursive);
        // For Record the file goes in whole at first; the child damages it once the game exists
        // and its cipher can be loaded.
        ASSERT_TRUE(
            Base::WriteFileSafely(DataFolder() / victim.file, underCipher ? original : Mutated(original, random)));

        // It may log, and it may refuse to start.
        const int status = RunInChild([&] {
            alarm(kHangSeconds);
            Base::Console::SetLeastPrinted(Base::Severity::Exception);
            Game game;
            if (underCipher) {
                const auto cipher = CipherConfig::Load();
                if (!Base::WriteFileSafely(DataFolder() / victim.file,
                                           cipher->Encrypt(Mutated(cipher->Decrypt(original), random))))
                    return EXIT_FAILURE;
            }
            game.driver.Boot();
            // Stops early if the game asks to quit, which is a permitted answer to a damaged file.
            const auto run = [&game](int frames) {
                for (; frames > 0 && !game.application.IsQuitRequested(); --frames) game.application.Step();
            };
            // A command may fail because its button isn't there, and the run then goes on with the
            // next one. A signal or another kind of exception is not caught here.
            const auto attempt = [](const auto& action) {
                try {
                    action();
                } catch (const std::runtime_error&) {
                }
            };
            run(600);
            // The other screens read what home and battle never look at.
            for (int inputs = SoakLength(40, 150); inputs > 0; --inputs)
                attempt([&] { game.driver.Execute("monkey 1"); });
            attempt([&] { Testing::ReturnHome(game.driver); });
            // Goes on into a battle, with 180 frames after each step even when the step failed, so
            // that the tables used in a fight are read too.
            for (const char* command : {"tap IdlePanel.m_BtnGo", "tap StartBattlePanel.m_BtnFight", "fight 10"}) {
                attempt([&] { game.driver.Execute(command); });
                run(180);
            }
            game.application.Quit();
            return EXIT_SUCCESS;
        });
        // The seed alone decides the damage, so a failing round can be repeated from this message.
        EXPECT_EQ(status, EXIT_SUCCESS) << "seed " << seed;
    }
}

constexpr Victim kVictims[] = {
    {"Save", "cache/-2062075663"},
    {"Record", "cache/-2062075663"},
    {"Preferences", "prefs.json"},
    {"Days", "Res/config/Level.txt", "assets/config/Level.txt"},
    {"Curves", "Res/config/DataValue.txt", "assets/config/DataValue.txt"},
    {"Weapons", "Res/config/PlayerWeapon.txt", "assets/config/PlayerWeapon.txt"},
    {"Catalogue", "Res/Assets/panels/asset_bindle_config.bin", "assets/Assets/panels/asset_bindle_config.bin"},
    {"Bundle", "Res/Assets/panels/panels.bundle", "assets/Assets/panels/panels.bundle"},
};

// The names become part of the test names, so they must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Files, SoakDamageTest, testing::ValuesIn(kVictims),
                         [](const auto& info) { return info.param.name; });

TEST(Soak, ADamagedSocketFrameIsDecodedWithinItsBytesOrRefused) {
    const ByteArray body(40, '7');
    const ByteArray frame = PackageProtocol::encode(PackageType::PKG_DATA, MessageProtocol::encode(1, 0, 2, 3, body));
    Engine::Random random;
    for (int left = SoakLength(2000, 200'000); left > 0; --left) {
        const std::string bytes = Mutated({frame.begin(), frame.end()}, random);
        try {
            const Package package = PackageProtocol::decode(ByteArray(bytes.begin(), bytes.end()));
            // The frame's own header takes up some of the bytes, so a body as long as the whole
            // input, or longer, must have been read from beyond it.
            ASSERT_LT(package.body.size(), bytes.size());
            // The result is dropped: returning and throwing are both accepted, and what counts is
            // that the decoder does one of the two.
            MessageProtocol::decode(package.body);
        } catch (const std::exception&) {
        }
    }
}

}  // namespace
}  // namespace Torvane::Game
