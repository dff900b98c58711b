/*
 * Turns a form's menu and menu-item controls into Qt menus and actions, keyed by control name. The
 * constructor first finds which controls have items, builds a QMenu for each of them and a QAction
 * for every other control, then mirrors each control's state. A triggered action is routed to the
 * form's click and then re-synced from the model. addTo puts the top-level entries on a menu bar,
 * and hasShortcut tells whether a key would reach a usable item.
 */
#include "shell/qt/menus.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "shell/qt/text.h"

namespace shell::qt {

namespace {
bool isMenu(const Control& c) { return c.kind() == Kind::Menu || c.kind() == Kind::MenuItem; }
bool isSeparator(const std::string& caption) { return caption == "-"; }
}  // namespace

MenuSet::MenuSet(Form& form) : form_(&form)
{
    const auto& controls = form.controls();
    // Which controls hold items of their own (they become submenus).
    std::map<std::string, bool> hasChildren;
    // Only menu items that name a parent count, so a parent with no items stays a plain action.
    for (const auto& c : controls)
        if (c.kind() == Kind::MenuItem && !c.spec.parent.empty()) hasChildren[c.spec.parent] = true;

    for (const auto& c : controls) {
        if (!isMenu(c)) continue;
        const std::string& name = c.name();
        QMenu* parentMenu = nullptr;
        if (c.kind() == Kind::MenuItem) {
            // An item is placed only if its parent was built earlier in the control table;
            // otherwise it is skipped.
            const auto p = submenus_.find(c.spec.parent);
            if (p == submenus_.end()) continue;  // an item without its menu
            parentMenu = p->second;
        }
        if (hasChildren.count(name)) {
            QMenu* m = nullptr;
            if (parentMenu) {
                m = parentMenu->addMenu(qs(c.text));
            } else {
                // A top-level menu has no parent widget, so it is kept in ownedMenus_ and deleted
                // by the destructor.
                m = new QMenu(qs(c.text));
                ownedMenus_.push_back(m);
                top_.push_back(m->menuAction());
            }
            submenus_[name] = m;
            actions_[name] = m->menuAction();
            continue;
        }
        QAction* a = nullptr;
        if (!parentMenu) {
            // A top-level menu without items acts as an item of the bar.
            a = new QAction(qs(c.text), &owner_);
            top_.push_back(a);
        } else {
            a = isSeparator(c.text) ? parentMenu->addSeparator() : parentMenu->addAction(qs(c.text));
        }
        if (!c.spec.shortcut.empty()) a->setShortcut(QKeySequence(qs(c.spec.shortcut), QKeySequence::PortableText));
        // The name is captured by value, so the lambda never refers to the control itself.
        QObject::connect(a, &QAction::triggered, a, [this, name] { trigger(name); });
        actions_[name] = a;
    }
    for (const auto& c : controls)
        if (isMenu(c)) sync(c);
}

MenuSet::~MenuSet()
{
    for (QMenu* m : ownedMenus_) delete m;
}

void MenuSet::trigger(const std::string& name)
{
    if (!form_) return;
    // The form pointer is kept so that, after the click, a detached or replaced form is not
    // synced.
    Form* f = form_;
    f->click(name);
    // A checkable action flips itself; the model decides the mark.
    if (form_ == f && f->has(name)) sync(f->control(name));
}

void MenuSet::addTo(QMenuBar* bar) const
{
    for (QAction* a : top_) bar->addAction(a);
}

void MenuSet::sync(const Control& c)
{
    const auto it = actions_.find(c.name());
    if (it == actions_.end()) return;
    QAction* a = it->second;
    if (!isSeparator(c.text)) a->setText(qs(c.text));
    const bool submenu = submenus_.count(c.name()) > 0;
    if (!submenu) {
        // An unchecked item is made non-checkable, so it shows a check mark only while the model
        // marks it.
        a->setCheckable(c.checked);
        a->setChecked(c.checked);
    }
    a->setEnabled(c.enabled);
    a->setVisible(c.visible);
}

bool MenuSet::hasShortcut(const QKeySequence& key) const
{
    if (key.isEmpty()) return false;
    for (const auto& [name, a] : actions_) {
        if (a->shortcut().isEmpty() || !a->isEnabled() || !a->isVisible()) continue;
        if (a->shortcut().matches(key) != QKeySequence::ExactMatch) continue;
        // Every menu above the item must be usable too.
        bool usable = true;
        // The walk climbs the nested menus through the action's parents and stops at the first
        // parent that is not a QMenu.
        for (QObject* p = a->parent(); p; p = p->parent()) {
            auto* m = qobject_cast<QMenu*>(p);
            if (!m) break;
            if (!m->menuAction()->isEnabled() || !m->menuAction()->isVisible()) usable = false;
        }
        if (usable) return true;
    }
    return false;
}

QAction* MenuSet::action(const std::string& control) const
{
    const auto it = actions_.find(control);
    return it == actions_.end() ? nullptr : it->second;
}

}  // namespace shell::qt
