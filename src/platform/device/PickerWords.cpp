#include "platform/device/PickerWords.h"

#include <QCoreApplication>
#include <QFileDialog>

#include <cstring>

namespace cardora {

namespace {

struct Word {
    const char* context;
    const char* english;
    const char* vietnamese;
};

// The texts of the dialog, of its file list and of the buttons that the platform names.
constexpr Word WORDS[] = {
    {"QFileDialog", "Look in:", "Thư mục:"},
    {"QFileDialog", "File &name:", "Tên &tệp:"},
    {"QFileDialog", "Files of type:", "Loại tệp:"},
    {"QFileDialog", "&Open", "&Mở"},
    {"QFileDialog", "Open", "Mở"},
    {"QFileDialog", "&Choose", "&Chọn"},
    {"QFileDialog", "Cancel", "Hủy"},
    {"QFileDialog", "Back", "Quay lại"},
    {"QFileDialog", "Forward", "Tiến tới"},
    {"QFileDialog", "Parent Directory", "Thư mục cha"},
    {"QFileDialog", "Create New Folder", "Tạo thư mục mới"},
    {"QFileDialog", "List View", "Xem dạng danh sách"},
    {"QFileDialog", "Detail View", "Xem chi tiết"},
    {"QFileDialog", "New Folder", "Thư mục mới"},
    {"QFileDialog", "&New Folder", "Thư mục &mới"},
    {"QFileDialog", "&Rename", "Đổi &tên"},
    {"QFileDialog", "&Delete", "&Xóa"},
    {"QFileDialog", "Show &hidden files", "Hiện tệp &ẩn"},
    {"QFileDialog", "Recent Places", "Nơi mở gần đây"},
    {"QFileDialog", "My Computer", "Máy tính"},
    {"QFileDialog", "Computer", "Máy tính"},
    {"QFileDialog", "Directory:", "Thư mục:"},
    {"QFileDialog", "All Files (*)", "Mọi tệp (*)"},
    {"QFileDialog", "Directories", "Thư mục"},
    {"QFileDialog", "File", "Tệp"},
    {"QFileDialog", "Folder", "Thư mục"},
    {"QFileDialog", "Alias", "Lối tắt"},
    {"QFileDialog", "Shortcut", "Lối tắt"},
    {"QFileDialog", "Unknown", "Không rõ"},
    {"QFileDialog", "Delete", "Xóa"},
    {"QFileDialog", "Are you sure you want to delete '%1'?", "Bạn có chắc muốn xóa '%1'?"},
    {"QFileDialog", "%1\nFile not found.\nPlease verify the correct file name was given.",
     "%1\nKhông tìm thấy tệp.\nHãy xem lại tên tệp."},
    {"QFileSystemModel", "Name", "Tên"},
    {"QFileSystemModel", "Size", "Cỡ"},
    {"QFileSystemModel", "Type", "Loại"},
    {"QFileSystemModel", "Kind", "Loại"},
    {"QFileSystemModel", "Date Modified", "Ngày sửa"},
    {"QFileSystemModel", "My Computer", "Máy tính"},
    {"QFileSystemModel", "Computer", "Máy tính"},
    {"QFileSystemModel", "%1 TB", "%1 TB"},
    {"QFileSystemModel", "%1 GB", "%1 GB"},
    {"QFileSystemModel", "%1 MB", "%1 MB"},
    {"QFileSystemModel", "%1 KB", "%1 KB"},
    {"QFileSystemModel", "%1 bytes", "%1 byte"},
    {"QPlatformTheme", "&Open", "&Mở"},
    {"QPlatformTheme", "Open", "Mở"},
    {"QPlatformTheme", "Cancel", "Hủy"},
    {"QPlatformTheme", "&Yes", "&Có"},
    {"QPlatformTheme", "&No", "&Không"},
    {"QPlatformTheme", "OK", "Đồng ý"},
    {"QWidgetTextControl", "&Copy", "&Sao chép"},
    {"QWidgetTextControl", "&Paste", "&Dán"},
    {"QWidgetTextControl", "Select All", "Chọn tất cả"},
    {"QLineEdit", "&Undo", "&Hoàn tác"},
    {"QLineEdit", "&Redo", "&Làm lại"},
    {"QLineEdit", "Cu&t", "&Cắt"},
    {"QLineEdit", "&Copy", "&Sao chép"},
    {"QLineEdit", "&Paste", "&Dán"},
    {"QLineEdit", "Delete", "Xóa"},
    {"QLineEdit", "Select All", "Chọn tất cả"},
};

} // namespace

QString PickerWords::translate(const char* context, const char* sourceText, const char*, int) const {
    if (!context || !sourceText)
        return {};
    for (const Word& word : WORDS) {
        if (std::strcmp(word.context, context) == 0 && std::strcmp(word.english, sourceText) == 0)
            return QString::fromUtf8(word.vietnamese);
    }
    return {};
}

void PickerWords::install() {
    static PickerWords words;
    static const bool isInstalled = QCoreApplication::installTranslator(&words);
    Q_UNUSED(isInstalled);
}

QString PickerWords::title() {
    return QStringLiteral("Chọn ảnh");
}

QString PickerWords::picturesFilter() {
    return QStringLiteral("Ảnh (*.png *.jpg *.jpeg *.gif *.bmp)");
}

void PickerWords::label(QFileDialog& dialog) {
    dialog.setLabelText(QFileDialog::LookIn, QStringLiteral("Thư mục:"));
    dialog.setLabelText(QFileDialog::FileName, QStringLiteral("Tên tệp:"));
    dialog.setLabelText(QFileDialog::FileType, QStringLiteral("Loại tệp:"));
    dialog.setLabelText(QFileDialog::Accept, QStringLiteral("Chọn"));
    dialog.setLabelText(QFileDialog::Reject, QStringLiteral("Hủy"));
}

} // namespace cardora
