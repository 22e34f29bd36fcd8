/*
 * Lends out direct access to a surface's pixels and takes it back. Taking looks the surface up by
 * id, locks it if SDL requires that, and copies its address and dimensions into the caller's view;
 * releasing unlocks it. A successful take needs a matching release, and the pixel address is good
 * only in between.
 */
#include "zelibng/base/ZEError.h"
#include "zelibng/graphics/ZEDrawManager.h"

bool ZEDrawManager::GetSurfaceViewport(std::uint32_t id, ZEDrawViewport& viewport, std::uint32_t)
{
    if (id == kScreenAlias)
        id = kScreen;
    ZEDrawSurfaceInfo* info = Find(id);
    if (info == nullptr) {
        ZEError(false, __FILE__, __LINE__, "Trying to get a viewport on an inexisting surface");
        return false;
    }
    SDL_Surface* surface = info->mpSurface;
    // SDL guarantees the pixel address only while such a surface is locked, so the fields are read
    // afterwards.
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) {
        ZEError(false, __FILE__, __LINE__, "Unable to lock surface");
        return false;
    }
    info->mbLocked = true;
    viewport.mbLocked = true;
    viewport.mpPixels = static_cast<std::uint16_t*>(surface->pixels);
    viewport.muwWidth = static_cast<std::uint16_t>(surface->w);
    viewport.muwHeight = static_cast<std::uint16_t>(surface->h);
    viewport.mulPitch = surface->pitch;
    viewport.mulSurface = id;
    viewport.muwBitDepth = static_cast<std::uint16_t>(mwBitDepth);
    viewport.muwColorKey = static_cast<std::uint16_t>(info->mulColorKey);
    return true;
}

bool ZEDrawManager::ReleaseSurfaceViewport(std::uint32_t id)
{
    ZEDrawSurfaceInfo* info = Find(id);
    if (info == nullptr) {
        ZEError(false, __FILE__, __LINE__, "Trying to release an inexisting surface");
        return false;
    }
    if (SDL_MUSTLOCK(info->mpSurface))
        SDL_UnlockSurface(info->mpSurface);
    info->mbLocked = false;
    return true;
}

// Goes by the id stored when the view was taken, in which the screen alias is already resolved.
bool ZEDrawManager::ReleaseSurfaceViewport(ZEDrawViewport& viewport)
{
    viewport.mbLocked = false;
    return ReleaseSurfaceViewport(viewport.mulSurface);
}
