// Qt Widgets view of the converter window: widgets built from the control
// table, user events passed to the model, the model's state copied back.
#pragma once

#include <QWidget>

#include <map>
#include <string>

#include "conversion/converter.h"

class QListWidget;

namespace conversion {

class ConverterWindow : public QWidget {
public:
    explicit ConverterWindow(NumberLocale locale, QWidget* parent = nullptr);
    ~ConverterWindow() override;

    const ConverterForm& model() const { return model_; }
    QWidget* widget(const std::string& name) const;
    QWidget* aboutBox() const { return about_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    // Tab and Shift+Tab follow the model's keyboard order.
    bool focusNextPrevChild(bool next) override;

private:
    void build();
    void sync();
    void showAbout();
    void onListSelection(const std::string& name, QListWidget* list);
    std::string controlOf(const QWidget* w) const;

    ConverterForm model_;
    std::map<std::string, QWidget*> widgets_;
    unsigned shownGeneration_ = 0;
    bool syncing_ = false;
    QWidget* about_ = nullptr;
};

}  // namespace conversion
