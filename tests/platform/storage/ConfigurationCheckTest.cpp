/*
 * Writes one configuration file after another into a temporary folder, points CARDORA_CONFIG at it
 * and checks what configurationFault() reports. A whole file must give no fault; each other case
 * must give a message that holds both the file's path and the expected Vietnamese phrase.
 */
#include "platform/storage/ConfigurationCheck.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace cardora {

namespace {

// The text starts right after the bracket because an XML declaration must be the first thing in
// its document.
constexpr auto WHOLE = R"(<?xml version="1.0" encoding="UTF-8"?>
<game_config>
  <version>3.1.1</version>
  <supported_languages>vn_VN_selka</supported_languages>
  <default_language>vn_VN_selka</default_language>
  <login_config><login_providers><login_provider id="LOGIN_TYPE_GUEST">
    <login_cgi><url lang="vn_VN_selka">http://127.0.0.1:8470/</url></login_cgi>
  </login_provider></login_providers></login_config>
</game_config>
)";

} // namespace

TEST(ConfigurationCheck, NamesTheFileAndWhatIsWrongWithIt) {
    const QTemporaryDir folder;
    const QString path = folder.filePath("game-config.xml");
    // Several faulty cases are cut or edited from this copy; keeping 8 characters of the language
    // tag, for example, ends the text inside the tag's name.
    const QByteArray whole = WHOLE;
    const struct {
        const char* what;
        // No value means that the file isn't written at all, which differs from an empty file.
        std::optional<QByteArray> content;
        const char* said;
    } cases[] = {
        {"whole", whole, nullptr},
        {"no file", std::nullopt, "không tồn tại"},
        {"cut off in an element", whole.first(whole.indexOf("<default_language>") + 8), "bị cắt ngang"},
        {"garbage", "\x89PNG\r\n\x1a\n garbage", "không phải XML hợp lệ, lỗi ở dòng 3"},
        {"empty", "", "không phải XML hợp lệ"},
        {"another document", "<html><body/></html>", "thiếu phần <game_config>"},
        {"no language", QByteArray(whole).replace("<default_language>vn_VN_selka", "<default_language>"),
         "thiếu mục <default_language>"},
        {"no server", QByteArray(whole).replace("http://127.0.0.1:8470/", ""), "thiếu mục <url>"},
    };
    qputenv("CARDORA_CONFIG", path.toUtf8());
    for (const auto& [what, content, said] : cases) {
        QFile::remove(path);
        if (content) {
            // The file is closed at the end of this block, so its bytes are written out before the
            // check reads them.
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(*content);
        }
        const auto fault = configurationFault();
        if (!said) {
            EXPECT_FALSE(fault) << what << ": " << fault.value_or("").toStdString();
            continue;
        }
        ASSERT_TRUE(fault) << what;
        EXPECT_TRUE(fault->contains(path)) << what << ": " << fault->toStdString();
        EXPECT_TRUE(fault->contains(QString::fromUtf8(said))) << what << ": " << fault->toStdString();
    }
    qunsetenv("CARDORA_CONFIG");
}

} // namespace cardora
