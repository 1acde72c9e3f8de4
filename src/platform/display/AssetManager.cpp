#include "platform/display/AssetManager.h"

#include "platform/core/Faults.h"
#include "platform/core/Heap.h"
#include "platform/core/Immortal.h"
#include "platform/display/Texture.h"
#include "platform/display/TextureAtlas.h"
#include "platform/storage/Files.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>

#include <algorithm>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace cardora {

namespace {

// Pictures without an index are drawn at this multiple of their design size, like all art.
constexpr double LOOSE_PICTURE_DENSITY = 1.5;
constexpr Duration TRIM_DELAY = 1s;
constexpr int OWN_PAGES_BYTES = 256 * 1024;

// Loose pictures are kept in an atlas that has no name.
const QString LOOSE_PICTURES;

QStringList filesAt(const QString& path) {
    const QFileInfo place(QDir(Files::applicationDirectory()), path);
    if (!place.exists())
        Faults::report("missing assets: " + path);
    if (!place.isDir())
        return place.exists() ? QStringList{place.filePath()} : QStringList{};

    QStringList files;
    for (const auto& entry : QDir(place.filePath()).entryInfoList({"*.xml", "*.png", "*.jpg"}, QDir::Files))
        files += entry.filePath();
    return files;
}

} // namespace

AssetManager& assets() {
    static Immortal<AssetManager> manager;
    return *manager;
}

AssetManager::AssetManager() {
#ifdef __GLIBC__
    // A picture of a quarter megabyte or more gets pages of its own, which go back to the system as soon as
    // the picture goes. Within the heap, the pages of a closed page's pictures would stay with the process
    // until the heap is trimmed, and the heap would raise this bound by itself to the largest block let go.
    mallopt(M_MMAP_THRESHOLD, OWN_PAGES_BYTES);
#endif
}

void AssetManager::enqueue(const QString& path) {
    _queue += filesAt(path);
}

void AssetManager::loadQueue(const Callback<double>& onProgress) {
    forTheRun::setTimeout(0ms, {this, [this, files = std::exchange(_queue, {}), onProgress] {
                                    loadStep(files, 0, onProgress);
                                }});
}

void AssetManager::loadStep(QStringList files, qsizetype done, Callback<double> onProgress) {
    if (done < files.size())
        loadFile(files[done++]);
    if (done < files.size())
        forTheRun::setTimeout(0ms, {this, [=, this] { loadStep(files, done, onProgress); }});
    onProgress(done < files.size() ? double(done) / double(files.size()) : 1.0);
}

void AssetManager::load(const QString& path) {
    for (const auto& file : filesAt(path))
        loadFile(file);
}

void AssetManager::loadFile(const QString& file) {
    if (!file.endsWith(u".xml")) {
        loadLoosePicture(file);
    } else if (const auto atlas = TextureAtlas::load(file, _scale)) {
        removeTextureAtlas(atlas->name());
        _atlases.push_back(atlas);
    }
}

void AssetManager::loadLoosePicture(const QString& file) {
    const QSize pixels = QImageReader(file).size();
    if (!pixels.isValid())
        return;
    if (!getTextureAtlas(LOOSE_PICTURES))
        _atlases.push_back(make<TextureAtlas>(LOOSE_PICTURES));
    const QSizeF size = QSizeF(pixels) * _scale / LOOSE_PICTURE_DENSITY;
    getTextureAtlas(LOOSE_PICTURES)
        ->addTexture(make<Texture>(QFileInfo(file).completeBaseName(), file, size));
}

void AssetManager::removeTextureAtlas(const QString& name) {
    std::erase_if(_atlases, [&](const auto& atlas) { return atlas->name() == name; });
}

Ref<TextureAtlas> AssetManager::getTextureAtlas(const QString& name) const {
    const auto found = std::ranges::find(_atlases, name, &TextureAtlas::name);
    return found == _atlases.end() ? nullptr : *found;
}

Ref<Texture> AssetManager::findTexture(const QString& name, const QString& atlasName) const {
    if (const auto preferred = getTextureAtlas(atlasName)) {
        if (auto texture = preferred->findTexture(name))
            return texture;
    }
    for (const auto& atlas : _atlases) {
        if (auto texture = atlas->findTexture(name))
            return texture;
    }
    return nullptr;
}

Ref<Texture> AssetManager::getTexture(const QString& name, const QString& atlasName) const {
    if (auto texture = findTexture(name, atlasName))
        return texture;
    Faults::report("missing picture: " + name);
    return make<Texture>(name, QImage(), QSizeF(0, 0));
}

std::vector<Ref<Texture>> AssetManager::getTextures(const QString& prefix, const QString& atlasName) const {
    auto searched = _atlases;
    std::ranges::stable_partition(searched, [&](const auto& atlas) { return atlas->name() == atlasName; });
    for (const auto& atlas : searched) {
        if (auto textures = atlas->getTextures(prefix); !textures.empty())
            return textures;
    }
    Faults::report("missing frames: " + prefix);
    return {};
}

void AssetManager::trimSoon() {
    if (!_pendingTrim.isPending())
        _pendingTrim = forTheRun::setTimeout(TRIM_DELAY, {this, &AssetManager::trim});
}

void AssetManager::trim() const {
    for (const auto& atlas : _atlases) {
        for (const auto& texture : atlas->getTextures())
            texture->trim();
    }
    // What a closed page or a table's last hands let go would lie idle in the heap.
    Heap::giveBackIdlePages();
}

} // namespace cardora
