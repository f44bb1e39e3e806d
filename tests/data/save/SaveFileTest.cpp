/*
 * Drives the save system against a real file in a temporary folder: full disks, damaged bytes,
 * pipes, links, a second copy of the game and sudden death. A save is requested first, the record
 * is copied when the frame ends, and the write finishes later, so tests call EndFrame and then
 * wait for the task or drain before looking at the file. Relaunch plays the next start of the
 * game, and tips collects what the player was told. The rules checked throughout: the file holds
 * one whole state, and a failed save loses neither the previous file nor the progress in memory.
 */
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <condition_variable>
#include <csignal>
#include <mutex>
#include <thread>

#include "data/GameDataTest.h"
#include "data/save/ESaveSystemValues.h"
#include "engine/platform/Cipher.h"
#include "engine/platform/Files.h"
#include "engine/platform/Platform.h"
#include "frame/helpers/Mathc.h"

namespace {

namespace fs = std::filesystem;

// While it lives, writes stop with an error after their first bytes.
class FullDisk {
public:
    // By default SIGXFSZ ends the process when a write passes the size limit. With it ignored, the
    // write fails with an error that the game can handle. Both settings hold for the whole
    // process, so they also reach a write on another thread.
    FullDisk() : handler(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &usual);
        // Only the soft limit drops, to 100 bytes. The hard limit stays, because an ordinary
        // process that lowered it couldn't raise it again.
        const rlimit tiny{100, usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tiny);
    }
    ~FullDisk() {
        // The limit goes back before the handler. The other way round, a write in between could
        // still raise the signal and end the process.
        setrlimit(RLIMIT_FSIZE, &usual);
        std::signal(SIGXFSZ, handler);
    }

private:
    void (*handler)(int);
    rlimit usual{};
};

// Should anyone open the pipe to read it, lets them go after a while, as a writer that closes at once would.
class PipeRescue {
public:
    explicit PipeRescue(fs::path pipe)
        : rescuer([this, pipe] {
              std::unique_lock lock(mutex);
              // Returns at once when End is called within the five seconds, which leaves wasNeeded
              // false.
              if (ended.wait_for(lock, std::chrono::seconds(5), [this] { return isEnded; })) return;
              int writer = -1;
              // Opening a pipe for writing without blocking fails as long as nobody has it open
              // for reading, so success means that someone does. Closing it straight away gives
              // that reader an end of file. A folder can't be opened for writing at all, so there
              // the loop simply runs until End.
              while (!isEnded && (writer = open(pipe.c_str(), O_WRONLY | O_NONBLOCK)) < 0) {
                  // Waiting releases the mutex, without which End could never set isEnded.
                  ended.wait_for(lock, std::chrono::milliseconds(10));
              }
              if (writer >= 0) close(writer);
              wasNeeded = writer >= 0;
          }) {}
    ~PipeRescue() { End(); }

    bool WasNeeded() {
        End();
        return wasNeeded;
    }

private:
    // Runs from WasNeeded and again from the destructor; the second time there is no thread left
    // to join. The join also makes it right to read wasNeeded without the lock, as the thread has
    // finished writing it.
    void End() {
        {
            const std::lock_guard lock(mutex);
            isEnded = true;
        }
        ended.notify_all();
        if (rescuer.joinable()) rescuer.join();
    }

    std::mutex mutex;
    std::condition_variable ended;
    bool isEnded = false;
    bool wasNeeded = false;
    // Declared last on purpose of order: the thread starts while the members are being constructed
    // and uses the mutex, the condition and both flags, which must exist by then.
    std::thread rescuer;
};

class Saving : public GameDataTest {
protected:
    // Leaves a started game and no save under way. Tests that read Bytes() first count on the file
    // being there already.
    Saving() {
        Record().InitEntity(0);
        ESaveSystem::Drain();
    }

    std::string Bytes() const { return engine::ReadFile(file).value(); }
    long FileCount() const { return std::ranges::distance(fs::directory_iterator(folder.path)); }
    // Money and goods add up to the first 3000 in every whole state.
    static void Buy() {
        // Two separate changes, so a file that caught only one of them would break the sum.
        PlayerSystem::AddDD(-1);
        PlayerSystem::AddItem(SaveItem::New("灵力碎片", 1));
    }

