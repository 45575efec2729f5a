// SPDX-License-Identifier: GPL-3.0-or-later
// Starts a program and tells how long it took until its first top-level
// window of a given name was mapped on the X display, and until the program
// first drew into it. It listens to the root window's structure events and to
// the X server's damage reports on each new top-level window, so it waits
// without polling and costs the program it measures nothing. A window is
// mapped before its program has drawn anything in it: only the first drawing
// counts every piece of work a person waits for, however a program orders it.
//
// Usage: map_time NAME PROGRAM [ARGS...]
// Prints "MAPPED_MS PID WINDOW DRAWN_MS" and leaves the program running (the
// caller ends it), or exits with status 1 when the program ends or 20 s pass
// first.
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

std::string windowName(xcb_connection_t* x, xcb_window_t window) {
    const xcb_intern_atom_cookie_t utf8Cookie = xcb_intern_atom(x, 0, 11, "UTF8_STRING");
    const xcb_intern_atom_cookie_t nameCookie = xcb_intern_atom(x, 0, 12, "_NET_WM_NAME");
    xcb_intern_atom_reply_t* utf8 = xcb_intern_atom_reply(x, utf8Cookie, nullptr);
    xcb_intern_atom_reply_t* netName = xcb_intern_atom_reply(x, nameCookie, nullptr);
    std::string name;
    for (const auto& [property, type] :
         {std::pair{netName ? netName->atom : xcb_atom_t(XCB_ATOM_NONE),
                    utf8 ? utf8->atom : xcb_atom_t(XCB_ATOM_NONE)},
          std::pair{xcb_atom_t(XCB_ATOM_WM_NAME), xcb_atom_t(XCB_ATOM_STRING)}}) {
        if (property == XCB_ATOM_NONE)
            continue;
        xcb_get_property_reply_t* reply = xcb_get_property_reply(
            x, xcb_get_property(x, 0, window, property, type, 0, 1024), nullptr);
        if (reply) {
            name.assign(static_cast<const char*>(xcb_get_property_value(reply)),
                        static_cast<size_t>(xcb_get_property_value_length(reply)));
            std::free(reply);
        }
        if (!name.empty())
            break;
    }
    std::free(utf8);
    std::free(netName);
    return name;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: map_time NAME PROGRAM [ARGS...]\n");
        return 2;
    }
    const std::string wanted = argv[1];
    xcb_connection_t* x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x)) {
        std::fprintf(stderr, "map_time: no X display\n");
        return 2;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_generic_error_t* error = xcb_request_check(
        x, xcb_change_window_attributes_checked(x, root, XCB_CW_EVENT_MASK, &mask));
    if (error) {
        std::fprintf(stderr, "map_time: cannot listen to the root window\n");
        return 2;
    }

    // Damage reports say when a program draws into a window; they are asked
    // for as each top-level window is created, before it can be drawn in.
    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(x, &xcb_damage_id);
    if (!damage || !damage->present) {
        std::fprintf(stderr, "map_time: the X server has no DAMAGE extension\n");
        return 2;
    }
    std::free(xcb_damage_query_version_reply(
        x, xcb_damage_query_version(x, XCB_DAMAGE_MAJOR_VERSION, XCB_DAMAGE_MINOR_VERSION),
        nullptr));
    std::vector<xcb_damage_damage_t> damages;

    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        close(xcb_get_file_descriptor(x));
        // The program outlives this one: it must not hold the caller's
        // output open.
        const int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, STDOUT_FILENO);
        dup2(quiet, STDERR_FILENO);
        execvp(argv[2], argv + 2);
        _exit(127);
    }

    const auto msSinceStart = [&start] {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
            .count();
    };
    xcb_window_t mapped = XCB_WINDOW_NONE;
    double mappedMs = 0;
    pollfd fd{xcb_get_file_descriptor(x), POLLIN, 0};
    while (std::chrono::steady_clock::now() - start < std::chrono::seconds(20)) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(x)) {
            const double ms = msSinceStart();
            const uint8_t type = event->response_type & 0x7F;
            if (type == XCB_CREATE_NOTIFY) {
                const auto* created = reinterpret_cast<xcb_create_notify_event_t*>(event);
                damages.push_back(xcb_generate_id(x));
                xcb_damage_create(x, damages.back(), created->window,
                                  XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
                xcb_flush(x);
            } else if (type == XCB_MAP_NOTIFY && mapped == XCB_WINDOW_NONE) {
                const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event);
                if (windowName(x, map->window) == wanted) {
                    mapped = map->window;
                    mappedMs = ms;
                }
            } else if (type == damage->first_event + XCB_DAMAGE_NOTIFY &&
                       mapped != XCB_WINDOW_NONE) {
                const auto* drawn = reinterpret_cast<xcb_damage_notify_event_t*>(event);
                if (drawn->drawable == mapped) {
                    std::printf("%.1f %d %u %.1f\n", mappedMs, int(child), unsigned(mapped), ms);
                    std::free(event);
                    for (const xcb_damage_damage_t d : damages)
                        xcb_damage_destroy(x, d);
                    xcb_flush(x);
                    return 0;
                }
            }
            std::free(event);
        }
        if (xcb_connection_has_error(x))
            break;
        int status = 0;
        if (waitpid(child, &status, WNOHANG) == child) {
            std::fprintf(stderr, "map_time: %s ended before showing \"%s\"\n", argv[2],
                         wanted.c_str());
            return 1;
        }
        poll(&fd, 1, 50);
    }
    std::fprintf(stderr,
                 mapped == XCB_WINDOW_NONE ? "map_time: no window \"%s\" was mapped\n"
                                           : "map_time: nothing was drawn in \"%s\"\n",
                 wanted.c_str());
    kill(child, SIGTERM);
    return 1;
}
