#pragma once

#include "platform/core/Ref.h"

#include <QString>

#include <map>
#include <vector>

namespace cardora {

class Texture;

/// A named index of pictures.
class TextureAtlas {
public:
    explicit TextureAtlas(QString name) : _name(std::move(name)) {}

    /// Reads an index file whose sizes are design pixels; null when it is no such index.
    [[nodiscard]] static Ref<TextureAtlas> load(const QString& indexFile, double scale);

    [[nodiscard]] const QString& name() const { return _name; }

    void addTexture(const Ref<Texture>& texture);

    /// Null when the atlas has no such picture.
    [[nodiscard]] Ref<Texture> findTexture(const QString& name) const;

    /// The pictures whose names begin with the prefix, sorted by name.
    [[nodiscard]] std::vector<Ref<Texture>> getTextures(const QString& prefix = {}) const;

private:
    QString _name;
    std::map<QString, Ref<Texture>> _textures;
};

} // namespace cardora