    // Asks for a save, on a full disk or not, lets it end and the next frame see how it went.
    bool SaveOnce(bool isDiskFull, bool isAskedByPlayer = false) {
        // The disk stays full until the task is done, retry included, and is freed before the
        // second EndFrame, in which the game learns the outcome. Without the first EndFrame the
        // record would not be copied, and the wait for the task would never end.
        std::optional<FullDisk> full;
        if (isDiskFull) full.emplace();
        const SaveTask task = isAskedByPlayer ? ESaveSystem::SaveForPlayer() : ESaveSystem::SaveAsync();
        EndFrame();
        while (!task.IsDone()) std::this_thread::yield();
        full.reset();
        EndFrame();
        return task.IsSucceeded();
    }

    const fs::path file = folder.path / "gourdbd.saved";
};

TEST_F(Saving, EverythingComesBackInTheNextRun) {
    const SaveEggPtr egg = SaveEgg::New(1, Plain("熊小子", 1), 30, "父", "母", SaveItemEntityType::Star, "山上");
    egg->InheritTalents = {"400"};
    Record().AddEgg(egg);
    Record().GetEggHouse("山上")->SetExpireHour(UIFormEggMemberType::Svip, 99);
    Record().GetPhoneVip(UIPhoneType::Egg)->ExpireHour = 50;
    Record().AddBox(Plain("萝卜兔", 9));
    Record().Audio = false;
    PlayerSystem::SetUnLockNPC("草原", "村口");
    PlayerSystem::SetUnLockTree("草原", "村口", "果树");
    Record().InitState();
    const std::string record = ESaveSystem::RecordJson();

    ASSERT_TRUE(ESaveSystem::SaveAndDrain());
    const std::string first = Bytes();
    // The name of a JSON field must not be found in the file, as its content is sealed.
    EXPECT_EQ(first.find("SceneData"), std::string::npos);
    Relaunch();
    EXPECT_EQ(ESaveSystem::RecordJson(), record);
    ESaveSystem::SaveAndDrain();
    // The record is unchanged, yet the bytes differ, so sealing the same content twice gives
    // different files. Compare states through RecordJson, never through Bytes.
    EXPECT_NE(Bytes(), first);
    EXPECT_EQ(tips, Texts{});
}

TEST_F(Saving, SingleValuesAreKeptByTypeAndKeyWithoutDisturbingTheRecord) {
    const std::string before = Bytes();
    ESaveSystem::Save("best", 12);
    ESaveSystem::Save("best", SaveActive::New("连胜", 3));
    // Single values are stored outside the record's file. The type belongs to the key, so the int
    // and the SaveActive named "best" don't replace each other, and a missing one loads as its
    // default.
    EXPECT_EQ(Bytes(), before);

    Relaunch();
    EXPECT_EQ(ESaveSystem::Load<int>("best"), 12);
    EXPECT_EQ(ESaveSystem::Load<SaveActive>("best").Key, "连胜");
    EXPECT_EQ(ESaveSystem::Load<int>("worst"), 0);
}

TEST_F(Saving, TheRecordIsCopiedAtTheEndOfTheFrameWithoutBeingTouched) {
    const SaveEntityPtr monster = Record().Entitys().front();
    monster->ID = "战小D";
    const SaveTask task = ESaveSystem::SaveAsync();
    // Set after the request but before the frame ends, so it still gets into the save. The change
    // after EndFrame comes too late for the copy.
    Record().Key = "same frame";
    EXPECT_FALSE(task.IsDone());
    EndFrame();
    Record().Key = "next frame";
    ESaveSystem::Drain();
    EXPECT_TRUE(task.IsSucceeded());
    // 战小D is an ID that GetEntityNewID maps to another. Whatever a save does with old names must
    // not reach the live monster.
    EXPECT_EQ(monster->ID, "战小D");
    Relaunch();
    EXPECT_EQ(Record().Key, "same frame");
}

TEST_F(Saving, ASceneStartNeverReadsAFileOlderThanTheLastRequest) {
    for (int bought = 1; bought <= 20; ++bought) {
        // From none to three saves are requested first, so the purchase meets an idle writer in
        // some rounds and possibly a busy one in others. LoadSave has to come up with the latest
        // purchase either way.
        for (int frame = 0; frame < bought % 4; ++frame) {
            GlobalCache::Save();
            EndFrame();
        }
        Buy();
        GlobalCache::LoadSave();
        ASSERT_EQ(PlayerSystem::DD_Kill(), bought);
    }
}

