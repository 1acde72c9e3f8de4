#pragma once

#include "framework/service/ILocalFileStorageService.h"

namespace cardora {

/// The local file service on the platform's files. A write takes effect at once and only its report waits,
/// so a read never overtakes it.
class LocalFileStorageService : public ILocalFileStorageService, public Owner {
public:
    bool isLocalFileExists(const QString& path) override;
    void readXmlFromLocalFile(const QString& path, const Callback<Xml>& callback) override;
    Xml syncReadXmlFromLocalFile(const QString& path) override;
    void writeObjectToLocalFile(const Ref<Record>& object, const QString& path,
                                const Callback<bool, Ref<Record>>& callback = {}) override;
    void writeXmlToLocalFile(const Xml& xml, const QString& path) override;

protected:
    void readLocalFile(const QString& path, const Callback<QByteArray>& callback) override;
    QByteArray syncReadLocalFile(const QString& path) override;
};

} // namespace cardora
