// Start-up probes: print the wall-clock time (ns) at which the first window
// has been drawn, then quit.
#pragma once

#include <QCoreApplication>
#include <cstdio>
#include <ctime>

inline void reportShownAndQuit()
{
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    std::printf("shown %lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
    std::fflush(stdout);
    QCoreApplication::quit();
}
