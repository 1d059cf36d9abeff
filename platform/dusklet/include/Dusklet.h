#ifndef DUSKLET_H
#define DUSKLET_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* What the program tells the update check. Fields in their fixed order; the
   pointer fields make the record larger than on 32-bit systems, so `size`
   must hold sizeof(DuskletSettings). */
typedef struct DuskletSettings
{
    uint32_t size;
    /* The feed to read, a zero-terminated UTF-8 https address. Copied. */
    const char* feedAddress;
    /* Handed back to both callbacks. */
    void* context;
    /* Asks whether the program may be shut down for an update. This library
       never installs anything, so it never asks; kept for the record's shape. */
    char (*mayShutDown)(void* context);
    /* Told whenever one of the check's dialogs has closed. May be null. */
    void (*dialogClosed)(void* context);
    uintptr_t nativeWindow;
    uint32_t reserved1;
    /* Picks the dialogs' translation only. */
    uint16_t languageId;
    uint16_t reserved2;
    uint32_t reserved3;
} DuskletSettings;

/* 0 when the record was taken; 1 when the feed address is empty or not an
   https address; 2 when the record is missing or its size is not
   sizeof(DuskletSettings). A failed call leaves the library uninitialised. */
int DuskletInitialize(const DuskletSettings* settings);

/* Starts a check of the feed and returns at once: 0 started, -1 when not
   initialised, when no application event loop exists or when a check is
   still running. The outcome shows only in the library's own dialogs: a
   newer release offers its notes and a link to open in the browser; with
   `interactive` non-zero, "no newer version" and an unreachable or malformed
   feed are reported too, otherwise they stay silent. */
int DuskletCheckForUpdates(int interactive);

#ifdef __cplusplus
}
#endif

#endif
