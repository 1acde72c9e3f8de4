#include "platform/device/ImagePicker.h"

#include "platform/device/PickerWords.h"
#include "platform/storage/Disk.h"
#include "platform/storage/Pictures.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QStandardPaths>

namespace cardora {

namespace {

constexpr int JPEG_QUALITY = 90;

/// The pictures' folder, or the home folder on a desktop that has none.
QString picturesFolder() {
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    return QDir(pictures).exists() ? pictures : QDir::homePath();
}

// Qt's own dialog, whose words the game gives; a desktop's native one would speak the desktop's language.
void chooseInFileDialog(const Callback<QString>& chosen) {
    PickerWords::install();
    auto* dialog = new QFileDialog(QApplication::activeWindow(), PickerWords::title(), picturesFolder(),
                                   PickerWords::picturesFilter());
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setFileMode(QFileDialog::ExistingFile);
    PickerWords::label(*dialog);
    QObject::connect(dialog, &QDialog::finished, dialog, [dialog, chosen](int outcome) {
        chosen(outcome == QDialog::Accepted ? dialog->selectedFiles().value(0) : QString());
    });
    dialog->open();
}

PickedImage load(const QString& fullPath) {
    if (fullPath.isEmpty())
        return {};
    const auto content = Disk::read(fullPath);
    const auto picture = content ? Pictures::decode(*content) : QImage();
    return picture.isNull() ? PickedImage{.isUnreadable = true}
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
