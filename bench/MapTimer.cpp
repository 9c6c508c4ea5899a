// SPDX-License-Identifier: GPL-3.0-or-later
// Starts a program on $DISPLAY and prints the milliseconds until the X server maps its window
// with a given title (the MapNotify the server sends, not a poll), then ends the program and
// prints its peak memory in KiB.
// Usage: map_timer TITLE PROGRAM [ARGS...]
#include <X11/Xlib.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/select.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>

namespace {
double msSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

bool hasTitle(Display* display, Window window, const char* title) {
    char* name = nullptr;
    const bool match = XFetchName(display, window, &name) && name && std::strcmp(name, title) == 0;
    if (name) XFree(name);
    return match;
}
}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: map_timer TITLE PROGRAM [ARGS...]\n");
        return 2;
    }
    const char* title = argv[1];
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "map_timer: no display\n");
        return 2;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[2], argv + 2);
        _exit(127);
    }
    double mapped = -1;
    const int fd = ConnectionNumber(display);
    while (mapped < 0 && msSince(start) < 20000) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && !event.xmap.override_redirect &&
                hasTitle(display, event.xmap.window, title)) {
                mapped = msSince(start);
                break;
            }
        }
        if (mapped >= 0) break;
        fd_set readable;
        FD_ZERO(&readable);
        FD_SET(fd, &readable);
        timeval wait{0, 20000};
        select(fd + 1, &readable, nullptr, nullptr, &wait);
        int status = 0;
        if (waitpid(child, &status, WNOHANG) == child) {
            std::fprintf(stderr, "map_timer: the program ended before its window was mapped\n");
            return 1;
        }
    }
    usleep(300000);  // the first paint and whatever the program allocates for it
    kill(child, SIGTERM);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    if (mapped < 0) {
        std::fprintf(stderr, "map_timer: no window titled '%s' within 20 s\n", title);
        return 1;
    }
    std::printf("%.1f %ld\n", mapped, usage.ru_maxrss);
    return 0;
}
