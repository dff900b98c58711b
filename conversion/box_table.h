// The conversion table of one input box: its categories' tables, read once
// from their step text, searched by the exact texts of the two unit captions.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "conversion/steps.h"
#include "conversion/table.h"

namespace conversion {

class BoxTable {
public:
    struct Entry {
        std::string output;
        std::optional<std::vector<Step>> steps;  // nullopt: the cell text is malformed
    };
    struct Block {
        std::string input;
        std::vector<Entry> entries;
    };

    explicit BoxTable(const std::vector<const CategoryTable*>& categories);

    // The entry of the ordered pair, compared character for character and
    // case-sensitively; nullptr when the captions form no pair of this box.
    const Entry* find(std::string_view input, std::string_view output) const;

    const std::vector<Block>& blocks() const { return blocks_; }

private:
    std::vector<Block> blocks_;
};

// The seven input boxes in their order of the window.
inline constexpr const char* kInputBoxes[] = {"Text1", "Text3", "Text4", "Text5", "Text6", "Text7", "Text8"};

// The table of an input box by its name ("Text1", "Text3" ... "Text8"),
// built on first use; nullptr for any other name.
const BoxTable* boxTable(std::string_view box);

// The category tables of a box in the order in which its handler tests them.
std::vector<const CategoryTable*> boxCategories(std::string_view box);

}  // namespace conversion
