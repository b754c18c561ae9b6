// An interrupted tallyvane-cli leaves no temporary file behind and the target as it was,
// and ends with 128 and the signal's number.
#include "support/fixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

using tallyvane::test::entriesIn;
using tallyvane::test::readFile;
using tallyvane::test::TempDir;
using tallyvane::test::writeFile;

namespace {

struct SignalCase {
    int signal;
    int exitCode;
};
// Every signal that ends a program by default and that it can catch, but the program's
// own faults; a sample of them here.
constexpr SignalCase kSignals[] = {{SIGINT, 130},  {SIGTERM, 143}, {SIGHUP, 129},  {SIGQUIT, 131},
                                   {SIGPIPE, 141}, {SIGALRM, 142}, {SIGUSR1, 138}, {SIGXFSZ, 153}};

// A running tallyvane-cli: standard output into a pipe that nobody reads (so that a
// result copied to it stalls once the pipe is full), standard error to /dev/null, the
// system's temporary folder where the test says.
class Child {
public:
    Child(const std::vector<std::string>& args, const std::filesystem::path& temporary,
          bool ignoreHangUp = false) {
        int fds[2];
        if (::pipe(fds) != 0) {
            return;
        }
        pid_ = ::fork();
        if (pid_ == 0) {
            ::dup2(fds[1], STDOUT_FILENO);
            const int null = ::open("/dev/null", O_WRONLY);
            ::dup2(null, STDERR_FILENO);
            ::close(fds[0]);
            ::close(fds[1]);
            ::setenv("TMPDIR", temporary.c_str(), 1);
            ::setenv("TALLYVANE_REGISTRY", "", 1);
            // Start with the default actions, as a shell's foreground job does.
            for (const SignalCase& c : kSignals) {
                std::signal(c.signal, SIG_DFL);
            }
            const rlimit noCore{0, 0}; // SIGQUIT's default action would write one
            ::setrlimit(RLIMIT_CORE, &noCore);
            if (ignoreHangUp) {
                std::signal(SIGHUP, SIG_IGN); // as nohup starts a program
            }
            std::vector<char*> argv;
            argv.push_back(const_cast<char*>(TALLYVANE_CLI));
            for (const std::string& arg : args) {
                argv.push_back(const_cast<char*>(arg.c_str()));
            }
            argv.push_back(nullptr);
            ::execv(TALLYVANE_CLI, argv.data());
            ::_exit(127);
        }
        ::close(fds[1]);
        pipe_ = fds[0];
    }
    ~Child() {
        if (pid_ > 0 && !waited_) {
            ::kill(pid_, SIGKILL);
            wait();
        }
        if (pipe_ >= 0) {
            ::close(pipe_);
        }
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    pid_t pid() const { return pid_; }

    bool running() const {
        int status = 0;
        return ::waitpid(pid_, &status, WNOHANG) == 0;
    }

    // The exit status as a shell shows it: the exit code, or 128 and the number of the
    // signal that ended the child.
    int wait() {
        int status = 0;
        while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
        }
        waited_ = true;
        signal_ = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + signal_;
    }

    // The signal that ended the child (after wait()), 0 when it exited by itself.
    int endingSignal() const { return signal_; }

private:
    pid_t pid_ = -1;
    int pipe_ = -1;
    bool waited_ = false;
    int signal_ = 0;
};

// Waits until a folder holds an entry whose name starts with prefix; false after ten
// seconds.
bool waitForEntry(const std::filesystem::path& folder, std::string_view prefix) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < end) {
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            if (entry.path().filename().string().starts_with(prefix)) {
                return true;
            }
        }
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return false;
}

// An installation whose list is far larger than a pipe holds.
class CliInterrupt : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string deep = "Resourcen/" + std::string(120, 'd') + "/" + std::string(120, 'e');
        for (int i = 0; i < 1500; ++i) {
            writeFile(dir / "KVZ" / deep /
                          ("model_with_a_rather_long_name_" + std::to_string(i) + ".3dm"),
                      "");
        }
    }

    std::string base() const { return (dir / "KVZ").string(); }

    TempDir dir;
};

} // namespace

TEST_F(CliInterrupt, AResultCopiedToStandardOutputLeavesNoTemporaryFile) {
    for (const auto& c : kSignals) {
        SCOPED_TRACE(c.signal);
        TempDir temporary;
        Child child({"scan", "models", "--base", base(), "--format", "csv", "--output", "-"},
                    temporary.path());
        // The CSV file is made in the temporary folder, then stalls on the full pipe.
        ASSERT_TRUE(waitForEntry(temporary.path(), "tallyvane-cli-"));
        ::kill(child.pid(), c.signal);
        EXPECT_EQ(child.wait(), c.exitCode);
        // Ended by the signal itself, so that a shell sees it (and a loop stops).
        EXPECT_EQ(child.endingSignal(), c.signal);
        EXPECT_EQ(entriesIn(temporary.path()), 0u);
    }
}

