// The data-file reader and writer at their edges: files that are not
// regular files, lines without end, symbolic links, permissions, folders
// the user may not write to, sticky folders, long names and a full disk.
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "shell/core/common.h"
#include "shell/core/datafile.h"
#include "shell/core/program.h"
#include "shell/core/ui.h"
#include "tests/support/data_file_form.h"
#include "tests/support/files.h"

using namespace shell;
namespace fs = std::filesystem;

namespace {

using testsupport::slurp;
using testsupport::put;

mode_t modeOf(const fs::path& path)
{
    struct stat st{};
    EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
    return st.st_mode & 07777;
}

bool runningAsRoot() { return ::geteuid() == 0; }

constexpr uid_t kNobody = 65534;

size_t entries(const fs::path& folder)
{
    return static_cast<size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator{}));
}

// Exit status of a save run in a child process.
enum SaveInChild { kSaved = 0, kRefused = 1, kNotSetUp = 2, kUnreachable = 3 };

// The two-box form, and saves in a child process.
struct DataFiles : testsupport::DataFileForm {
    // Saves in a forked child, as the user nobody when the test runs as root,
    // under a limit on the size of a file when one is given (writes past it
    // fail with EFBIG, as on a full disk). Returns a SaveInChild, or -1 when
    // the child did not exit.
    int saveInChild(const fs::path& path, rlim_t sizeLimit = RLIM_INFINITY)
    {
        std::fflush(nullptr);
        const pid_t pid = ::fork();
        if (pid == 0) {
            if (runningAsRoot() && (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0))
                ::_exit(kNotSetUp);
            if (::access(path.parent_path().c_str(), X_OK) != 0) ::_exit(kUnreachable);
            if (sizeLimit != RLIM_INFINITY) {
                std::signal(SIGXFSZ, SIG_IGN);
                const rlimit limit{sizeLimit, sizeLimit};
                if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) ::_exit(kNotSetUp);
            }
            ui.messages.clear();
            save(path);
            ::_exit(ui.messages.empty() ? kSaved : kRefused);
        }
        int status = 0;
        if (pid < 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
        return WEXITSTATUS(status);
    }
};

}  // namespace

TEST_F(DataFiles, OpenRefusesWhatIsNotARegularFile)
{
    // A device that never ends, a pipe nobody writes to, a folder: each is
    // refused at once with the usual message, and the form keeps its texts.
    const fs::path fifo = dir / "pipe.smp";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const fs::path folder = dir / "folder.smp";
    fs::create_directory(folder);
    for (const fs::path& path : {fs::path("/dev/zero"), fifo, folder}) {
        SCOPED_TRACE(path.string());
        EXPECT_FALSE(readDataLines(path.string(), 2).has_value());
        form().setText("a", "kept");
        ui.messages.clear();
        open(path);
        EXPECT_EQ(form().text("a"), "kept");
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0], "The file " + path.string() + " could not be opened.");
    }
    // A link to the device is refused the same way.
    const fs::path link = dir / "zero.smp";
    fs::create_symlink("/dev/zero", link);
    EXPECT_FALSE(readDataLines(link.string(), 2).has_value());
}

TEST_F(DataFiles, OpenWhoseReadFailsKeepsTheForm)
{
    // /proc/self/mem opens as a regular file, and reading it from its start
    // fails (EIO): the Open fails as for a file that cannot be opened, and
    // what the user typed stays.
    const fs::path mem = "/proc/self/mem";
    if (::access(mem.c_str(), R_OK) != 0) GTEST_SKIP() << "no " << mem;
    EXPECT_FALSE(readDataLines(mem.string(), 2).has_value());
    form().setText("a", "5");
    form().setText("b", "typed");
    open(mem);
    EXPECT_EQ(form().text("a"), "5");
    EXPECT_EQ(form().text("b"), "typed");
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0], "The file /proc/self/mem could not be opened.");
}

