#pragma once

#include "framework/localization/LocalizationResource.h"
#include "platform/storage/Record.h"

namespace cardora {

/// A parsed language file as an object file. It cannot be written when an entry outgrows its 16-bit count.
class LanguageCache : public Record {
public:
    LocalizationResource resource;

    [[nodiscard]] QByteArray className() const override { return "LocalizationResource"; }
    void writeExternal(QDataStream& output) const override;
    void readExternal(QDataStream& input) override;
};

} // namespace cardora
