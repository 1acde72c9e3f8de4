#pragma once

#include "platform/core/Callback.h"
#include "platform/core/Timeout.h"

#include <QStringList>

#include <vector>

namespace cardora {

class Texture;
class TextureAtlas;

/// The loaded atlases and loose pictures, and the queue that loads more. Loading reads only the indexes.
class AssetManager : public Owner {
public:
    AssetManager();

    /// Screen pixels per design pixel, for what is loaded from now on.
    [[nodiscard]] double scale() const { return _scale; }
    void setScale(double scale) { _scale = scale; }

    /// Queues a folder, an atlas index or a picture of the application directory.
    void enqueue(const QString& path);

    /// Loads the queue over the next frames, reporting the loaded share. The last report is exactly 1.
    void loadQueue(const Callback<double>& onProgress);

    /// Loads a folder, an index or a picture at once.
    void load(const QString& path);

    /// Textures that are still shown stay valid.
    void removeTextureAtlas(const QString& name);

    /// Null when no such atlas is loaded.
    [[nodiscard]] Ref<TextureAtlas> getTextureAtlas(const QString& name) const;

    /// Looks in the named atlas first, then in all others. Null when there is no such picture.
    [[nodiscard]] Ref<Texture> findTexture(const QString& name, const QString& atlasName = {}) const;

    /// As `findTexture` for a picture that must exist: a miss is reported and gives an empty texture.
    [[nodiscard]] Ref<Texture> getTexture(const QString& name, const QString& atlasName = {}) const;

    /// The frames of a clip, sorted by name, from the first atlas that has any. A miss is reported.
    [[nodiscard]] std::vector<Ref<Texture>> getTextures(const QString& prefix,
                                                        const QString& atlasName = {}) const;

    /// Frees, a little later, the large pictures that nothing shows any more, and gives the heap's idle pages
    /// back.
    void trimSoon();

private:
    void loadStep(QStringList files, qsizetype done, Callback<double> onProgress);
    void loadFile(const QString& file);
    void loadLoosePicture(const QString& file);
    void trim() const;

    double _scale = 1;
    QStringList _queue;
    std::vector<Ref<TextureAtlas>> _atlases;
    Timeout _pendingTrim;
};

[[nodiscard]] AssetManager& assets();

} // namespace cardora