TEST_F(DataFiles, LongLinesAreCutAtTheCapAndTheRestSkipped)
{
    const std::string full(kDataLineCap, 'a');
    // A line just at the cap is read whole; a longer one is cut and the
    // reader finds the next line after it.
    put(dir / "long.smp", full + "\r\n" + full + std::string(5000, 'b') + "\r\nsecond\r\n");
    const auto lines = readDataLines((dir / "long.smp").string(), 3);
    ASSERT_TRUE(lines.has_value());
    EXPECT_EQ((*lines)[0], full);
    EXPECT_EQ((*lines)[1], full);
    EXPECT_EQ((*lines)[2], "second");

    // Every line at the cap: the whole line count is still read.
    put(dir / "full.smp", full + "\r\n" + full + "\r\n" + full + "\r\n");
    const auto three = readDataLines((dir / "full.smp").string(), 3);
    ASSERT_TRUE(three.has_value());
    EXPECT_EQ((*three)[2], full);
}

TEST_F(DataFiles, ReadingStopsAtTheBoundOfTheLineCount)
{
    // 200 MB without a line feed between a first and a last line (a sparse
    // file, so it costs no disk): the reader takes the first line, cuts the
    // second at the cap and stops at the bound of two full lines, never
    // reaching the last one.
    const fs::path path = dir / "huge.smp";
    constexpr off_t kSize = 200LL * 1024 * 1024;
    {
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::ftruncate(fd, kSize), 0);
        ASSERT_EQ(::pwrite(fd, "first\r\n", 7, 0), 7);
        ASSERT_EQ(::pwrite(fd, "\r\nlast\r\n", 8, kSize - 8), 8);
        ::close(fd);
    }
    const auto lines = readDataLines(path.string(), 3);
    ASSERT_TRUE(lines.has_value());
    EXPECT_EQ((*lines)[0], "first");
    EXPECT_EQ((*lines)[1], std::string(kDataLineCap, '\0'));
    EXPECT_EQ((*lines)[2], "");

    // Through the form: the first line lands, nothing hangs.
    open(path);
    EXPECT_EQ(form().text("a"), "first");
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(DataFiles, SaveThroughALinkWritesTheFileItNames)
{
    const fs::path real = dir / "real.smp";
    put(real, "old\r\n");
    fs::create_directory(dir / "links");
    const fs::path first = dir / "links" / "first.smp";   // -> ../second.smp -> real.smp
    const fs::path second = dir / "second.smp";
    fs::create_symlink("real.smp", second);
    fs::create_symlink("../second.smp", first);
    form().setText("a", "1");
    form().setText("b", "2");
    save(first);
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_TRUE(fs::is_symlink(first));
    EXPECT_TRUE(fs::is_symlink(second));
    EXPECT_EQ(fs::read_symlink(first), "../second.smp");
    EXPECT_EQ(slurp(real), "1\r\n2\r\n");
    // No temporary file is left in either folder.
    EXPECT_EQ(entries(dir / "links"), 1u);
    EXPECT_EQ(entries(dir), 3u);

    // A link to a file that does not exist yet creates that file.
    const fs::path dangling = dir / "dangling.smp";
    fs::create_symlink("made.smp", dangling);
    save(dangling);
    EXPECT_TRUE(fs::is_symlink(dangling));
    EXPECT_EQ(slurp(dir / "made.smp"), "1\r\n2\r\n");

    // A loop of links cannot be saved; nothing is created.
    fs::create_symlink("loopB.smp", dir / "loopA.smp");
    fs::create_symlink("loopA.smp", dir / "loopB.smp");
    save(dir / "loopA.smp");
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0], "The file " + (dir / "loopA.smp").string() + " could not be saved.");
    EXPECT_TRUE(fs::is_symlink(dir / "loopA.smp"));
}

