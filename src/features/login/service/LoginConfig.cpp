#include "features/login/service/LoginConfig.h"

#include "framework/RuntimeInfo.h"
#include "framework/localization/Localization.h"

namespace cardora {

namespace {

QString textInCurrentLocale(const Xml& element) {
    return element.attribute("lang") == Localization::currentLocaleId() ? element.text() : QString();
}

} // namespace

LoginConfig::LoginConfig(const RuntimeInfo& runtimeInfo, const QString& loginType) {
    for (const Xml& config : runtimeInfo.getConfigXML("login_config")) {
        for (const Xml& provider : config.child("login_providers").children("login_provider")) {
            if (provider.attribute("id") == loginType)
                _provider = provider;
        }
    }
}

QString LoginConfig::loginKey() const {
    QString key;
    for (const Xml& piece : _provider.child("enc_key").children("key"))
        key += textInCurrentLocale(piece);
    return key;
}

int LoginConfig::urlLength() const {
    return int(urlList().size());
}

QString LoginConfig::baseUrl(int position) const {
    const auto urls = urlList();
    return position < std::ssize(urls) ? textInCurrentLocale(urls[position]) : QString();
}

QString LoginConfig::pay() const {
    return _provider.child("pay").text();
}

bool LoginConfig::headImageEditable() const {
    return isSwitchedOn(_provider.attribute("headImageEditable"));
}

std::vector<Xml> LoginConfig::urlList() const {
    return _provider.child("login_cgi").children("url");
}

bool isSwitchedOn(const QString& setting) {
    return setting.trimmed().toLower() == u"true";
}

} // namespace cardora
