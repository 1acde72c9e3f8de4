#include "domain/CookieKeys.h"
#include "framework/service/ICookieService.h"
#include "platform/core/Xml.h"
#include "platform/storage/Disk.h"
#include "platform/storage/Files.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <unistd.h>

namespace cardora {
namespace {

// Only a broken run waits this long; nothing here depends on how fast the machine is.
constexpr int PATIENCE_MS = 120'000;
constexpr int POLL_MS = 50;

constexpr auto LANGUAGE_FILE = "app/lang/vn_VN_selka.xml";
constexpr auto LANGUAGE_CACHE = "lang/vn_VN_selka.xmlcache";
constexpr auto GUEST_TEXT = "Tài khoản khách";
constexpr auto EDITED_GUEST_TEXT = "Vào chơi thử";

QString buildFolder() {
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + "/..");
}

// Every preset builds into build/<preset> of the source folder.
QString sourceFolder() {
    return QDir::cleanPath(buildFolder() + "/../..");
}

/// The programs of this build, and a copy of its application directory whose language file may be edited.
/// Every other file is a hard link, since the game refuses links that lead out of its directory.
class BuildCopy {
public:
    BuildCopy() {
        for (const QString folder : {"bin", "app"}) {
            const int copied = QProcess::execute("cp", {"-al", buildFolder() + '/' + folder, _folder.path()});
            EXPECT_EQ(copied, 0) << "could not copy " << folder.toStdString();
        }
        const auto language = Disk::read(path(LANGUAGE_FILE)).value_or(QByteArray());
        QFile::remove(path(LANGUAGE_FILE));
        Disk::write(path(LANGUAGE_FILE), language);
    }

    [[nodiscard]] QString path(const QString& name = {}) const { return _folder.filePath(name); }

    void replaceText(const QString& from, const QString& to) const {
        const auto language = *Disk::read(path(LANGUAGE_FILE));
        ASSERT_TRUE(language.contains(from.toUtf8()));
        Disk::write(path(LANGUAGE_FILE), QByteArray(language).replace(from.toUtf8(), to.toUtf8()));
    }

private:
    QTemporaryDir _folder;
};

/// `scripts/play` on a build, with its servers on free ports, in a process group of its own.
class Play {
public:
    explicit Play(const BuildCopy& build) {
        _process.setProgram(sourceFolder() + "/scripts/play");
        _process.setArguments({build.path(), "--port", "0"});
        _process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        _process.setChildProcessModifier([] { ::setsid(); });
        _process.start();
    }

    ~Play() {
        if (_process.state() == QProcess::NotRunning)
            return;
        ::kill(-pid_t(_process.processId()), SIGTERM);
        _process.waitForFinished();
    }

    /// Waits until the condition holds, and fails if the game ends or patience runs out first.
    template <class Condition>
    [[nodiscard]] bool waitUntil(Condition condition) {
        const QDeadlineTimer patience(PATIENCE_MS);
        while (!condition()) {
            if (patience.hasExpired() || _process.waitForFinished(POLL_MS))
                return condition();
        }
        return true;
    }

private:
    QProcess _process;
};

QByteArray languageCache() {
    return Disk::read(Files::applicationStorageDirectory() + '/' + LANGUAGE_CACHE).value_or(QByteArray());
}

TEST(RunScript, ShowsAnEditedTextAlthoughTheVersionIsUnchanged) {
    const BuildCopy build;
    const Xml config = Xml::parse(*Disk::read(build.path("app/game-config.xml")));
    cookieService().writeString(CookieKeys::INSTALLED_VERSION, config.child("version").text());

    const auto holds = [](const QString& text) {
        return [=] { return languageCache().contains(text.toUtf8()); };
    };
    {
        Play game(build);
        ASSERT_TRUE(game.waitUntil(holds(GUEST_TEXT)));
    }
    build.replaceText(GUEST_TEXT, EDITED_GUEST_TEXT);
    {
        Play game(build);
        ASSERT_TRUE(game.waitUntil(holds(EDITED_GUEST_TEXT))) << "the game kept its cache of the old texts";
    }
    EXPECT_FALSE(languageCache().contains(QByteArray(GUEST_TEXT)));
    EXPECT_EQ(cookieService().readString(CookieKeys::INSTALLED_VERSION), config.child("version").text());
}

} // namespace
} // namespace cardora