TEST_F(DataFiles, SaveKeepsThePermissionsOfTheOldFile)
{
    form().setText("a", "5");
    for (const mode_t mode : {mode_t{0600}, mode_t{0640}, mode_t{0664}, mode_t{0755}}) {
        SCOPED_TRACE(mode);
        const fs::path path = dir / ("kept" + std::to_string(mode) + ".smp");
        put(path, "old\r\n");
        ASSERT_EQ(::chmod(path.c_str(), mode), 0);
        save(path);
        EXPECT_EQ(slurp(path), "5\r\n\r\n");
        EXPECT_EQ(modeOf(path), mode);
    }
    // A new file takes the usual default: 0666 less the umask.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    save(dir / "new.smp");
    EXPECT_EQ(modeOf(dir / "new.smp"), 0666 & ~mask);
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(DataFiles, SaveRefusesWhatItMustNotReplace)
{
    // A folder and a named pipe keep what they are (and the pipe does not block).
    fs::create_directory(dir / "folder.smp");
    ASSERT_EQ(::mkfifo((dir / "pipe.smp").c_str(), 0600), 0);
    save(dir / "folder.smp");
    save(dir / "pipe.smp");
    EXPECT_TRUE(fs::is_directory(dir / "folder.smp"));
    EXPECT_TRUE(fs::is_fifo(dir / "pipe.smp"));
    ASSERT_EQ(ui.messages.size(), 2u);
    EXPECT_EQ(ui.messages[1], "The file " + (dir / "pipe.smp").string() + " could not be saved.");

    // A cancelled Save writes nothing.
    ui.answers.push_back(std::nullopt);
    saveDataFile(form(), layout);
    EXPECT_EQ(entries(dir), 2u);
}

TEST_F(DataFiles, ReadOnlyFileIsLeftAsItWas)
{
    // As root the save runs as nobody, who may not write root's file.
    const fs::path path = dir / "readonly.smp";
    put(path, "old\r\n");
    ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
    if (runningAsRoot()) {
        ASSERT_EQ(::chmod(dir.c_str(), 0755), 0);
    }
    form().setText("a", "new");
    const int saved = saveInChild(path);
    if (saved == kUnreachable) GTEST_SKIP() << "the user nobody cannot reach " << dir;
    EXPECT_EQ(saved, kRefused);
    EXPECT_EQ(slurp(path), "old\r\n");
    EXPECT_EQ(modeOf(path), 0444);
    EXPECT_EQ(entries(dir), 1u);
    // The message names the file.
    if (!runningAsRoot()) {
        save(path);
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0], "The file " + path.string() + " could not be saved.");
    }
}

