#pragma once

#include "platform/widgets/Control.h"

namespace cardora {

class Juhua;
class Label;

/// The view of a field, which fills the screen behind the hall's controls. It can show a spinner while its
/// tables are being fetched, or a tip that there are none.
class FieldContainer : public Control {
public:
    [[nodiscard]] bool isLoading() const { return _loading != nullptr; }
    void addLoading();
    void removeLoading();

    void addTip();
    void removeTip();

protected:
    explicit FieldContainer(const QString& backgroundPicture);

    /// Where the tables stand; the spinner and the tip are centred on it.
    [[nodiscard]] virtual QRectF contentArea() const = 0;

private:
    Ref<Juhua> _loading;
    Ref<Label> _tip;
};

} // namespace cardora
