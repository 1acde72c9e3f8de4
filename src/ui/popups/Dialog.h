#pragma once

#include "domain/notices/DialogRequest.h"
#include "platform/widgets/PopUp.h"

namespace cardora {

class Label;
class NineSliceImage;
class SlicedSkin;
class VXButton;
struct TextFormat;

/// The modal message box, opened through "OPEN_DIALOG". It grows with its message, and reports the player's
/// choice once.
class Dialog : public PopUp {
public:
    explicit Dialog(DialogRequest request);

    void open();

    /// Acts as a press of the close button; before the dialog is built it does nothing.
    void close();

    void dismiss() override { close(); }

protected:
    /// In design pixels.
    static constexpr double PADDING = 36;
    static constexpr double HEADER_HEIGHT = 56;
    static constexpr double EDGE_DISTANCE = 16;

    /// What sets one kind of dialog apart from another.
    struct Looks {
        const TextFormat& message;
        const TextFormat& confirm;
        const TextFormat& cancel;
        /// In design pixels: where the message starts, and the room below the buttons.
        double messageLeft;
        double bottomMargin;
    };

    void initialize() override;
    void draw() override;

    [[nodiscard]] virtual Looks looks() const;
    virtual void addBackground();
    virtual void layOutBackground(const QRectF& frame);

    /// The height that the space between the title band and the buttons needs.
    [[nodiscard]] virtual double contentHeight() const;
    [[nodiscard]] virtual DialogCallback closeAnswer() const { return DialogCallback::CLOSE; }

    [[nodiscard]] bool isShowCancel() const { return !_request.cancel.isEmpty(); }

    Ref<NineSliceImage> backgroundBack;

private:
    void addLabels();
    void addButtons();
    Ref<VXButton> addTextButton(const QString& text, const TextFormat& format, const SlicedSkin& skin,
                                DialogCallback answer);
    void layOutButtons(const QRectF& frame);
    void closeButtonHandler(DialogCallback answer);

    DialogRequest _request;
    Ref<Label> _titleLabel;
    Ref<Label> _messageLabel;
    Ref<VXButton> _closeButton;
    Ref<VXButton> _confirmButton;
    Ref<VXButton> _cancelButton;
};

} // namespace cardora