TEST_F(DataFiles, WritableFileInAFolderThatIsNotIsWrittenInPlace)
{
    // As root: a file of nobody's in root's folder, saved as nobody.
    const fs::path folder = dir / "locked";
    fs::create_directory(folder);
    const fs::path path = folder / "calc.smp";
    put(path, "a much longer old first line\r\nold\r\n");
    if (runningAsRoot()) {
        ASSERT_EQ(::chmod(dir.c_str(), 0755), 0);
        ASSERT_EQ(::chmod(folder.c_str(), 0755), 0);
        ASSERT_EQ(::chown(path.c_str(), kNobody, kNobody), 0);
    } else {
        ASSERT_EQ(::chmod(folder.c_str(), 0555), 0);
    }
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    struct stat before{};
    ASSERT_EQ(::stat(path.c_str(), &before), 0);

    form().setText("a", "1");
    form().setText("b", "2");
    const int saved = saveInChild(path);
    if (saved == kUnreachable) GTEST_SKIP() << "the user nobody cannot reach " << dir;
    EXPECT_EQ(saved, kSaved);
    EXPECT_EQ(slurp(path), "1\r\n2\r\n");  // the old, longer text is gone entirely
    struct stat after{};
    ASSERT_EQ(::stat(path.c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);  // the same file, written in place
    EXPECT_EQ(after.st_uid, before.st_uid);
    EXPECT_EQ(after.st_mode & 07777, 0640u);
    EXPECT_EQ(entries(folder), 1u);

    // A new file cannot be made in that folder.
    EXPECT_EQ(saveInChild(folder / "new.smp"), kRefused);
    EXPECT_FALSE(fs::exists(folder / "new.smp"));
}

TEST_F(DataFiles, InPlaceSaveThatRunsOutOfSpaceLeavesTheOldFile)
{
    // A file the saver may write in a folder it may not (as root: a file of
    // nobody's in root's folder, saved as nobody), so the save writes in
    // place; a limit on the file size stands in for a full disk.
    const fs::path folder = dir / "locked";
    fs::create_directory(folder);
    const fs::path path = folder / "calc.smp";
    const std::string old = "old first line\r\nold second line\r\n";
    put(path, old);
    if (runningAsRoot()) {
        ASSERT_EQ(::chmod(dir.c_str(), 0755), 0);
        ASSERT_EQ(::chmod(folder.c_str(), 0755), 0);
        ASSERT_EQ(::chown(path.c_str(), kNobody, kNobody), 0);
        ASSERT_EQ(::chmod(path.c_str(), 0600), 0);
    } else {
        ASSERT_EQ(::chmod(folder.c_str(), 0555), 0);
    }
    struct stat before{};
    ASSERT_EQ(::stat(path.c_str(), &before), 0);
    constexpr rlim_t kLimit = 1024;

    // The new text does not fit: the save fails and the old file stays whole.
    form().setText("a", std::string(4000, '7'));
    form().setText("b", "2");
    const int full = saveInChild(path, kLimit);
    if (full == kUnreachable) GTEST_SKIP() << "the user nobody cannot reach " << dir;
    EXPECT_EQ(full, kRefused);
    EXPECT_EQ(slurp(path), old);

    // A text that fits goes through under the same limit, in place.
    form().setText("a", std::string(900, '7'));
    EXPECT_EQ(saveInChild(path, kLimit), kSaved);
    EXPECT_EQ(slurp(path), std::string(900, '7') + "\r\n2\r\n");
    struct stat after{};
    ASSERT_EQ(::stat(path.c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_uid, before.st_uid);
    EXPECT_EQ(entries(folder), 1u);
}

TEST_F(DataFiles, SaveTakesNamesUpToTheFoldersLimit)
{
    // The temporary file beside the target must stay within the limit on a
    // name, however long the target's name is, also in characters of more
    // than one byte.
    const long limit = ::pathconf(dir.c_str(), _PC_NAME_MAX);
    ASSERT_GT(limit, 40);
    const size_t nameMax = static_cast<size_t>(limit);
    std::vector<std::string> names;
    for (const size_t length : {nameMax - 11, nameMax - 10, nameMax - 1, nameMax})
        names.push_back(std::string(length - 4, 'n') + ".smp");
    std::string wide = nameMax % 2 ? "w" : "";
    while (wide.size() + 4 < nameMax) wide += "\xC3\xA9";  // é
    names.push_back(wide + ".smp");

    form().setText("a", "1");
    for (const auto& name : names) {
        SCOPED_TRACE(name.size());
        const fs::path path = dir / name;
        ASSERT_LE(name.size(), nameMax);
        save(path);  // a new file
        EXPECT_EQ(slurp(path), "1\r\n\r\n");
        struct stat first{};
        ASSERT_EQ(::stat(path.c_str(), &first), 0);
        form().setText("b", "2");
        save(path);  // over it: replaced whole by a new file, not written in place
        EXPECT_EQ(slurp(path), "1\r\n2\r\n");
        struct stat second{};
        ASSERT_EQ(::stat(path.c_str(), &second), 0);
        EXPECT_NE(second.st_ino, first.st_ino);
        form().setText("b", "");
    }
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(entries(dir), names.size());  // no temporary file left over
}

TEST_F(DataFiles, AnotherUsersWritableFileInAStickyFolderIsWrittenInPlace)
{
    if (!runningAsRoot()) GTEST_SKIP() << "needs root to place another user's file in a sticky folder";
    // root's files in a folder anyone may write to, with the sticky bit (as
    // /tmp): nobody may not replace them, but may write the one open to all.
    ASSERT_EQ(::chmod(dir.c_str(), 0755), 0);
    const fs::path folder = dir / "shared";
    fs::create_directory(folder);
    ASSERT_EQ(::chmod(folder.c_str(), 01777), 0);
    const fs::path shared = folder / "shared.smp";
    const fs::path own = folder / "own.smp";
    put(shared, "a much longer old first line\r\nold\r\n");
    put(own, "old\r\n");
    ASSERT_EQ(::chmod(shared.c_str(), 0666), 0);
    ASSERT_EQ(::chmod(own.c_str(), 0644), 0);
    struct stat before{};
    ASSERT_EQ(::stat(shared.c_str(), &before), 0);

    form().setText("a", "1");
    form().setText("b", "2");
    const int status = saveInChild(shared);
    if (status == kUnreachable) GTEST_SKIP() << "the user nobody cannot reach " << dir;
    EXPECT_EQ(status, kSaved);
    EXPECT_EQ(slurp(shared), "1\r\n2\r\n");
    struct stat after{};
    ASSERT_EQ(::stat(shared.c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_uid, 0u);
    EXPECT_EQ(after.st_mode & 07777, 0666u);

    // root's file that nobody may not write is refused and kept.
    EXPECT_EQ(saveInChild(own), kRefused);
    EXPECT_EQ(slurp(own), "old\r\n");
    EXPECT_EQ(entries(folder), 2u);  // the saver's temporary files are gone
}
