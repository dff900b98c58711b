/*
 * Implements the scripted Ui. Input boxes and file dialogs consume queued answers in order,
 * messages and file dialog settings are appended for later checks, and each print document records
 * into a canvas that the Ui itself keeps.
 */
#include "shell/core/ui.h"

namespace shell {

std::optional<std::string> ScriptUi::next()
{
    // An exhausted queue answers like Cancel, so a test with too few answers does not fail here.
    if (answers.empty()) return std::nullopt;
    auto a = answers.front();
    answers.pop_front();
    return a;
}

void ScriptUi::message(const std::string&, const std::string& text) { messages.push_back(text); }

std::string ScriptUi::inputBox(const std::string&, const std::string&, const std::string&, int, int)
{
    // Both a queued nullopt and an empty queue give the empty text, the same as Cancel.
    return next().value_or(std::string());
}

std::optional<std::string> ScriptUi::openFileName(const FileDialogSettings& s)
{
    fileDialogs.push_back(s);
    return next();
}

std::optional<std::string> ScriptUi::saveFileName(const FileDialogSettings& s)
{
    fileDialogs.push_back(s);
    return next();
}

std::optional<int> ScriptUi::printerDialog() { return copies; }

std::unique_ptr<Canvas> ScriptUi::newDocument()
{
    // Throws before any canvas is added, so `printed` counts only the documents that started.
    if (printerFails) throw PrintError("no printer");
    // The recording stays with the Ui so tests can read it after printing.
    struct Forward : Canvas {
        RecordingCanvas* r;
        explicit Forward(RecordingCanvas* rc) : r(rc) {}
        void setFont(const std::string& n, double p, bool b) override { r->setFont(n, p, b); }
        double textWidth(std::string_view t) override { return r->textWidth(t); }
        double lineHeight() override { return r->lineHeight(); }
        double averageCharWidth() override { return r->averageCharWidth(); }
        void text(double x, double y, std::string_view t) override { r->text(x, y, t); }
        void line(double a, double b, double c, double d) override { r->line(a, b, c, d); }
        void end() override { r->end(); }
    };
    // `printed` owns the recording, and `documents` keeps its raw pointer in the same order.
    printed.push_back(std::make_unique<RecordingCanvas>());
    documents.push_back(printed.back().get());
    return std::make_unique<Forward>(printed.back().get());
}

}  // namespace shell