TEST_F(Saving, QuittingAndLeavingTheForegroundSaveButNeverBeforeTheFirstLoad) {
    engine::World::PersistentRoot().Add<PlayerSystem>()->Init();
    for (const auto event : {engine::Platform::Quitting, engine::Platform::EnteredBackground}) {
        const int day = ++GlobalCache::Day();
        event().Invoke();
        GlobalCache::Reset();
        // After Reset no record is loaded. If the event saved now, it would put an empty game over
        // the day written just before, and the check below would find it.
        event().Invoke();
        Relaunch();
        EXPECT_EQ(GlobalCache::Day(), day);
    }
}

TEST_F(Saving, AFailingDiskLeavesThePreviousSaveAndTheProgressInMemory) {
    const std::string previous = Bytes();
    const long files = FileCount();
    const LogCapture log;
    Buy();
    const SaveTask task = ESaveSystem::SaveAsync();
    {
        const FullDisk full;
        // Starting a scene finishes the pending save. The disk is full for the first attempt and
        // for the retry, hence the two log lines.
        GlobalCache::LoadSave();
    }
    EXPECT_TRUE(task.IsDone() && !task.IsSucceeded());
    EXPECT_TRUE(log.Contains("异步保存失败: ") && log.Contains("异步保存重试失败: "));
    EXPECT_EQ(Bytes(), previous);
    // The failed attempts leave no partial file behind.
    EXPECT_EQ(FileCount(), files);
    // The file now holds an older state than memory, so LoadSave must keep the record in memory
    // and not read the file back.
    EXPECT_EQ(PlayerSystem::DD_Kill(), 1);

    EXPECT_TRUE(ESaveSystem::SaveAndDrain());
    Relaunch();
    EXPECT_EQ(PlayerSystem::DD_Kill(), 1);
}

TEST_F(Saving, AWriteThatFailsOnceIsRetried) {
    std::optional<FullDisk> full(std::in_place);
    int lines = 0;
    // The first line logged is the failure of the first attempt. Freeing the disk at that moment
    // lets the retry succeed, and a count of one shows that nothing failed after it.
    const auto usual = engine::Log::SetSink([&](engine::Log::Level, std::string_view) {
        ++lines;
        full.reset();
    });
    const bool isSaved = ESaveSystem::SaveAndDrain();
    // The sink refers to local variables, so the usual one has to return before the test ends.
    engine::Log::SetSink(usual);
    EXPECT_TRUE(isSaved);
    EXPECT_EQ(lines, 1);
}

TEST_F(Saving, ADamagedFileIsKeptUnderANewNameAndThePlayerIsTold) {
    const std::string good = Bytes();
    const engine::Cipher cipher("gourdbd.saved");
    // Empty, cut off early and one byte short. The two sealed texts open correctly and fail only
    // on their content: broken JSON, then a record without data.
    Texts damaged = {"", good.substr(0, 20), good.substr(0, good.size() - 1), cipher.Seal("[1,"),
                     cipher.Seal(R"({"Version":2,"SceneData":{}})")};
    // Flips a single bit in the first, middle and last byte, so a change anywhere has to be
    // noticed.
    for (const size_t at : {size_t{0}, good.size() / 2, good.size() - 1}) damaged.emplace_back(good)[at] ^= 4;

    for (const std::string& bytes : damaged) {
        GlobalCache::Reset();
        folder.Write(file, bytes);
        Relaunch();
        EXPECT_FALSE(Record().IsInit);
        // Saving works again at once, because the damaged file was moved out of the way rather
        // than left in place.
        EXPECT_TRUE(ESaveSystem::SaveAndDrain());
    }
    ASSERT_EQ(tips.size(), damaged.size());
    for (size_t index = 0; index < damaged.size(); ++index) {
        // Kept files are never overwritten: each round finds the earlier ones and takes the next
        // number.
        const std::string name = fmt::format("gourdbd.saved.unreadable-{}", index + 1);
        EXPECT_EQ(engine::ReadFile(folder.path / name), damaged[index]);
        EXPECT_TRUE(tips[index].ends_with(name));
    }
}

