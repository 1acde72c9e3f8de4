#include "platform/device/ImagePicker.h"

#include "platform/core/Clock.h"
#include "platform/core/FrameLoop.h"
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
/// Far longer than a phone takes to read the largest photo.
constexpr Duration LONGEST_READING = 10s;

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
        _loadings.push_back(
            {beside::start([fullPath] { return load(fullPath); }), result, Clock::now() + LONGEST_READING});
        FrameLoop::instance().enterFrame.add({this, &ImagePicker::answerWhenLoaded});
    };
    _chooser({this, onChosen});
}

void ImagePicker::answerWhenLoaded() {
    const auto isDone = [](const Loading& loading) {
        return loading.picked.isReady() || Clock::now() >= loading.deadline;
    };
    while (!_loadings.empty() && isDone(_loadings.front())) {
        Loading done = std::move(_loadings.front());
        _loadings.pop_front();
        answerLater({this, [result = done.result, picked = done.picked.take()] { result(picked); }});
    }
    if (_loadings.empty())
        FrameLoop::instance().enterFrame.remove({this, &ImagePicker::answerWhenLoaded});
}

} // namespace cardora
