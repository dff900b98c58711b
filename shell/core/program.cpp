#include "shell/core/program.h"

#include <algorithm>
#include <stdexcept>

namespace shell {

Program::Program(std::string title, Ui& ui) : title_(std::move(title)), ui_(ui) {}

Program::~Program() = default;

void Program::define(std::string name, Factory factory) { factories_[std::move(name)] = std::move(factory); }

bool Program::defined(std::string_view name) const { return factories_.find(name) != factories_.end(); }

Form* Program::existing(std::string_view name)
{
    for (auto& f : forms_)
        if (f->name() == name) return f.get();
    return nullptr;
}

Form& Program::form(std::string_view name)
{
    if (Form* f = existing(name)) return *f;
    const auto it = factories_.find(name);
    if (it == factories_.end()) throw std::out_of_range("no form " + std::string(name));
    forms_.push_back(it->second(*this));
    Form& f = *forms_.back();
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
    ui_.formShown(f);
}

void Program::hide(std::string_view name)
{
    Form& f = form(name);
    f.visible_ = false;
    ui_.formHidden(f);
}

void Program::destroy(std::string_view name)
{
    const auto it = std::find_if(forms_.begin(), forms_.end(), [&](const auto& f) { return f->name() == name; });
    if (it == forms_.end()) return;
    std::unique_ptr<Form> gone = std::move(*it);
    forms_.erase(it);
    ui_.formDestroyed(*gone);
}

ProjectSnapshot Program::project()
{
    Form& p = form("Project");
    return {p.text("client"), p.text("number"), p.text("calc"), p.text("by"),
            p.text("date1"),  p.text("chkd"),   p.text("date2")};
}

}  // namespace shell