TEST_F(Saving, WhatIsNoFileInPlaceOfTheSaveIsNeverOpenedNorMoved) {
    const std::string unreadable = "存档无法读取。原文件没有被改动。";
    const struct {
        const char* what;
        fs::path path;
        fs::file_type kind;
        Texts told;
        // In the lock's case no save exists, since the folder was emptied, so nothing is
        // unreadable and only the later save fails.
        long files;  // it and the lock, nothing beside them
    } cases[] = {
        {"a pipe as the save", file, fs::file_type::fifo, {unreadable, ESaveSystem::SaveFailed}, 2},
        {"a folder as the save", file, fs::file_type::directory, {unreadable, ESaveSystem::SaveFailed}, 2},
        {"a folder as the lock", file.string() + ".lock", fs::file_type::directory, {ESaveSystem::SaveFailed}, 1},
    };
    for (const auto& [what, path, kind, told, files] : cases) {
        GlobalCache::Reset();
        fs::remove_all(folder.path);
        fs::create_directories(folder.path);
        if (kind == fs::file_type::fifo) {
            ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
        } else {
            // The file inside shows afterwards that the folder was neither emptied nor replaced.
            folder.Write(path.lexically_relative(folder.path) / "inside", "kept");
        }
        tips.clear();
        // Must be running before Relaunch, which would otherwise hang the whole test if the game
        // opened the pipe and waited for a writer.
        PipeRescue rescue(path);
        Relaunch();
        EXPECT_FALSE(rescue.WasNeeded()) << what << ": the game waited on the pipe";
        EXPECT_FALSE(Record().IsInit) << what;
        EXPECT_FALSE(ESaveSystem::SaveAndDrain()) << what;
        EXPECT_EQ(tips, told) << what;
        EXPECT_EQ(fs::status(path).type(), kind) << what;
        if (kind == fs::file_type::directory) {
            EXPECT_EQ(engine::ReadFile(path / "inside"), "kept") << what;
        }
        EXPECT_EQ(FileCount(), files) << what;
    }
}

// Each is made as named, the save's own first: a link at the first path, naming the second.
using Links = std::vector<std::pair<fs::path, fs::path>>;

void MakeLinks(const Links& links) {
    // create_symlink takes the target first and the link second, the reverse of the pair. The
    // target doesn't have to exist, which several cases use.
    for (const auto& [link, named] : links) fs::create_symlink(named, link);
}

bool AreAsMade(const Links& links) {
    return std::ranges::all_of(links, [](const auto& made) {
        std::error_code unknown;
        // Compares the target as it was written, without resolving it. The check for a link comes
        // first, because a regular file put in its place has no target to read.
        return fs::is_symlink(made.first) && fs::read_symlink(made.first, unknown) == made.second;
    });
}

TEST_F(Saving, ALinkInPlaceOfTheSaveIsFollowedAndItsFileIsReplacedBesideIt) {
    const TempFolder elsewhere;
    const std::string saved = Bytes();
    const std::string damaged = "damaged";
    const struct {
        const char* what;
        Links links;
        fs::path at;  // where the save really is
        std::optional<std::string> bytes;
        Texts told;
    } cases[] = {
        {"a link to a save", {{file, elsewhere.path / "kept"}}, elsewhere.path / "kept", saved, {}},
        {"a chain of relative links",
         {{file, fs::relative(elsewhere.path / "first", folder.path)}, {elsewhere.path / "first", "second"}},
         elsewhere.path / "second",
         saved,
         {}},
        {"a link to a save not yet made", {{file, elsewhere.path / "new"}}, elsewhere.path / "new", std::nullopt, {}},
        {"a link to a damaged save",
         {{file, elsewhere.path / "damaged"}},
         elsewhere.path / "damaged",
         damaged,
         {"存档无法读取。原文件已保留为：\ndamaged.unreadable-1"}},
    };
    for (const auto& [what, links, at, bytes, told] : cases) {
        GlobalCache::Reset();
        fs::remove(file);
        if (bytes) folder.Write(at, *bytes);
        MakeLinks(links);
        tips.clear();
        Relaunch();
        // No bytes at all never equal the saved ones, so the game counts as started only where the
        // link leads to a whole save.
        EXPECT_EQ(Record().IsInit, bytes == saved) << what;
        EXPECT_EQ(tips, told) << what;
        // After a missing or damaged save there is no money yet, and the purchase below needs
        // some.
        if (!Record().IsInit) {
            Record().NewGame(true);
            Record().InitEntity(0);
        }
        Buy();
        ASSERT_TRUE(ESaveSystem::SaveAndDrain()) << what;

        EXPECT_TRUE(AreAsMade(links)) << what;
        EXPECT_EQ(FileCount(), 2) << what << ": the link and the lock, nothing beside them";
        Relaunch();
        EXPECT_EQ(PlayerSystem::DD_Kill(), 1) << what;
        // symlink_status doesn't follow links, so this fails if the save at the end were itself
        // turned into a link.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(at))) << what;
        if (bytes == damaged) {
            EXPECT_EQ(engine::ReadFile(at.string() + ".unreadable-1"), damaged) << what;
        }
    }
}

