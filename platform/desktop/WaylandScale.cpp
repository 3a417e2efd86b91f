// SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "WaylandScale.h"

#ifdef GEKSAGRAF_WAYLAND_CLIENT

#include <wayland-client.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "runtime/OpenedLibrary.h"

namespace {

// libwayland-client, opened only where a Wayland session is asked: named among the program's
// libraries, it and libffi would be mapped at every start, on X11 too, for nothing. The
// protocol's inline requests are written out here over the library's own marshalling calls.
struct WaylandClient {
    decltype(&wl_display_connect) display_connect;
    decltype(&wl_display_roundtrip) display_roundtrip;
    decltype(&wl_display_disconnect) display_disconnect;
    decltype(&wl_proxy_marshal_flags) marshal_flags;
    decltype(&wl_proxy_add_listener) add_listener;
    decltype(&wl_proxy_get_version) get_version;
    decltype(&wl_proxy_destroy) destroy;
    const wl_interface* registry_interface;
    const wl_interface* output_interface;

    wl_registry* GetRegistry(wl_display* display) const
    {
        auto* proxy = reinterpret_cast<wl_proxy*>(display);
        return reinterpret_cast<wl_registry*>(
            marshal_flags(proxy, WL_DISPLAY_GET_REGISTRY, registry_interface, get_version(proxy), 0, nullptr));
    }

    wl_output* BindOutput(wl_registry* registry, uint32_t name, uint32_t version) const
    {
        return reinterpret_cast<wl_output*>(marshal_flags(reinterpret_cast<wl_proxy*>(registry), WL_REGISTRY_BIND,
                                                          output_interface, version, 0, name, output_interface->name,
                                                          version, nullptr));
    }

    template <typename Object, typename Listener>
    void Listen(Object* object, const Listener* listener, void* data) const
    {
        add_listener(reinterpret_cast<wl_proxy*>(object),
                     reinterpret_cast<void (**)()>(const_cast<Listener*>(listener)), data);
    }

    template <typename Object> void Destroy(Object* object) const { destroy(reinterpret_cast<wl_proxy*>(object)); }
};

// nullptr where the library is not installed: then no compositor can be asked.
const WaylandClient* Wayland()
{
    static WaylandClient found;
    static const WaylandClient* const library = [] {
        void* library = dlopen(GEKSAGRAF_WAYLAND_CLIENT, RTLD_NOW | RTLD_LOCAL);
        const bool whole = library && FindSymbol(library, "wl_display_connect", found.display_connect) &&
                           FindSymbol(library, "wl_display_roundtrip", found.display_roundtrip) &&
                           FindSymbol(library, "wl_display_disconnect", found.display_disconnect) &&
                           FindSymbol(library, "wl_proxy_marshal_flags", found.marshal_flags) &&
                           FindSymbol(library, "wl_proxy_add_listener", found.add_listener) &&
                           FindSymbol(library, "wl_proxy_get_version", found.get_version) &&
                           FindSymbol(library, "wl_proxy_destroy", found.destroy) &&
                           FindSymbol(library, "wl_registry_interface", found.registry_interface) &&
                           FindSymbol(library, "wl_output_interface", found.output_interface);
        return whole ? &found : nullptr;
    }();
    return library;
}

struct Outputs {
    explicit Outputs(const WaylandClient* client) : wayland(client) { }
    const WaylandClient* wayland;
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
    auto* outputs = static_cast<Outputs*>(data);
    // The scale event came with version 2; later versions add only what is not asked here.
    if (std::strcmp(interface, outputs->wayland->output_interface->name) != 0 ||
        version < WL_OUTPUT_SCALE_SINCE_VERSION)
        return;
    wl_output* output = outputs->wayland->BindOutput(registry, name, WL_OUTPUT_SCALE_SINCE_VERSION);
    outputs->scale = std::max(outputs->scale, 1);
    outputs->bound.push_back(output);
    outputs->wayland->Listen(output, &outputListener, outputs);
}
void GlobalRemove(void*, wl_registry*, uint32_t) { }
const wl_registry_listener registryListener {Global, GlobalRemove};

}  // namespace

int WaylandOutputScale()
{
    const WaylandClient* wayland = Wayland();
    wl_display* display = wayland ? wayland->display_connect(nullptr) : nullptr;
    if (!display)
        return 0;
    Outputs outputs(wayland);
    wl_registry* registry = wayland->GetRegistry(display);
    wayland->Listen(registry, &registryListener, &outputs);
    // The first round trip lists the globals and binds the outputs, the second brings their scales.
    if (wayland->display_roundtrip(display) < 0 || wayland->display_roundtrip(display) < 0)
        outputs.scale = 0;
    // Disconnecting leaves the objects made on the connection to their makers.
    for (wl_output* output : outputs.bound)
        wayland->Destroy(output);
    wayland->Destroy(registry);
    wayland->display_disconnect(display);
    return outputs.scale;
}

#else

int WaylandOutputScale() { return 0; }

#endif
