// The playtest program killed at random moments while the bot plays: every next start must load the save that was
// there, neither setting it aside as unreadable nor making a new player. TOVRIN_KILLS asks for more kills than CI's.
#include <fcntl.h>
#include <gmock/gmock.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/core/Files.h"
#include "engine/core/Random.h"
#include "playerdata/AppDataMgr.h"
#include "support/TestGame.h"
#include "support/TestPlayer.h"

namespace {

namespace fs = std::filesystem;

constexpr int Stage = 300;
constexpr int DefaultKills = 20;
constexpr double LongestRunSeconds = 1.5;

int KillsAsked() {
    const char* asked = std::getenv("TOVRIN_KILLS");
    return asked ? std::max(1, std::atoi(asked)) : DefaultKills;
}

// The program beside this test, with its input and output piped; its log goes nowhere.
class Playtest {
public:
    Playtest(const fs::path& dataDir, uint64_t seed) {
        int input[2], output[2];
        if (pipe(input) != 0 || pipe(output) != 0) throw std::runtime_error("no pipes");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        for (const int end : {input[0], input[1], output[0], output[1]})
            posix_spawn_file_actions_addclose(&actions, end);
        const std::string program = (fs::read_symlink("/proc/self/exe").parent_path() / "playtest").string();
        const std::string folder = dataDir.string(), seedText = std::to_string(seed);
        const char* argv[] = {program.c_str(), "--data-dir", folder.c_str(), "--seed", seedText.c_str(), nullptr};
        const int failed = posix_spawn(&pid_, argv[0], &actions, nullptr, const_cast<char**>(argv), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(input[0]);
        close(output[1]);
        input_ = input[1];
        output_ = output[0];
        if (failed) throw std::runtime_error("cannot start " + program);
    }

    ~Playtest() {
        close(input_);
        close(output_);
        if (pid_ > 0) Kill();
    }

    void Send(std::string_view commands) {
        if (write(input_, commands.data(), commands.size()) != std::ssize(commands)) throw std::runtime_error("lost");
    }

    // The answers that come within that many seconds, or until the program ends.
    std::vector<std::string> AnswersWithin(double seconds) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        for (auto now = std::chrono::steady_clock::now(); now < end; now = std::chrono::steady_clock::now()) {
            pollfd ready{output_, POLLIN, 0};
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - now).count();
            if (poll(&ready, 1, static_cast<int>(left) + 1) <= 0) continue;
            char chunk[65536];
            const ssize_t count = read(output_, chunk, sizeof chunk);
            if (count <= 0) break;
            received_.append(chunk, count);
        }
        std::vector<std::string> lines;
        for (size_t start = 0, end; (end = received_.find('\n', start)) != std::string::npos; start = end + 1) {
            lines.push_back(received_.substr(start, end - start));
        }
        return lines;
    }

    // Answers the exit status, or -1 when it was killed.
    int EndOfInput() {
        close(std::exchange(input_, -1));
        return Wait();
    }

