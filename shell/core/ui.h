// What the forms need of the platform: message and input boxes, file and
// printer dialogs, a printer, the clock, and notice of windows shown and
// hidden. The Qt layer implements it with real windows; tests and the
// headless driver with a scripted one.
#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "shell/core/canvas.h"

namespace shell {

class Form;

struct FileDialogSettings {
    std::string title;       // "Save the File" / "Open the File"
    std::string filter;      // "Text Files(*.s04)|*.s04"
    std::string defaultExt;  // "s04"
    std::string fileName;    // the name the dialog keeps between uses
};

class Ui {
public:
    virtual ~Ui() = default;
    virtual void message(const std::string& title, const std::string& text) = 0;
    // Modal one-value input box at (x, y) twips from the screen's top left;
    // the typed text, or the empty text on Cancel.
    virtual std::string inputBox(const std::string& prompt, const std::string& title, const std::string& defaultText,
                                 int x, int y) = 0;
    // Chosen file name, or nullopt when cancelled.
    virtual std::optional<std::string> openFileName(const FileDialogSettings& s) = 0;
    virtual std::optional<std::string> saveFileName(const FileDialogSettings& s) = 0;
    // Printer dialog: the copies count, or nullopt when cancelled.
    virtual std::optional<int> printerDialog() = 0;
    // A new print document (one per copy).
    virtual std::unique_ptr<Canvas> newDocument() = 0;
    // Current date and time in the system's short formats.
    virtual std::string dateText() = 0;
    virtual std::string timeText() = 0;

    // Window notices from the program (the view shows, hides, destroys).
    virtual void formCreated(Form&) {}
    virtual void formShown(Form&) {}
    virtual void formHidden(Form&) {}
    virtual void formDestroyed(Form&) {}
};

// A Ui without windows: answers come from a queue, messages are recorded,
// printing goes to recording canvases.
class ScriptUi : public Ui {
public:
    void message(const std::string& title, const std::string& text) override;
    std::string inputBox(const std::string& prompt, const std::string& title, const std::string& defaultText, int x,
                         int y) override;
    std::optional<std::string> openFileName(const FileDialogSettings& s) override;
    std::optional<std::string> saveFileName(const FileDialogSettings& s) override;
    std::optional<int> printerDialog() override;
    std::unique_ptr<Canvas> newDocument() override;
    std::string dateText() override { return date; }
    std::string timeText() override { return time; }

    // Answers for the next input boxes and file dialogs (nullopt: Cancel).
    std::deque<std::optional<std::string>> answers;
    std::vector<std::string> messages;
    std::vector<FileDialogSettings> fileDialogs;
    std::optional<int> copies = 1;
    bool printerFails = false;
    std::vector<RecordingCanvas*> documents;  // owned by `printed`
    std::vector<std::unique_ptr<RecordingCanvas>> printed;
    std::string date = "14/12/2026";
    std::string time = "10:00:00";

private:
    std::optional<std::string> next();
};

}  // namespace shell
