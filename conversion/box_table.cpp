/*
 * Builds one lookup per input box that maps a pair of unit texts (input unit, output unit) to
 * parsed conversion steps. boxCategories names the category tables that a box covers. The BoxTable
 * constructor flattens each table's rows into blocks of parsed entries. boxTable keeps one static
 * BoxTable per input box, so the step text is parsed once, and ConverterForm's change handler
 * calls find with the texts of the two unit labels.
 */
#include "conversion/box_table.h"

#include "conversion/tables/all.h"

namespace conversion {

// Each row r becomes one block whose input is units[r], with entries pairing units[c] with the
// parsed cells[r][c]. A 4-unit table gives 4 blocks of 4 entries. Blocks follow the order of
// categories, then of rows.
BoxTable::BoxTable(const std::vector<const CategoryTable*>& categories)
{
    for (const CategoryTable* table : categories) {
        // A table still empty, or a short row, simply has fewer entries.
        for (std::size_t r = 0; r < table->units.size() && r < table->cells.size(); ++r) {
            Block block{table->units[r], {}};
            const auto& row = table->cells[r];
            for (std::size_t c = 0; c < table->units.size() && c < row.size(); ++c)
                block.entries.push_back(Entry{table->units[c], parseSteps(row[c])});
            blocks_.push_back(std::move(block));
        }
    }
}

const BoxTable::Entry* BoxTable::find(std::string_view input, std::string_view output) const
{
    // Only the first block whose input text matches is searched; a later block with the same input
    // text is never reached.
    for (const Block& block : blocks_) {
        if (block.input != input)
            continue;
        for (const Entry& entry : block.entries)
            if (entry.output == output)
                return &entry;
        return nullptr;  // unit texts are unique within a box
    }
    return nullptr;
}

std::vector<const CategoryTable*> boxCategories(std::string_view box)
{
    if (box == "Text1")
        return {&accelerationTable(), &angleTable(), &areaTable(), &computerTable()};
    if (box == "Text3")
        return {&concentrationTable(), &densityTable(), &distanceTable()};
    if (box == "Text4")
        return {&energyTable(), &flowTable(), &forceTable()};
    if (box == "Text5")
        return {&heatTransferCoefficientTable(), &lightTable(), &massTable()};
    if (box == "Text6")
        return {&powerTable(), &pressureTable(), &speedTable()};
    if (box == "Text7")
        return {&surfaceTensionTable(), &temperatureTable(), &thermalConductivityTable(), &timeTable()};
    if (box == "Text8")
        return {&torqueTable(), &viscosityTable(), &volumeTable()};
    // Any other name, Text2 included, has no categories, so its BoxTable would hold no blocks.
    return {};
}

const BoxTable* boxTable(std::string_view box)
{
    // Built once, on the first call. The initializer lists the boxes in kInputBoxes order, so
    // tables[i] belongs to kInputBoxes[i].
    static const BoxTable tables[] = {
        BoxTable(boxCategories("Text1")), BoxTable(boxCategories("Text3")), BoxTable(boxCategories("Text4")),
        BoxTable(boxCategories("Text5")), BoxTable(boxCategories("Text6")), BoxTable(boxCategories("Text7")),
        BoxTable(boxCategories("Text8")),
    };
    for (std::size_t i = 0; i < std::size(kInputBoxes); ++i)
        if (box == kInputBoxes[i])
            return &tables[i];
    return nullptr;
}

}  // namespace conversion
