// SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Counts the X server's bells (XKB bell notifications) for an end-to-end test.
// Prints "ready" once listening; then, for each line read from standard input, the number
// of bells rung so far. A line is answered only after a round trip to the server, so every
// bell the server rang before the line was written is counted in the answer.
#include <X11/XKBlib.h>

#include <iostream>
#include <string>

int main()
{
    int opcode = 0, event = 0, error = 0, major = XkbMajorVersion, minor = XkbMinorVersion;
    Display* display = XkbOpenDisplay(nullptr, &event, &error, &major, &minor, nullptr);
    if (!display) {
        std::cerr << "bell-counter: no display with the XKB extension\n";
        return 1;
    }
    XkbQueryExtension(display, &opcode, &event, &error, &major, &minor);
    XkbSelectEvents(display, XkbUseCoreKbd, XkbBellNotifyMask, XkbBellNotifyMask);
    XSync(display, False);
    std::cout << "ready" << std::endl;

    long bells = 0;
    for (std::string line; std::getline(std::cin, line);) {
        XSync(display, False);
        while (XPending(display) > 0) {
            XEvent e;
            XNextEvent(display, &e);
            if (e.type == event && reinterpret_cast<XkbAnyEvent&>(e).xkb_type == XkbBellNotify)
                ++bells;
        }
        std::cout << bells << std::endl;
    }
    XCloseDisplay(display);
    return 0;
}
