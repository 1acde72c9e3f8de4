#include "devserver/base/ChipsText.h"

#include <QLocale>

namespace cardora::devserver {

QString groupedAmount(qint64 amount) {
    return QLocale(QLocale::English).toString(amount);
}

QString chipsText(Chips chips) {
    return groupedAmount(chips) + " chip";
}

} // namespace cardora::devserver
