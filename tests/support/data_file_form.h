// A form of two boxes, "a" and "b", with a data file of two lines (no
// project lines), in a folder of its own that the test removes again.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "shell/core/datafile.h"
#include "shell/core/form.h"
#include "shell/core/program.h"
#include "shell/core/ui.h"

namespace testsupport {

struct DataFileForm : ::testing::Test {
    shell::ScriptUi ui;
    std::unique_ptr<shell::Program> program = std::make_unique<shell::Program>("Files", ui);
    std::filesystem::path dir;
    const shell::DataFileLayout layout{"smp", {"a", "b"}, false, {}};

    void SetUp() override
    {
        program->define("F", [](shell::Program& p) {
            shell::FormSpec s{"F", "Files"};
            s.controls = {shell::textBox("a", "", 100, 100, 1000, 285), shell::textBox("b", "", 100, 500, 1000, 285)};
            return std::make_unique<shell::Form>(p, std::move(s));
        });
        std::string tmpl = (std::filesystem::temp_directory_path() / "datafile_test_XXXXXX").string();
        ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
        dir = std::filesystem::canonical(tmpl);
    }
    void TearDown() override
    {
        std::error_code ec;
        std::filesystem::permissions(dir, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(dir, ec);
    }
    shell::Form& form() { return program->form("F"); }
    // File > Open and File > Save of that file, the dialog answered.
    void open(const std::filesystem::path& path)
    {
        ui.answers.push_back(path.string());
        shell::openDataFile(form(), layout);
    }
    void save(const std::filesystem::path& path)
    {
        ui.answers.push_back(path.string());
        shell::saveDataFile(form(), layout);
    }
};

}  // namespace testsupport
