#pragma once

#include "ui/hints/NewerTipItem.h"

#include <vector>

namespace cardora {

/// The registry of hints for newcomers. It records on the device which of them the player has finished; this
/// edition never shows one.
class NewerTipManager {
public:
    static NewerTipManager& instance();

    /// Reads the hints of the language file, and keeps those that are not finished yet.
    void initialize();

    /// Attaches a pending hint to a control, a tap on which finishes it. Other hints are ignored.
    void registerNewerTip(const QString& screenName, const QString& id, NewerTipDirection direction,
                          const Ref<DisplayObject>& button = {}, std::optional<QRectF> bounds = {});

    /// Records a hint as finished, also one that the language file does not list.
    void finishNewerTip(const QString& screenName, const QString& id);

    [[nodiscard]] static QString formatCookieID(const QString& screenName, const QString& id);

    [[nodiscard]] bool isFinished() const { return _pending.empty(); }

    /// The keys of the finished hints, each after a comma.
    [[nodiscard]] const QString& finishedIDs() const { return _finishedIDs; }
    void setFinishedIDs(const QString& record);

private:
    [[nodiscard]] bool isRecorded(const QString& screenName, const QString& id) const;
    [[nodiscard]] Ref<NewerTipItem> findPending(const QString& screenName, const QString& id) const;

    std::vector<Ref<NewerTipItem>> _pending;
    QString _finishedIDs;
};

} // namespace cardora
