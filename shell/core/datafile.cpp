#include "shell/core/datafile.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <random>
#include <string_view>

#include "shell/core/form.h"
#include "shell/core/program.h"

namespace shell {

namespace {

namespace fs = std::filesystem;

constexpr const char* kProjectFields[] = {"client", "number", "calc", "by", "date1", "chkd", "date2"};

// A file descriptor closed on every way out.
struct Descriptor {
    int fd;
    explicit Descriptor(int f) : fd(f) {}
    ~Descriptor() { close(); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    bool close()
    {
        if (fd < 0) return true;
        const bool ok = ::close(fd) == 0;
        fd = -1;
        return ok;
    }
};

// Writes all of `bytes` at `offset`; false on the first failure (a full
// disk, a size limit), with what came before it written.
bool writeAllAt(int fd, std::string_view bytes, size_t offset)
{
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::pwrite(fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(offset + done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

// The file a save lands in: symbolic links are followed, also to a file
// that does not exist yet, so that a link stays a link. nullopt for a loop.
std::optional<fs::path> finalTarget(const fs::path& path)
{
    fs::path p = path;
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st{};
        if (::lstat(p.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return p;
        std::error_code ec;
        const fs::path next = fs::read_symlink(p, ec);
        if (ec) return std::nullopt;
        p = next.is_absolute() ? next : p.parent_path() / next;
    }
    return std::nullopt;
}

// Overwrites a regular file where it stands and cuts it to the new length.
// The part past the old end is written first, so that a disk that is full
// (or a size limit) fails the save before any old byte is touched; the old
// length is then restored and the file is as it was.
bool writeInPlace(const fs::path& target, const std::string& bytes)
{
    Descriptor out(::open(target.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (out.fd < 0) return false;
    struct stat st{};
    if (::fstat(out.fd, &st) != 0 || !S_ISREG(st.st_mode)) return false;
    const std::string_view text(bytes);
    const size_t oldSize = static_cast<size_t>(st.st_size);
    if (text.size() > oldSize && !writeAllAt(out.fd, text.substr(oldSize), oldSize)) {
        const int cut = ::ftruncate(out.fd, st.st_size);
        (void)cut;  // the old bytes are untouched either way
        return false;
    }
    return writeAllAt(out.fd, text.substr(0, oldSize), 0) &&
           ::ftruncate(out.fd, static_cast<off_t>(text.size())) == 0 && ::fsync(out.fd) == 0 && out.close();
}

// Makes a rename in the folder last through a power cut. The file itself is
// already on disk, and the save has been done either way: a folder that
// cannot be synced (some network file systems) does not fail it.
void syncFolder(const fs::path& folder)
{
    const Descriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.fd < 0) return;
    const int synced = ::fsync(dir.fd);
    (void)synced;
}

// A temporary name beside the target: "." + name + ".tmp" + six digits, the
// borrowed name shortened (at a character boundary) so the whole stays
// within the folder's limit on a name.
fs::path temporaryName(const fs::path& folder, const std::string& name, unsigned number)
{
    const std::string digits = std::to_string(number % 1000000);
    const long limit = ::pathconf(folder.c_str(), _PC_NAME_MAX);
    const size_t nameMax = limit > 0 ? static_cast<size_t>(limit) : size_t{NAME_MAX};
    const size_t room = nameMax > 11 ? nameMax - 11 : 1;  // the dot, ".tmp" and six digits
    size_t keep = std::min(name.size(), room);
    while (keep > 0 && keep < name.size() && (static_cast<unsigned char>(name[keep]) & 0xC0) == 0x80) --keep;
    return folder / ("." + name.substr(0, keep) + ".tmp" + digits);
}

std::string toLatin1(const std::string& utf8)
{
    std::string out;
    out.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
            ++i;
        } else if ((c & 0xE0) == 0xC0 && i + 1 < utf8.size()) {
            const unsigned cp = ((c & 0x1Fu) << 6) | (static_cast<unsigned char>(utf8[i + 1]) & 0x3Fu);
            out.push_back(cp < 256 ? static_cast<char>(cp) : '?');
            i += 2;
        } else {
            size_t len = (c & 0xF0) == 0xE0 ? 3 : (c & 0xF8) == 0xF0 ? 4 : 1;
            out.push_back('?');
            i += len;
        }
    }
    return out;
}

std::string fromLatin1(const std::string& bytes)
{
    std::string out;
    out.reserve(bytes.size());
    for (unsigned char c : bytes) {
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else {
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

std::string fieldText(Form& form, const std::string& field)
{
    constexpr std::string_view suffix = ".checked";
    if (field.size() > suffix.size() && field.ends_with(suffix))
        return form.checked(field.substr(0, field.size() - suffix.size())) ? "True" : "False";
    return form.text(field);
}

void setField(Form& form, const std::string& field, const std::string& value)
{
    constexpr std::string_view suffix = ".checked";
    if (field.size() > suffix.size() && field.ends_with(suffix)) {
        form.setChecked(field.substr(0, field.size() - suffix.size()), value == "True" || value == "-1");
        return;
    }
    form.setText(field, value);
}

FileDialogSettings settings(Form& form, const DataFileLayout& layout, const char* title)
{
    FileDialogSettings s;
    s.title = title;
    s.filter = "Text Files(*." + layout.ext + ")|*." + layout.ext;
    s.defaultExt = layout.ext;
    s.fileName = form.dialogFileName;
    return s;
}

}  // namespace

bool writeDataLines(const std::string& path, const std::vector<std::string>& lines)
{
    if (path.empty()) return false;
    const auto resolved = finalTarget(path);
    if (!resolved) return false;
    const fs::path& target = *resolved;

    std::string bytes;
    for (const auto& l : lines) {
        bytes += toLatin1(l);
        bytes += "\r\n";
    }

    struct stat old{};
    const bool exists = ::stat(target.c_str(), &old) == 0;
    if (exists && !S_ISREG(old.st_mode)) return false;                // a folder, device or pipe stays what it is
    if (exists && ::access(target.c_str(), W_OK) != 0) return false;  // so does a read-only file

    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    std::random_device rd;
    fs::path temp;
    int fd = -1;
    for (int tries = 0; tries < 16 && fd < 0; ++tries) {
        temp = temporaryName(folder, target.filename().string(), rd());
        // 0666 less the umask: the usual default of a new file.
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) {
        // No file can be made beside the target, typically a folder the user
        // may not write to holding a file the user may write. Refusing would
        // leave that file unsavable, so write it in place instead, the way
        // QSaveFile's direct-write fallback does. A full disk leaves it as it
        // was; a kill part-way through can leave it mixed.
        return exists && writeInPlace(target, bytes);
    }
    Descriptor out(fd);
    if (exists) {
        // Owner and group where the saver may keep them (root may), then the
        // old file's permissions; fchown first, as it can clear set-id bits.
        const int kept = ::fchown(fd, old.st_uid, old.st_gid);
        (void)kept;  // otherwise the saver owns the new file, as with any new file
        ::fchmod(fd, old.st_mode & 07777);
    }
    const bool written = writeAllAt(fd, bytes, 0) && ::fsync(fd) == 0 && out.close();
    if (written && ::rename(temp.c_str(), target.c_str()) == 0) {
        syncFolder(folder);
        return true;
    }
    const bool refused = written && (errno == EPERM || errno == EACCES);
    ::unlink(temp.c_str());
    // A sticky folder (such as /tmp) refuses to replace another user's file
    // that the saver may still write: write that one in place, as above.
    return refused && exists && writeInPlace(target, bytes);
}

std::optional<std::vector<std::string>> readDataLines(const std::string& path, size_t count)
{
    if (path.empty()) return std::nullopt;
    // Non-blocking, so that a named pipe with no writer opens at once; the
    // type check then refuses it, like a device or a folder.
    const Descriptor in(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (in.fd < 0) return std::nullopt;
    struct stat st{};
    if (::fstat(in.fd, &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;

    // A well-formed file holds `count` lines of at most the cap and CR LF:
    // nothing beyond that is read, however large the file.
    const size_t budget = count * (kDataLineCap + 2);
    std::vector<std::string> lines;
    lines.reserve(count);
    std::string cur;
    bool open = false;  // a line has begun and not yet ended
    auto endLine = [&] {
        if (!cur.empty() && cur.back() == '\r') cur.pop_back();
        lines.push_back(fromLatin1(cur));
        cur.clear();
        open = false;
    };
    char buffer[16384];
    size_t taken = 0;
    while (lines.size() < count && taken < budget) {
        const ssize_t n = ::read(in.fd, buffer, std::min(sizeof buffer, budget - taken));
        if (n < 0 && errno == EINTR) continue;
        // A read that fails (a failing disk, a dropped share) fails the
        // Open, as a file that cannot be opened does: half a file is not
        // applied over what the form holds.
        if (n < 0) return std::nullopt;
        if (n == 0) break;
        taken += static_cast<size_t>(n);
        for (ssize_t i = 0; i < n && lines.size() < count; ++i) {
            if (buffer[i] == '\n') {
                endLine();
            } else {
                open = true;
                if (cur.size() < kDataLineCap) cur.push_back(buffer[i]);
            }
        }
    }
    if (lines.size() < count && open) endLine();
    lines.resize(count);
    return lines;
}

size_t lineCount(const DataFileLayout& layout)
{
    return layout.fields.size() + (layout.projectLines ? 7 : 0) + layout.trailing.size();
}

std::vector<std::string> dataLines(Form& form, const DataFileLayout& layout)
{
    std::vector<std::string> lines;
    for (const auto& f : layout.fields) lines.push_back(fieldText(form, f));
    if (layout.projectLines) {
        Form& p = form.program().form("Project");
        for (const char* f : kProjectFields) lines.push_back(p.text(f));
    }
    for (const auto& f : layout.trailing) lines.push_back(fieldText(form, f));
    return lines;
}

void applyDataLines(Form& form, const DataFileLayout& layout, const std::vector<std::string>& lines)
{
    size_t k = 0;
    auto next = [&]() -> const std::string& {
        static const std::string empty;
        return k < lines.size() ? lines[k++] : (++k, empty);
    };
    for (const auto& f : layout.fields) setField(form, f, next());
    if (layout.projectLines) {
        Form& p = form.program().form("Project");
        for (const char* f : kProjectFields) p.setText(f, next());
    }
    for (const auto& f : layout.trailing) setField(form, f, next());
}

void saveDataFile(Form& form, const DataFileLayout& layout)
{
    const auto name = form.program().ui().saveFileName(settings(form, layout, "Save the File"));
    if (!name) return;
    form.dialogFileName = *name;
    if (!writeDataLines(*name, dataLines(form, layout))) form.message("The file " + *name + " could not be saved.");
}

bool openDataFile(Form& form, const DataFileLayout& layout)
{
    const auto name = form.program().ui().openFileName(settings(form, layout, "Open the File"));
    if (!name) return false;
    form.dialogFileName = *name;
    const auto lines = readDataLines(*name, lineCount(layout));
    if (!lines) {
        form.message("The file " + *name + " could not be opened.");
        return false;
    }
    applyDataLines(form, layout, *lines);
    return true;
}

}  // namespace shell
