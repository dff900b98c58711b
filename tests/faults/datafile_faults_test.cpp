// Data files under faults the disk and the kernel can cause but a test
// cannot arrange with real files: a read that fails part-way through a file,
// and a sync that fails or must come in a certain order. This program
// defines read() and fsync() itself, so the data-file code linked into it
// calls these; they pass every call through to the kernel unless a test
// arms them.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "shell/core/datafile.h"
#include "tests/support/data_file_form.h"
#include "tests/support/files.h"

namespace fs = std::filesystem;

namespace {

// The file an open descriptor refers to ("" when unknown).
std::string pathOf(int fd)
{
    char link[64];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    char buf[4096];
    const ssize_t n = ::readlink(link, buf, sizeof buf - 1);
    return n > 0 ? std::string(buf, static_cast<size_t>(n)) : std::string();
}

// Reads of this file fail with EIO once this many bytes of it were given.
// Plain data: read() may be called before any constructor has run.
char failingFile[4096];
size_t failAfter = 0;
size_t given = 0;

void failReadsOf(const fs::path& path, size_t after)
{
    std::snprintf(failingFile, sizeof failingFile, "%s", path.c_str());
    failAfter = after;
    given = 0;
}

// Every fsync: the file synced and how its descriptor was opened; the hook,
// when set, answers in place of the kernel (its result is fsync's).
struct Sync {
    std::string path;
    bool directory;
    int accessMode;
};
std::vector<Sync> syncs;
std::function<int(const Sync&)> onSync;

}  // namespace

extern "C" ssize_t read(int fd, void* buf, size_t count)
{
    if (failingFile[0] != '\0' && pathOf(fd) == failingFile) {
        if (given >= failAfter) {
            errno = EIO;
            return -1;
        }
        count = std::min(count, failAfter - given);
        const ssize_t n = ::syscall(SYS_read, fd, buf, count);
        if (n > 0) given += static_cast<size_t>(n);
        return n;
    }
    return ::syscall(SYS_read, fd, buf, count);
}

extern "C" int fsync(int fd)
{
    struct stat st{};
    const bool directory = ::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode);
    const Sync s{pathOf(fd), directory, ::fcntl(fd, F_GETFL) & O_ACCMODE};
    syncs.push_back(s);
    if (onSync) return onSync(s);
    return static_cast<int>(::syscall(SYS_fsync, fd));
}

namespace {

using namespace shell;
using testsupport::put;

// The two-box form; every fault disarmed after each test.
struct Faults : testsupport::DataFileForm {
    void TearDown() override
    {
        failingFile[0] = '\0';
        syncs.clear();
        onSync = nullptr;
        DataFileForm::TearDown();
    }
};

}  // namespace

TEST_F(Faults, AReadThatFailsPartWayKeepsTheForm)
{
    // The first line comes through, then the disk fails: nothing of the file
    // is applied and the user is told, wherever the failure falls.
    const fs::path path = dir / "half.smp";
    put(path, "12.5\r\n7\r\n");
    for (size_t after : {size_t{0}, size_t{3}, size_t{6}, size_t{8}}) {
        SCOPED_TRACE("fails after " + std::to_string(after) + " bytes");
        failReadsOf(path, after);
        form().setText("a", "5");
        form().setText("b", "typed");
        ui.messages.clear();
        open(path);
        EXPECT_EQ(form().text("a"), "5");
        EXPECT_EQ(form().text("b"), "typed");
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0], "The file " + path.string() + " could not be opened.");
    }
    // Read whole, the same file opens.
    failingFile[0] = '\0';
    ui.messages.clear();
    open(path);
    EXPECT_EQ(form().text("a"), "12.5");
    EXPECT_EQ(form().text("b"), "7");
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(Faults, SaveSyncsTheFolderAfterTheRename)
{
    // Over an old file and as a new one: the new text is synced in its
    // temporary file, then the folder is synced through a read-only
    // descriptor when the target already holds the new text.
    const fs::path old = dir / "old.smp";
    put(old, "1\r\n2\r\n");
    for (const fs::path& path : {old, dir / "new.smp"}) {
        SCOPED_TRACE(path.string());
        syncs.clear();
        std::string atFolderSync = "(folder not synced)";
        onSync = [&](const Sync& s) {
            if (s.directory) atFolderSync = testsupport::slurp(path);
            return 0;
        };
        form().setText("a", "3.25");
        form().setText("b", "4");
        ui.messages.clear();
        save(path);
        EXPECT_TRUE(ui.messages.empty());
        ASSERT_EQ(syncs.size(), 2u);
        EXPECT_FALSE(syncs[0].directory);
        EXPECT_NE(syncs[0].path, path.string());  // the temporary file
        EXPECT_TRUE(syncs[1].directory);
        EXPECT_EQ(syncs[1].path, dir.string());
        EXPECT_EQ(syncs[1].accessMode, O_RDONLY);
        EXPECT_EQ(atFolderSync, "3.25\r\n4\r\n");
    }
}

TEST_F(Faults, AFolderThatCannotBeSyncedDoesNotFailTheSave)
{
    // The file is complete and in place; only the folder's sync fails.
    const fs::path path = dir / "kept.smp";
    put(path, "1\r\n2\r\n");
    onSync = [](const Sync& s) {
        if (!s.directory) return 0;
        errno = EIO;
        return -1;
    };
    form().setText("a", "9");
    form().setText("b", "8");
    save(path);
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(testsupport::slurp(path), "9\r\n8\r\n");

    // A sync of the file itself that fails still fails the save, and the
    // old file stays.
    onSync = [](const Sync&) {
        errno = EIO;
        return -1;
    };
    form().setText("a", "0");
    save(path);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0], "The file " + path.string() + " could not be saved.");
    EXPECT_EQ(testsupport::slurp(path), "9\r\n8\r\n");
}
