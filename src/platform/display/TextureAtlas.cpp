/*
 * Turns an XML index into textures kept by name, and finds them singly or by prefix. `load` looks
 * for the picture files beside the index and scales the sizes, while regions stay in the file's
 * own pixels.
 */
#include "platform/display/TextureAtlas.h"

#include "platform/core/Xml.h"
#include "platform/display/Texture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace cardora {

namespace {

QRect regionOf(const Xml& picture) {
    const auto numbers = picture.attribute(u"region").split(' ', Qt::SkipEmptyParts);
    // Anything but four parts gives an invalid rectangle, which `Texture` takes as the whole file.
    if (numbers.size() != 4)
        return {};
    return {numbers[0].toInt(), numbers[1].toInt(), numbers[2].toInt(), numbers[3].toInt()};
}

} // namespace

Ref<TextureAtlas> TextureAtlas::load(const QString& indexFile, double scale) {
    QFile file(indexFile);
    const auto index = file.open(QIODevice::ReadOnly) ? Xml::parse(file.readAll()) : Xml();
    if (index.name() != u"atlas")
        return nullptr;

    const QFileInfo place(indexFile);
    const QString folder = place.path() + '/';
    auto atlas = make<TextureAtlas>(place.completeBaseName());
    for (const auto& picture : index.children(u"picture")) {
        const QSizeF size(picture.attribute(u"width").toDouble(), picture.attribute(u"height").toDouble());
        // A width of 100 at scale 1.5 measures 150 screen pixels.
        atlas->addTexture(make<Texture>(picture.attribute(u"name"), folder + picture.attribute(u"file"),
                                        size * scale, regionOf(picture)));
    }
    return atlas;
}

void TextureAtlas::addTexture(const Ref<Texture>& texture) {
    // A later texture of the same name replaces the earlier one.
    _textures[texture->name()] = texture;
}

Ref<Texture> TextureAtlas::findTexture(const QString& name) const {
    const auto found = _textures.find(name);
    return found == _textures.end() ? nullptr : found->second;
}

std::vector<Ref<Texture>> TextureAtlas::getTextures(const QString& prefix) const {
    std::vector<Ref<Texture>> textures;
    // The map is sorted, so names sharing a prefix lie together and the walk can stop at the first
    // that differs.
    for (auto entry = _textures.lower_bound(prefix);
         entry != _textures.end() && entry->first.startsWith(prefix); ++entry)
        textures.push_back(entry->second);
    return textures;
}

} // namespace cardora
