/*
 * The locale is fixed to English, so the commas do not depend on the machine's own settings.
 */
#include "devserver/base/ChipsText.h"

#include "devserver/base/GoodsNames.h"

#include <QLocale>

namespace cardora::devserver {

QString groupedAmount(qint64 amount) {
    return QLocale(QLocale::English).toString(amount);
}

QString chipsText(Chips chips) {
    return groupedAmount(chips) + ' ' + GoodsName::CHIPS;
}

} // namespace cardora::devserver
