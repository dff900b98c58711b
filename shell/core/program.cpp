/*
 * Keeps named form factories and the one instance made from each, creating a form on first
 * request, telling the Ui and running its Load. activation_ holds forms' front-to-back order, from
 * which activeForm picks where typing goes. destroy drops both the instance and its activation
 * entry, so the next request builds a fresh form.
 */
#include "shell/core/program.h"

#include <algorithm>
#include <stdexcept>

namespace shell {

Program::Program(std::string title, Ui& ui) : title_(std::move(title)), ui_(ui) {}

Program::~Program() = default;

// Defining a name again replaces its factory; an instance already made stays.
void Program::define(std::string name, Factory factory) { factories_[std::move(name)] = std::move(factory); }

bool Program::defined(std::string_view name) const { return factories_.find(name) != factories_.end(); }

std::vector<std::string> Program::definedForms() const
{
    std::vector<std::string> out;
    for (const auto& [name, factory] : factories_) out.push_back(name);
    return out;
}

Form* Program::existing(std::string_view name)
{
    // Matches the name the form itself reports, not the factory key.
    for (auto& f : forms_)
        if (f->name() == name) return f.get();
    return nullptr;
}

Form& Program::form(std::string_view name)
{
    if (Form* f = existing(name)) return *f;
    const auto it = factories_.find(name);
    // An undeclared name throws std::out_of_range, which show, hide and project also reach through
    // here.
    if (it == factories_.end()) throw std::out_of_range("no form " + std::string(name));
    forms_.push_back(it->second(*this));
    Form& f = *forms_.back();
    // The Ui learns of the form before its Load runs.
    ui_.formCreated(f);
    f.runLoad();
    return f;
}

std::vector<Form*> Program::forms()
{
    std::vector<Form*> out;
    for (auto& f : forms_) out.push_back(f.get());
    return out;
}

void Program::show(std::string_view name)
{
    Form& f = form(name);
    f.visible_ = true;
    // The focus goes to the first control of the keyboard order on the first
    // show, and stays where it was over later hides and shows.
    if (f.focus_.empty()) f.focusFirst();
    toFront(f);
    ui_.formShown(f);
}

void Program::hide(std::string_view name)
{
    // Hiding a form never made first creates it and runs Load; its activation entry stays, and
    // activeForm skips it while it is hidden.
    Form& f = form(name);
    f.visible_ = false;
    ui_.formHidden(f);
}

void Program::destroy(std::string_view name)
{
    const auto it = std::find_if(forms_.begin(), forms_.end(), [&](const auto& f) { return f->name() == name; });
    if (it == forms_.end()) return;
    // Moved out before erasing so the form outlives the ui_.formDestroyed call; it is deleted when
    // gone leaves scope.
    std::unique_ptr<Form> gone = std::move(*it);
    forms_.erase(it);
    std::erase(activation_, gone.get());
    ui_.formDestroyed(*gone);
}

void Program::toFront(const Form& f)
{
    // Erasing first keeps each form at most once, with the newest at the back.
    std::erase(activation_, &f);
    activation_.push_back(&f);
}

void Program::activated(const Form& f)
{
    if (f.visible()) toFront(f);
}

Form* Program::activeForm()
{
    // An entry counts only while it is still owned and visible.
    auto visibleForm = [this](const Form* f) -> Form* {
        for (auto& owned : forms_)
            if (owned.get() == f && f->visible()) return owned.get();
        return nullptr;
    };
    for (auto it = activation_.rbegin(); it != activation_.rend(); ++it) {
        Form* f = visibleForm(*it);
        if (!f) continue;
        if (f->spec().kind != WindowKind::Main) return f;
        // For a Main the search goes on through older entries for the nearest visible Child:
        // [child A, child B hidden, main] gives A.
        for (auto child = it + 1; child != activation_.rend(); ++child) {
            Form* c = visibleForm(*child);
            if (c && c->spec().kind == WindowKind::Child) return c;
        }
        return f;
    }
    return nullptr;
}

ProjectSnapshot Program::project()
{
    Form& p = form("Project");
    return {p.text("client"), p.text("number"), p.text("calc"), p.text("by"),
            p.text("date1"),  p.text("chkd"),   p.text("date2")};
}

}  // namespace shell