TEST_F(Saving, ASaveThatCannotBeReachedIsToldAndNeverWrittenWhileTheGamePlaysOn) {
    const TempFolder elsewhere;
    const struct {
        const char* what;
        Links links;
    } cases[] = {
        {"a link into a folder that isn't there", {{file, elsewhere.path / "unmounted/gourdbd.saved"}}},
        {"a link to itself", {{file, "gourdbd.saved"}}},
        {"two links to each other", {{file, elsewhere.path / "back"}, {elsewhere.path / "back", file}}},
        {"a link into a folder that is a loop",
         {{file, elsewhere.path / "round/gourdbd.saved"}, {elsewhere.path / "round", "round"}}},
    };
    for (const auto& [what, links] : cases) {
        GlobalCache::Reset();
        fs::remove_all(elsewhere.path);
        fs::create_directory(elsewhere.path);
        fs::remove(file);
        MakeLinks(links);
        tips.clear();
        Relaunch();
        EXPECT_FALSE(Record().IsInit) << what;
        Record().NewGame(true);
        // Three failures in a row, but SaveFailed appears only once in the tips below.
        for (int save = 0; save < 3; ++save) EXPECT_FALSE(SaveOnce(false)) << what;
        EXPECT_EQ(tips, Texts({ESaveSystem::SaveUnreachable, ESaveSystem::SaveFailed})) << what;
        EXPECT_TRUE(AreAsMade(links)) << what;
        EXPECT_EQ(FileCount(), 2) << what << ": the link and the lock, nothing beside them";
        // All links but the first lie in this folder. One entry more would mean that the game made
        // the missing folder or wrote a file there.
        EXPECT_EQ(std::ranges::distance(fs::directory_iterator(elsewhere.path)), std::ssize(links) - 1) << what;
    }
}

// A drive that was not mounted when the game began holds progress that the new game in memory must never replace.
// One that goes away during a game holds the progress in memory, which reaches it again once it is back.
TEST_F(Saving, ASaveOutOfReachAtTheStartIsNotWrittenWhenItComesBack) {
    const TempFolder elsewhere;
    const fs::path drive = elsewhere.path / "drive", mounted = elsewhere.path / "mounted";
    const std::string saved = Bytes();
    folder.Write(drive / "gourdbd.saved", saved);
    fs::remove(file);
    fs::create_symlink(mounted / "gourdbd.saved", file);

    Relaunch();
    Record().NewGame(true);
    fs::rename(drive, mounted);
    // The drive is back and could be written, but this run never read what it holds. Saving stays
    // refused until the next launch, even through SaveAndDrain.
    EXPECT_FALSE(SaveOnce(false));
    EXPECT_FALSE(ESaveSystem::SaveAndDrain());
    EXPECT_EQ(engine::ReadFile(mounted / "gourdbd.saved"), saved);
    EXPECT_EQ(tips, Texts({ESaveSystem::SaveUnreachable, ESaveSystem::SaveFailed}));

    Relaunch();
    EXPECT_TRUE(Record().IsInit);
    fs::rename(mounted, drive);
    // The save was read at the start of this run, so memory holds the newer state. The player is
    // told that the file is out of reach, and play goes on with the record in memory.
    GlobalCache::LoadSave();
    fs::rename(drive, mounted);
    Buy();
    EXPECT_TRUE(ESaveSystem::SaveAndDrain());
    Relaunch();
    EXPECT_EQ(PlayerSystem::DD_Kill(), 1);
    EXPECT_EQ(tips, Texts({ESaveSystem::SaveUnreachable, ESaveSystem::SaveFailed, ESaveSystem::SaveUnreachable}));
}

