#include "platform/device/ImagePicker.h"

#include "platform/storage/Disk.h"
#include "platform/storage/Pictures.h"

#include <QApplication>
#include <QFileDialog>
#include <QStandardPaths>

namespace cardora {

namespace {

constexpr int JPEG_QUALITY = 90;

void chooseInFileDialog(const Callback<QString>& chosen) {
    const auto folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    auto* dialog =
        new QFileDialog(QApplication::activeWindow(), {}, folder, "*.png *.jpg *.jpeg *.gif *.bmp");
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setFileMode(QFileDialog::ExistingFile);
    QObject::connect(dialog, &QDialog::finished, dialog, [dialog, chosen](int outcome) {
        chosen(outcome == QDialog::Accepted ? dialog->selectedFiles().value(0) : QString());
    });
    dialog->open();
}

PickedImage load(const QString& fullPath) {
    const auto content = fullPath.isEmpty() ? std::nullopt : Disk::read(fullPath);
    const auto picture = content ? Pictures::decode(*content) : QImage();
    return picture.isNull() ? PickedImage()
                            : PickedImage{picture, Pictures::encodeJpeg(picture, JPEG_QUALITY)};
}

} // namespace

ImagePicker::ImagePicker() : _chooser(&chooseInFileDialog) {}

void ImagePicker::pick(const Callback<PickedImage>& result, const QImage& backdrop) {
    record("pick");
    _backdrop = backdrop;
    const auto onChosen = [this, result](const QString& fullPath) {
        _backdrop = {};
        answerLater({this, [result, fullPath] { result(load(fullPath)); }});
    };
    _chooser({this, onChosen});
}

} // namespace cardora
