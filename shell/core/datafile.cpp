#include "shell/core/datafile.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>

#include "shell/core/form.h"
#include "shell/core/program.h"

namespace shell {

namespace {

constexpr const char* kProjectFields[] = {"client", "number", "calc", "by", "date1", "chkd", "date2"};
constexpr size_t kMaxLine = 1 << 16;  // longer lines (binary files) are cut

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
    namespace fs = std::filesystem;
    if (path.empty()) return false;
    std::error_code ec;
    const fs::path target(path);
    if (fs::exists(target, ec) && (fs::is_directory(target, ec) || ::access(path.c_str(), W_OK) != 0)) return false;
    std::random_device rd;
    const fs::path temp = target.string() + ".tmp" + std::to_string(rd() % 1000000);
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        for (const auto& l : lines) out << toLatin1(l) << "\r\n";
        out.flush();
        if (!out) {
            out.close();
            fs::remove(temp, ec);
            return false;
        }
    }
    fs::rename(temp, target, ec);
    if (ec) {
        fs::remove(temp, ec);
        return false;
    }
    return true;
}

std::optional<std::vector<std::string>> readDataLines(const std::string& path, size_t count)
{
    if (path.empty()) return std::nullopt;
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<std::string> lines;
    lines.reserve(count);
    std::string cur;
    bool any = false;
    char ch;
    while (lines.size() < count && in.get(ch)) {
        any = true;
        if (ch == '\n') {
            if (!cur.empty() && cur.back() == '\r') cur.pop_back();
            lines.push_back(fromLatin1(cur));
            cur.clear();
            any = false;
        } else if (cur.size() < kMaxLine) {
            cur.push_back(ch);
        }
    }
    if (lines.size() < count && any) {
        if (!cur.empty() && cur.back() == '\r') cur.pop_back();
        lines.push_back(fromLatin1(cur));
    }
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