TEST_F(Saving, ThePlayerHearsOnceThatSavesFailAndAgainOnlyAfterOneSucceeded) {
    // The told values are running totals. After the fourth save fails between scenes the total
    // becomes 2, and the success after it allows a new tip. The failure that the player asked for
    // adds none but counts as heard, so the next failure stays silent too. Only after another
    // success does the total reach 3.
    const struct {
        bool isDiskFull = false;
        bool isAskedByPlayer = false;
        bool isBetweenScenes = false;
        size_t told;
    } saves[] = {
        {.isDiskFull = true, .told = 1},
        {.isDiskFull = true, .told = 1},
        {.told = 1},
        // The tip waits for the next scene.
        {.isDiskFull = true, .isBetweenScenes = true, .told = 2},
        {.told = 2},
        // The save menu's button says it itself.
        {.isDiskFull = true, .isAskedByPlayer = true, .told = 2},
        {.isDiskFull = true, .told = 2},
        {.told = 2},
        {.isDiskFull = true, .told = 3},
    };
    tips.clear();
    for (size_t index = 0; index < std::size(saves); ++index) {
        const auto& save = saves[index];
        const size_t before = tips.size();
        isBetweenScenes = save.isBetweenScenes;
        EXPECT_EQ(SaveOnce(save.isDiskFull, save.isAskedByPlayer), !save.isDiskFull) << index;
        if (isBetweenScenes) {
            // While scenes change, the tip is held back, not dropped: the next frame outside the
            // change delivers it.
            EXPECT_EQ(tips.size(), before) << index;
            isBetweenScenes = false;
            EndFrame();
        }
        EXPECT_EQ(tips.size(), save.told) << index;
    }
    EXPECT_EQ(tips, Texts(tips.size(), ESaveSystem::SaveFailed));
}

TEST_F(Saving, ASecondCopyOfTheGamePlaysWithoutTouchingTheFile) {
    GlobalCache::Reset();
    const std::string saved = Bytes();
    {
        // Stands for the first copy by holding the lock during the launch. It is released right
        // after, but this run remains a second copy and must not write later either.
        const engine::FileLock firstCopy(file.string() + ".lock");
        Relaunch();
        EXPECT_EQ(Record().DD(), 3000);
    }
    Buy();
    GlobalCache::LoadSave();
    // The file still says 3000, so starting a scene must not read it over the progress in memory.
    EXPECT_EQ(Record().DD(), 2999);
    EXPECT_FALSE(ESaveSystem::SaveAndDrain());
    EXPECT_EQ(Bytes(), saved);
    EXPECT_EQ(tips.size(), 1u);
}

TEST_F(Saving, BeingKilledAtAnyMomentLeavesAWholeState) {
    // Waits are drawn from a few times the length of one write, so that they hit each of its steps on any machine.
    const auto start = std::chrono::steady_clock::now();
    Relaunch();
    ESaveSystem::SaveAndDrain();
    const auto cycle = std::chrono::steady_clock::now() - start;
    const long files = FileCount();

    int bought = 0;
    for (int round = 0; round < 200; ++round) {
        GlobalCache::Reset();
        // The child gets only the calling thread, so it builds its own running game with Relaunch
        // instead of going on with the parent's.
        const pid_t game = fork();
        ASSERT_GE(game, 0);
        if (game == 0) {
            Relaunch();
            for (int frame = 0; frame < 10000; ++frame) {
                Buy();
                EndFrame();
                std::this_thread::sleep_for(cycle / 8);
            }
            // Reached only if the kill never came. _exit skips destructors and exit handlers, so
            // the child can't remove the temporary folder that the parent still uses.
            _exit(1);
        }
        // Half a cycle to three cycles, where a cycle is one launch with a save. The kill thus
        // falls before, during or after a write.
        std::this_thread::sleep_for(cycle * Mathc::Random(0.5f, 3.0f));
        kill(game, SIGKILL);
        // The child has to be gone before Relaunch, or its last write could still change the file
        // being read.
        waitpid(game, nullptr, 0);

        Relaunch();
        ASSERT_EQ(tips, Texts{});
        ASSERT_EQ(Record().DD() + PlayerSystem::DD_Kill(), 3000);
        // Equal is allowed, since a kill may come before the first new save. Fewer would mean that
        // a finished save was lost.
        ASSERT_GE(PlayerSystem::DD_Kill(), bought);
        // Whatever a cut-off write left behind is gone after the next launch, so the folder
        // doesn't fill up over the rounds.
        ASSERT_EQ(FileCount(), files);
        bought = PlayerSystem::DD_Kill();
    }
    // If no round ever got a purchase saved, all the checks above would pass without having tested
    // a write.
    EXPECT_GT(bought, 0);
}

}  // namespace
