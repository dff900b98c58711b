// The menus of one form (its Menu and MenuItem controls) as QMenus. A main
// window shows the active child's set in its menu bar, or its own.
#pragma once

#include <QKeySequence>
#include <QObject>
#include <QPointer>
#include <map>
#include <string>
#include <vector>

#include "shell/core/form.h"

class QAction;
class QMenu;
class QMenuBar;

namespace shell::qt {

class MenuSet {
public:
    // Builds the menus of the form's table; item clicks go to form.click().
    explicit MenuSet(Form& form);
    ~MenuSet();
    MenuSet(const MenuSet&) = delete;
    MenuSet& operator=(const MenuSet&) = delete;

    bool empty() const { return top_.empty(); }
    void addTo(QMenuBar* bar) const;
    // Mirrors a changed Menu or MenuItem control.
    void sync(const Control& c);
    // The form is going: item clicks do nothing from now on.
    void detach() { form_ = nullptr; }
    // True when the key is the shortcut of an enabled, visible item.
    bool hasShortcut(const QKeySequence& key) const;

    QAction* action(const std::string& control) const;
    // What the menu bar shows: the menus' actions, and plain actions for
    // top-level menus without items.
    const std::vector<QAction*>& barActions() const { return top_; }

private:
    void trigger(const std::string& name);

    Form* form_;
    QObject owner_;                  // parent of the plain top-level actions
    std::vector<QMenu*> ownedMenus_;  // top-level menus (no widget parent)
    std::vector<QAction*> top_;
    std::map<std::string, QAction*> actions_;
    std::map<std::string, QMenu*> submenus_;
};

}  // namespace shell::qt
