// Preloaded (LD_PRELOAD) into the sanitized programs that draw with OpenGL under the virtual X server.
// Mesa's software driver keeps a few allocations that only its own globals point to, and it is
// unloaded when the display closes; LeakSanitizer, which looks at the end of the process, then finds
// them pointed to from nowhere, under a frame of an unloaded module that no suppression can name.
// The drivers of a dri/ folder stay loaded until the end; every other library is closed as asked.
#include <dlfcn.h>
#include <link.h>

#include <cstring>

extern "C" __attribute__((visibility("default"))) int dlclose(void* handle)
{
    using Close = int (*)(void*);
    static const auto next = reinterpret_cast<Close>(dlsym(RTLD_NEXT, "dlclose"));
    link_map* map = nullptr;
    if (dlinfo(handle, RTLD_DI_LINKMAP, &map) == 0 && map && map->l_name && std::strstr(map->l_name, "/dri/"))
        return 0;
    return next(handle);
}
