// Data files of the calculation forms: one value per line, CRLF, single-byte
// (Latin-1) text, no header, in a fixed order per form.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace shell {

class Form;

// Longest line kept by the reader, in bytes; the rest of a longer line
// (a binary file) is skipped.
inline constexpr size_t kDataLineCap = size_t{1} << 16;

// Writes the lines through a temporary file beside the target that replaces
// it only when complete, so a failed save never destroys the file that was
// there; the file and then its folder are synced, so that a save reported
// done survives a power cut. A symbolic link is followed to the file it
// names; the new file keeps the old one's permissions. Where the folder takes
// no new file or refuses the replacement (another user's file in a sticky
// folder), a file the user may write is written in place instead.
bool writeDataLines(const std::string& path, const std::vector<std::string>& lines);

// Reads exactly `count` lines (CRLF or LF; missing lines are empty, lines
// past `count` are not read) from a regular file, reading no more than
// `count` lines at the cap could take. nullopt when the file cannot be
// opened, is not a regular file (a device, a pipe, a folder) or a read of it
// fails.
std::optional<std::vector<std::string>> readDataLines(const std::string& path, size_t count);

// The line order of one form's file.
struct DataFileLayout {
    std::string ext;                    // "s04"
    std::vector<std::string> fields;    // the form's own controls; "Name.checked" stores an option as True/False
    bool projectLines = false;          // the seven project details lines follow
    std::vector<std::string> trailing;  // further fields after the project lines
};

std::vector<std::string> dataLines(Form& form, const DataFileLayout& layout);
void applyDataLines(Form& form, const DataFileLayout& layout, const std::vector<std::string>& lines);
size_t lineCount(const DataFileLayout& layout);

// File > Save and File > Open of a form: the dialog, then the file. A
// cancelled dialog changes nothing; a file that cannot be written or opened
// (or read to its end) is reported by a message naming it, and nothing
// changes. Open returns whether the file's lines were applied to the form.
void saveDataFile(Form& form, const DataFileLayout& layout);
bool openDataFile(Form& form, const DataFileLayout& layout);

}  // namespace shell
