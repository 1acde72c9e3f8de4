#pragma once

#include "platform/widgets/Control.h"

#include <QStringList>

namespace cardora {

class Button;
class NineSliceImage;

/// The column of tags beside the gift grid: a title, a button for each tag and a marker that slides to the
/// chosen one, which is announced once it has arrived.
class GiftTagSelector : public Control {
public:
    struct Entry {
        QString label;
        QString value;
    };

    /// The size is in screen pixels.
    GiftTagSelector(std::vector<Entry> entries, QSizeF size);

    /// The first tag's value until another is chosen; empty without tags.
    [[nodiscard]] QString getSelectedValue();
    /// A value that no tag has is ignored, and so is the selected one.
    void setSelectedValue(const QString& value, bool animation = false);

    Signal<QString> changed;

protected:
    void initialize() override;
    void draw() override;

private:
    [[nodiscard]] int indexOf(const QString& value) const;
    [[nodiscard]] double rowTop(int index) const;
    void select(const QString& value);

    std::vector<Entry> _entries;
    QSizeF _size;
    QString _selectedValue;
    double _rowHeight = 0;
    Ref<Sprite> _title;
    Ref<NineSliceImage> _marker;
};

} // namespace cardora
