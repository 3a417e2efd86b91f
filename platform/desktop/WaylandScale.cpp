// SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "WaylandScale.h"

#ifdef GEKSAGRAF_WAYLAND_CLIENT

#include <wayland-client.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

struct Outputs {
    int scale = 0;
    std::vector<wl_output*> bound;
};

void OutputGeometry(void*, wl_output*, int32_t, int32_t, int32_t, int32_t, int32_t, const char*, const char*, int32_t)
{
}
void OutputMode(void*, wl_output*, uint32_t, int32_t, int32_t, int32_t) { }
void OutputDone(void*, wl_output*) { }
void OutputScale(void* data, wl_output*, int32_t factor)
{
    auto* outputs = static_cast<Outputs*>(data);
    outputs->scale = std::max(outputs->scale, static_cast<int>(factor));
}
// Bound at version 2: the events of later versions never come.
const wl_output_listener outputListener {.geometry = OutputGeometry,
                                         .mode = OutputMode,
                                         .done = OutputDone,
                                         .scale = OutputScale,
                                         .name = nullptr,
                                         .description = nullptr};

void Global(void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t version)
{
    // The scale event came with version 2; later versions add only what is not asked here.
    if (std::strcmp(interface, wl_output_interface.name) != 0 || version < WL_OUTPUT_SCALE_SINCE_VERSION)
        return;
    auto* output =
        static_cast<wl_output*>(wl_registry_bind(registry, name, &wl_output_interface, WL_OUTPUT_SCALE_SINCE_VERSION));
    auto* outputs = static_cast<Outputs*>(data);
    outputs->scale = std::max(outputs->scale, 1);
    outputs->bound.push_back(output);
    wl_output_add_listener(output, &outputListener, outputs);
}
void GlobalRemove(void*, wl_registry*, uint32_t) { }
const wl_registry_listener registryListener {Global, GlobalRemove};

}  // namespace

int WaylandOutputScale()
{
    wl_display* display = wl_display_connect(nullptr);
    if (!display)
        return 0;
    Outputs outputs;
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &registryListener, &outputs);
    // The first round trip lists the globals and binds the outputs, the second brings their scales.
    if (wl_display_roundtrip(display) < 0 || wl_display_roundtrip(display) < 0)
        outputs.scale = 0;
    // Disconnecting leaves the objects made on the connection to their makers.
    for (wl_output* output : outputs.bound)
        wl_output_destroy(output);
    wl_registry_destroy(registry);
    wl_display_disconnect(display);
    return outputs.scale;
}

#else

int WaylandOutputScale() { return 0; }

#endif
