#pragma once

#include "framework/localization/TextResource.h"

#include <QStringList>

namespace cardora {

/// One group of tabs in the left column of a page pop-up.
struct PageTabGroupData {
    /// The tabs are the entries of an array of the language file, as they are written there.
    PageTabGroupData(const QString& heading, const std::vector<TextResource>& array) : title(heading) {
        for (const TextResource& entry : array)
            itemTitle += entry.text;
    }

    /// A group without a title has no heading.
    QString title;
    QStringList itemTitle;
};

} // namespace cardora
