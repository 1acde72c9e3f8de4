#pragma once

#include "platform/widgets/ItemRenderer.h"

class QDateTime;

namespace cardora {

class Image;
class Label;
class NineSliceImage;
struct FeedbackVO;
struct TextFormat;

/// A message to the staff as a row of a list, with the reply beneath it. It is as high as its texts need.
class NewFeedBackItemRender : public ItemRenderer<Ref<FeedbackVO>> {
protected:
    void initialize() override;
    void draw() override;

private:
    /// What one side has said, and when.
    struct Speech {
        Ref<Image> icon;
        Ref<Label> text;
        Ref<Label> date;
    };

    [[nodiscard]] static Speech addSpeech(Sprite& parent, const QString& icon, const TextFormat& format);

    /// Returns the bottom of the date line, whose right edge stands `dateMargin` in from the row's.
    double showSpeech(const Speech& speech, const QString& text, const QDateTime& date, double top,
                      double dateMargin) const;
    double showReply(const FeedbackVO& entry, double top) const;

    Ref<NineSliceImage> _background;
    Speech _question;
    Ref<Label> _status;
    Ref<Sprite> _replyBlock;
    Ref<Image> _partingLine;
    Speech _reply;
};

} // namespace cardora
