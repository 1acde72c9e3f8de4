#pragma once

#include "pipeline/Job.h"

#include <QImage>
#include <QJsonObject>
#include <QSizeF>

namespace cardora::assets {

/// File pixels per design pixel, which makes 1080p sharp.
inline constexpr double PICTURE_SCALE = 1.5;

/// The folder of the atlases that the game loads at start-up.
inline const QString STARTUP_FOLDER = "locale_texture_vn_VN_selka";

/// Where in the application directory a picture goes. Without an atlas it is a loose file of the folder.
struct Destination {
    QString folder;
    QString atlas;

    /// The path that the atlas's files share, without an extension.
    [[nodiscard]] QString stem() const { return folder + "/" + atlas; }
};

/// One picture that a sheet defines: where it goes, its size, and how to paint it at any pixel size.
/// It is painted again only when its recipe changes: its self-contained SVG, or the element of a font.
struct Picture {
    QString id;
    /// The sheet that it comes from.
    QString source;
    Destination destination;
    /// In design pixels.
    QSizeF size;
    QString format;
    QByteArray recipe;
    std::function<QImage(QSize)> paint;
    /// Whether it is meant to bear the name of a different picture in another start-up atlas.
    bool isTwin = false;

    [[nodiscard]] QSize pixelSize() const { return (size * PICTURE_SCALE).toSize(); }
};

/// An animation of an atlas's pictures, which the game poses itself. The timelines of an atlas are bundled
/// in one JSON file beside it.
struct Timeline {
    QString name;
    QString source;
    Destination destination;
    QJsonObject json;
};

/// Everything that one art file defines.
struct Sheet {
    std::vector<Picture> pictures;
    std::vector<Timeline> timelines;
    /// The descriptions of its bitmap fonts.
    Jobs files;
};

} // namespace cardora::assets
