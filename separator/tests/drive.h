// Runs a driver script on a fresh separator program and keeps what the
// driver prints: every control as FORM.CONTROL -> text, and the messages.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "separator/forms.h"
#include "tools/formdriver/shell_target.h"

namespace septest {

struct Outcome {
    std::map<std::string, std::string> values;
    std::vector<std::string> messages;
    std::string operator[](const std::string& key) const
    {
        const auto it = values.find(key);
        return it == values.end() ? "<missing>" : it->second;
    }
    bool has(const std::string& key) const { return values.count(key) != 0; }
};

inline Outcome drive(const std::string& script)
{
    auto target = driver::shellTarget(&makeSeparatorProgram);
    std::istringstream in(script);
    std::ostringstream out, err;
    EXPECT_EQ(driver::runScript(*target, in, out, err), 0) << err.str();
    Outcome r;
    for (const auto& [k, v] : target->dump()) r.values[k] = v;
    r.messages = target->messages();
    return r;
}

}  // namespace septest
