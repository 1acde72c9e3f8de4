#pragma once

#include "platform/core/Callback.h"
#include "platform/widgets/ToggleGroup.h"
#include "ui/popups/NewDefaultPopUp.h"

#include <QStringList>

#include <optional>

namespace cardora {

class ScrollContainer;

/// Asks which mobile network to charge before a large payment by SMS: one round box per network, exactly one
/// chosen, and a confirm button that calls back.
class ProviderPopUp : public NewDefaultPopUp {
public:
    /// Sizes in screen pixels; 0 takes 540 design pixels wide and half the screen high.
    explicit ProviderPopUp(Callback<> confirmed = {}, double width = 0, double height = 0);

    /// Opens the pop-up; a list that is not empty replaces the boxes, the first chosen.
    void show(const QStringList& names = {});

    /// In the last list shown; -1 while there is none.
    [[nodiscard]] int groupIndex() const;

protected:
    void initialize() override;

private:
    void rebuild(const QStringList& names);
    void confirm();

    Callback<> _confirmed;
    /// Made again with each list of names.
    std::optional<ToggleGroup> _group;
    Ref<ScrollContainer> _row;
    QStringList _pending;
};

} // namespace cardora