TEST_F(CliInterrupt, AFileBeingWrittenKeepsTheEarlierOne) {
    for (const auto& c : kSignals) {
        SCOPED_TRACE(c.signal);
        TempDir out;
        const auto target = out / "list.json";
        writeFile(target, "the earlier file");
        // The temporary file beside the target lives only while the rows are written: the
        // child is stopped as soon as it is seen, and the try is repeated when the write
        // was done before that.
        bool caught = false;
        for (int attempt = 0; attempt < 5 && !caught; ++attempt) {
            Child child({"scan", "models", "--base", base(), "--format", "json", "--output",
                         target.string()},
                        out.path());
            if (!waitForEntry(out.path(), ".~tv")) {
                continue;
            }
            ::kill(child.pid(), SIGSTOP);
            caught = entriesIn(out.path()) == 2;
            ::kill(child.pid(), c.signal);
            ::kill(child.pid(), SIGCONT);
            const int exitCode = child.wait();
            if (caught) {
                EXPECT_EQ(exitCode, c.exitCode);
                EXPECT_EQ(child.endingSignal(), c.signal);
            } else {
                writeFile(target, "the earlier file");
            }
        }
        ASSERT_TRUE(caught) << "the write was always done before it could be interrupted";
        EXPECT_EQ(readFile(target), "the earlier file");
        EXPECT_EQ(entriesIn(out.path()), 1u);
    }
}

TEST_F(CliInterrupt, AHangUpIgnoredAtTheStartStaysIgnored) {
    TempDir temporary;
    Child child({"scan", "models", "--base", base(), "--format", "csv", "--output", "-"},
                temporary.path(), true);
    ASSERT_TRUE(waitForEntry(temporary.path(), "tallyvane-cli-"));
    ::kill(child.pid(), SIGHUP);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_TRUE(child.running());
    EXPECT_EQ(entriesIn(temporary.path()), 1u);
    ::kill(child.pid(), SIGTERM);
    EXPECT_EQ(child.wait(), 143);
    EXPECT_EQ(entriesIn(temporary.path()), 0u);
}

// A reader that stops early (head) ends the program by SIGPIPE, as shells expect (141),
// and the result made aside in the temporary folder is gone, for every format that is
// made so and for compare.
TEST_F(CliInterrupt, AClosedPipeLeavesNoTemporaryFile) {
    for (const std::string args :
         {"scan models --base KVZ --format csv --output -",
          "scan models --base KVZ --format xlsx --output -",
          "compare models KVZ/ KVZ/ --only both --format csv --output -"}) {
        SCOPED_TRACE(args);
        TempDir temporary;
        // The program starts once the reader has closed the pipe, so that its first write
        // meets a closed pipe however small the result.
        const std::string script =
            "cd " + tallyvane::test::shellQuote(dir.path().string()) +
            " && rm -f closed && { until [ -e closed ]; do sleep 0.01; done; TMPDIR=" +
            tallyvane::test::shellQuote(temporary.path().string()) +
            " TALLYVANE_REGISTRY= exec \"$0\" " + args +
            " 2>/dev/null; } | { exec 0<&-; : >closed; }; echo ${PIPESTATUS[0]}";
        const auto r =
            tallyvane::test::runCommand("bash -c " + tallyvane::test::shellQuote(script) + " " +
                                        tallyvane::test::shellQuote(TALLYVANE_CLI));
        EXPECT_EQ(r.out, "141\n");
        EXPECT_EQ(entriesIn(temporary.path()), 0u);
    }
}

// Ctrl-C during a command of a shell loop stops the loop: the terminal's interrupt
// reaches the shell and the program, and the shell goes on only when the program handled
// it as its own.
TEST_F(CliInterrupt, CtrlCStopsAShellLoop) {
    TempDir temporary;
    int out[2];
    int err[2];
    ASSERT_EQ(::pipe(out), 0);
    ASSERT_EQ(::pipe(err), 0);
    const std::string loop =
        "for i in 1 2 3; do echo \"start $i\" >&2; \"$0\" scan models --base " + base() +
        " --format csv --output -; echo \"status $?\" >&2; done";
    const pid_t shell = ::fork();
    if (shell == 0) {
        ::setsid();                    // a process group of its own, as a terminal's foreground job
        ::dup2(out[1], STDOUT_FILENO); // a pipe nobody reads: the result stalls
        ::dup2(err[1], STDERR_FILENO);
        ::close(out[0]);
        ::close(err[0]);
        ::setenv("TMPDIR", temporary.path().c_str(), 1);
        ::setenv("TALLYVANE_REGISTRY", "", 1);
        for (const SignalCase& c : kSignals) {
            std::signal(c.signal, SIG_DFL);
        }
        ::execl("/bin/bash", "bash", "-c", loop.c_str(), TALLYVANE_CLI, nullptr);
        ::_exit(127);
    }
    ::close(out[1]);
    ::close(err[1]);
    ASSERT_TRUE(waitForEntry(temporary.path(), "tallyvane-cli-"));
    ::kill(-shell, SIGINT); // what the terminal does on Ctrl-C
    // A loop that goes on stalls on the pipe again: it is ended after ten seconds.
    int status = 0;
    bool ended = false;
    for (int i = 0; i < 1000 && !ended; ++i) {
        ended = ::waitpid(shell, &status, WNOHANG) == shell;
        if (!ended) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    if (!ended) {
        ::kill(-shell, SIGKILL);
        while (::waitpid(shell, &status, 0) < 0 && errno == EINTR) {
        }
    }
    EXPECT_TRUE(ended) << "the loop went on after Ctrl-C";
    std::string said;
    char buffer[256];
    for (ssize_t n; (n = ::read(err[0], buffer, sizeof buffer)) > 0;) {
        said.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(out[0]);
    ::close(err[0]);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGINT) << status;
    EXPECT_EQ(said, "start 1\n");
    EXPECT_EQ(entriesIn(temporary.path()), 0u);
}