    void Kill() {
        kill(pid_, SIGKILL);
        Wait();
    }

private:
    int Wait() {
        int status = 0;
        waitpid(std::exchange(pid_, -1), &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    pid_t pid_ = -1;
    int input_ = -1, output_ = -1;
    std::string received_;
};

std::string MadePlayer(const fs::path& dataDir) {
    TestGame game({.dataDir = dataDir});
    game.EnterAt(Stage);
    return Player().uid;
}

std::vector<std::string> SetAside(const fs::path& dataDir) {
    std::vector<std::string> found;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(dataDir)) {
        if (entry.path().filename().string().find("unreadable") != std::string::npos) found.push_back(entry.path());
    }
    return found;
}

// The first answers of a start: that of `enter`, then that of `state`.
void ExpectTheSave(const std::vector<std::string>& answers, const std::string& uid, int kill) {
    if (answers.size() < 2) return;
    EXPECT_EQ(answers[0], R"({"ok":true})") << "start after kill " << kill;
    const std::optional<Json> state = Json::Parse(answers[1]);
    ASSERT_TRUE(state && (*state)["ok"].Bool()) << answers[1];
    EXPECT_EQ((*state)["player"]["uid"].String(), uid) << "a new player after kill " << kill;
    EXPECT_GE((*state)["player"]["Max_Stage"]["ck"].Int(), Stage) << "after kill " << kill;
    EXPECT_EQ((*state)["errors"].Int(), 0) << "after kill " << kill;
}

TEST(Kills, AtRandomMomentsLeaveASaveThatLoadsEveryTime) {
    TempDir dataDir;
    const std::string uid = MadePlayer(dataDir.Path());
    Random random(KillsAsked());
    const int kills = KillsAsked();
    for (int kill = 1; kill <= kills; ++kill) {
        Playtest game(dataDir.Path(), kill);
        game.Send("enter\nstate\nbot 30\n");
        ExpectTheSave(game.AnswersWithin(random.Float(0, LongestRunSeconds)), uid, kill);
        game.Kill();
        ASSERT_THAT(SetAside(dataDir.Path()), testing::IsEmpty()) << "after kill " << kill;
    }
    Playtest last(dataDir.Path(), 0);
    last.Send("enter\nstate\n");
    EXPECT_EQ(last.EndOfInput(), 0);
    const std::vector<std::string> answers = last.AnswersWithin(10);
    ASSERT_EQ(answers.size(), 2u);
    ExpectTheSave(answers, uid, kills);
    EXPECT_THAT(SetAside(dataDir.Path()), testing::IsEmpty());
}

// After a power cut, some file systems keep a renamed file's new name without its contents unless it was flushed
// first. A kill and its drops come too often to wait for the disk each time; a grant, a pause and a quit do.
TEST(Kills, AGrantAPauseAndAQuitFlushTheSaveToTheDisk) {
    TestGame game;
    game.EnterAt(Stage);
    const fs::path save = game.dataDir.Path() / "Data_Player.dat";
    const auto flushesDuring = [&save](const std::function<void()>& act) {
        const int before = FlushedWrites(save);
        act();
        return FlushedWrites(save) - before;
    };
    // Ten seconds of fight kill about ten monsters and pay the gold of each; only the odd soul that one drops is a
    // grant.
    EXPECT_LE(flushesDuring([&] { game.Wait(10); }), 2) << "the fight's kills and their gold";
    EXPECT_EQ(flushesDuring([] { AppData().AddKillMobCount(); }), 0) << "a kill alone";
    EXPECT_EQ(flushesDuring([] { AppData().SavePlayerData_NoLog(Flush::ToDisk); }), 1)
        << "a flushed save of what the kill's save wrote just before";
    EXPECT_EQ(flushesDuring([] { AppData().ChangePlayerGetGem(1, "test"); }), 1) << "a grant";
    EXPECT_EQ(flushesDuring([&] { game.Away(60); }), 1) << "a pause";
    EXPECT_GT(flushesDuring([&] { game.Close(); }), 0) << "a quit";
}

// Late in the game the souls kill several monsters a second and each kill's drops pay on landing, and every save
// writes the whole player: their saves come a quarter of a second apart at least, grants and the waves' own aside.
TEST(Kills, ALateFightSavesItsKillsAndDropsAtMostFourTimesASecond) {
    TestGame game;
    game.EnterAt(3050);
    const fs::path save = game.dataDir.Path() / "Data_Player.dat";
    const auto wave = [] {
        const PlayerData saved = TestPlayer::Saved();
        return std::pair(saved.Now_Stage.Number(), saved.Now_Stage_Wave.Number());
    };
    std::optional<std::string> written = ReadFile(save);
    auto writtenWave = wave();
    int flushed = FlushedWrites(save), writes = 0, tooSoon = 0;
    const double start = Engine::Current().time.real;
    double lastWrite = start;
    while (Engine::Current().time.real < start + 30) {
        game.RunFrames();
        std::optional<std::string> now = ReadFile(save);
        if (now == written) continue;
        written = std::move(now);
        const double at = Engine::Current().time.real;
        const bool grant = FlushedWrites(save) != std::exchange(flushed, FlushedWrites(save));
        const auto nowWave = wave();
        const bool waveOver = std::exchange(writtenWave, nowWave) != nowWave;
        if (!grant && !waveOver) {
            ++writes;
            tooSoon += at - lastWrite < 0.249;
        }
        lastWrite = at;
    }
    EXPECT_GT(writes, 20);
    EXPECT_EQ(tooSoon, 0) << "of " << writes;
}

}  // namespace
