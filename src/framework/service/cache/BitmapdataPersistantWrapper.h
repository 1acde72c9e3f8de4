#pragma once

#include "platform/storage/Record.h"

#include <QImage>

namespace cardora {

/// A picture as the record of an object file: its size, then its pixels as alpha, red, green and blue.
class BitmapdataPersistantWrapper : public Record {
public:
    explicit BitmapdataPersistantWrapper(QImage picture = {}) : bitmapdata(std::move(picture)) {}

    /// Null for a record without a picture.
    QImage bitmapdata;

    QByteArray className() const override { return "BitmapdataPersistantWrapper"; }
    void writeExternal(QDataStream& output) const override;
    void readExternal(QDataStream& input) override;
};

} // namespace cardora
