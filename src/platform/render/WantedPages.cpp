/*
 * Collects the atlas page files wanted ahead of drawing and passes them to whoever loads them.
 * WantPageOf adds to a shared list, TakeWantedPages empties it, and two installed callbacks start
 * the loading and report on its progress. One mutex guards the list and both callbacks.
 */
#include "platform/render/WantedPages.h"

#include <algorithm>
#include <mutex>
#include <utility>

#include "platform/render/Sprite.h"
#include "platform/render/SpriteSheet.h"
#include "platform/render/Texture.h"

namespace Platform {
namespace {

struct Wanted {
    std::mutex lock;  // assets may be read on a worker
    std::vector<std::string> files;
    std::function<void()> loader;
    std::function<bool(const std::string&)> pending;
};

Wanted& Pages() {
    static Wanted wanted;
    return wanted;
}

}  // namespace

void WantPageOf(std::string_view spriteKey) {
    const Sprite* sprite = SpriteSheet::Main().Find(spriteKey);
    // Textures without a file have nothing to load, so they are never queued.
    if (!sprite || !sprite->texture || sprite->texture->file().empty()) return;
    const std::string& file = sprite->texture->file();
    Wanted& wanted = Pages();
    std::lock_guard guard(wanted.lock);
    if (std::find(wanted.files.begin(), wanted.files.end(), file) == wanted.files.end()) wanted.files.push_back(file);
}

std::vector<std::string> TakeWantedPages() {
    Wanted& wanted = Pages();
    std::lock_guard guard(wanted.lock);
    // The list is emptied under the lock, so a page wanted later goes into the next batch, even
    // one taken before.
    return std::exchange(wanted.files, {});
}

void LoadWantedPages() {
    std::function<void()> loader;
    {
        std::lock_guard guard(Pages().lock);
        // Copied out and called after the lock is released: std::mutex is not recursive, so a
        // loader calling TakeWantedPages under it would deadlock.
        loader = Pages().loader;
    }
    if (loader) loader();
}

void SetWantedPagesLoader(std::function<void()> loader) {
    std::lock_guard guard(Pages().lock);
    Pages().loader = std::move(loader);
}

std::string PageFileOf(std::string_view spriteKey) {
    const Sprite* sprite = SpriteSheet::Main().Find(spriteKey);
    if (!sprite || !sprite->texture) return {};
    return sprite->texture->file();
}

bool PageAheadPending(const std::string& file) {
    std::function<bool(const std::string&)> pending;
    {
        std::lock_guard guard(Pages().lock);
        // Tested before the list: with no callback installed, even a queued page counts as not
        // pending. Once a page is taken, the callback alone answers for it.
        if (!Pages().pending) return false;
        if (std::find(Pages().files.begin(), Pages().files.end(), file) != Pages().files.end()) return true;
        pending = Pages().pending;
    }
    return pending(file);
}

void SetPageAheadPending(std::function<bool(const std::string& file)> pending) {
    std::lock_guard guard(Pages().lock);
    Pages().pending = std::move(pending);
}

}  // namespace Platform
