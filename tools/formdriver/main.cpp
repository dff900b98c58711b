// formdriver PROGRAM < script
#include <iostream>
#include <string>

#include "tools/formdriver/shell_target.h"

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: formdriver PROGRAM < script\nprograms:";
        for (const auto& p : driver::programs()) std::cerr << ' ' << p.name;
        std::cerr << '\n';
        return 2;
    }
    const std::string name = argv[1];
    for (const auto& p : driver::programs()) {
        if (p.name == name) {
            auto target = p.make();
            const int failures = driver::runScript(*target, std::cin, std::cout, std::cerr);
            return failures == 0 ? 0 : 1;
        }
    }
    std::cerr << "formdriver: no program " << name << '\n';
    return 2;
}
