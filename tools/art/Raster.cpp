/*
 * Renders SVG to images with librsvg and cairo, and packs images into files. Before rendering,
 * emoji addresses are replaced by embedded PNG pictures from the emoji painter. When encoding, an
 * opaque image first loses its alpha channel; PNG then goes through libpng and other formats
 * through Qt. Failures on either way are raised as build errors.
 */
#include "art/Raster.h"

#include "art/Glyphs.h"
#include "pipeline/BuildError.h"

#include <QBuffer>
#include <librsvg/rsvg.h>
#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <memory>
#include <span>

namespace cardora::assets {
namespace {

constexpr int JPEG_QUALITY = 93;

// A unique_ptr that releases a C object with the given function. The function is part of the type,
// so it need not be passed when an owner is made.
template <typename T, auto Release>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(Release), Release>>;

QByteArray embedEmoji(QByteArray svg) {
    const QByteArray marker = QByteArray("\"") + EMOJI_SCHEME;
    // The quote in the marker limits matches to the start of a double-quoted value. Both quotes
    // stay in place and the search goes on just behind the first, so a change of length does no
    // harm.
    for (qsizetype quote = svg.indexOf(marker); quote >= 0; quote = svg.indexOf(marker, quote + 1)) {
        const qsizetype start = quote + marker.size();
        const qsizetype end = svg.indexOf('"', start);
        const QString emoji = QString::fromUtf8(QByteArray::fromHex(svg.sliced(start, end - start)));
        svg.replace(quote + 1, end - quote - 1, "data:image/png;base64," + emojiPng(emoji).toBase64());
    }
    return svg;
}

[[noreturn]] void fail(GError* error) {
    // The owner frees the error as the exception leaves, after its message has been copied. The
    // error must not be null.
    const Owned<GError, g_error_free> owned(error);
    throw BuildError(QString::fromUtf8(owned->message));
}

bool isOpaque(const QImage& image) {
    // Takes the buffer as one run of 32-bit pixels with alpha in the top byte, so the image must
    // have such a format. Rows of four-byte pixels need no padding in Qt.
    const std::span pixels(reinterpret_cast<const QRgb*>(image.constBits()),
                           static_cast<size_t>(image.sizeInBytes()) / sizeof(QRgb));
    return std::ranges::all_of(pixels, [](QRgb pixel) { return qAlpha(pixel) == 255; });
}

void append(png_structp png, png_bytep data, png_size_t size) {
    static_cast<QByteArray*>(png_get_io_ptr(png))
        ->append(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

// The rows are stored unfiltered: the art's flat colours and gradients pack a quarter smaller so than with
// the filters that libpng picks, and the game reads its pictures in two thirds of the time, the start-up
// picture in half.
bool writePng(const QImage& rows, bool hasAlpha, QByteArray& file) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // On an error libpng jumps back to this setjmp, which then returns non-zero. Such a jump runs
    // no destructors, so the converted image and the throw belong to encodePng. If either struct
    // could not be made, the first test succeeds and setjmp is not reached.
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, &file, &append, nullptr);
    png_set_IHDR(png, info, static_cast<png_uint_32>(rows.width()), static_cast<png_uint_32>(rows.height()),
                 8, hasAlpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_compression_level(png, Z_BEST_COMPRESSION);
    png_write_info(png, info);
    for (int row = 0; row < rows.height(); ++row)
        png_write_row(png, rows.constScanLine(row));
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return true;
}

QByteArray encodePng(const QImage& image) {
    const bool hasAlpha = image.hasAlphaChannel();
    QByteArray file;
    // These formats hold their bytes in the order of PNG, red first, and their colours are not
    // multiplied by alpha, as PNG demands.
    if (!writePng(image.convertToFormat(hasAlpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888), hasAlpha,
                  file)) {
        throw BuildError("cannot save as 'png'");
    }
    return file;
}

} // namespace

QImage blankImage(QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

QImage renderSvg(const QByteArray& svg, QSize size) {
    const QByteArray text = embedEmoji(svg);
    GError* error = nullptr;
    const Owned<RsvgHandle, g_object_unref> handle(rsvg_handle_new_from_data(
        reinterpret_cast<const guint8*>(text.constData()), static_cast<gsize>(text.size()), &error));
    if (!handle) {
        fail(error);
    }

    QImage image = blankImage(size);
    // Cairo draws straight into the image's memory, as both use premultiplied 32-bit pixels and
    // the row length is passed on. The surface does not own that memory, so the image is made
    // first.
    const Owned<cairo_surface_t, cairo_surface_destroy> surface(
        cairo_image_surface_create_for_data(image.bits(), CAIRO_FORMAT_ARGB32, size.width(), size.height(),
                                            static_cast<int>(image.bytesPerLine())));
    const Owned<cairo_t, cairo_destroy> canvas(cairo_create(surface.get()));
    const RsvgRectangle viewport{0, 0, static_cast<double>(size.width()), static_cast<double>(size.height())};
    if (!rsvg_handle_render_document(handle.get(), canvas.get(), &viewport, &error)) {
        fail(error);
    }
    // Makes sure that all drawing has reached the pixels before the image is handed on.
    cairo_surface_flush(surface.get());
    return image;
}

QByteArray encodeImage(const QImage& image, const QString& format) {
    // RGB32 has no alpha channel, which is how encodePng knows to write three bytes per pixel. One
    // pixel that is not fully opaque keeps the image as it is.
    const QImage stored = isOpaque(image) ? image.convertToFormat(QImage::Format_RGB32) : image;
    if (format == "png") {
        return encodePng(stored);
    }
    QBuffer file;
    if (!stored.save(&file, format.toUtf8(), JPEG_QUALITY)) {
        throw BuildError("cannot save as '" + format + "'");
    }
    return file.data();
}

} // namespace cardora::assets
