#include "platform/core/Faults.h"
#include "tests/support/Sandbox.h"

#include <QFileInfo>
#include <gtest/gtest.h>

#include <iostream>

#include <unistd.h>

namespace {

constexpr int TIMEOUT_SECONDS = 900;

QString labelsOf(const testing::TestInfo& test) {
    return QFileInfo(test.file()).path().section("tests/", -1).replace('/', ';');
}

// The browser's library frees an object by the wrong size and never frees its globals. Qt's network
// hands every request to a thread of its own, and when the program ends while that thread still holds one,
// what it held is left behind, more often the busier the machine; our own network code's lifetimes are
// checked over the stand-in's transport instead.
std::string environmentOf(const testing::TestSuite& suite) {
    const std::string_view name = suite.name();
    if (name.starts_with("RealWeb"))
        return " ENVIRONMENT ASAN_OPTIONS=new_delete_type_mismatch=0:detect_leaks=0";
    return name == "RealNetwork" ? " ENVIRONMENT ASAN_OPTIONS=detect_leaks=0" : "";
}

// The game has process-wide state, so ctest gives every test a process of its own.
void listForCtest(const std::string& program) {
    const auto& all = *testing::UnitTest::GetInstance();
    for (int suiteIndex = 0; suiteIndex < all.total_test_suite_count(); ++suiteIndex) {
        const auto& suite = *all.GetTestSuite(suiteIndex);
        for (int testIndex = 0; testIndex < suite.total_test_count(); ++testIndex) {
            const auto& test = *suite.GetTestInfo(testIndex);
            const auto name = std::string(suite.name()) + "." + test.name();
            std::cout << "add_test(" << name << " \"" << program << "\" --gtest_filter=" << name << ")\n"
                      << "set_tests_properties(" << name << " PROPERTIES TIMEOUT " << TIMEOUT_SECONDS
                      << environmentOf(suite) << " LABELS \"" << labelsOf(test).toStdString() << "\")\n";
        }
    }
}

} // namespace

#if defined(__SANITIZE_ADDRESS__)
// The leak checker's own record of the libraries' thread-local storage goes astray on this system and
// crashes it as the program ends. Without it the checker still scans each thread's own storage.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

// The font library keeps the patterns of the fallback fonts that Qt asked it for in caches of its own, which
// it frees only when told to, and Qt never tells it.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}
#endif

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (argc > 1 && std::string_view(argv[1]) == "--list-for-ctest") {
        listForCtest(argv[0]);
        return 0;
    }

    // The browser keeps its sandbox, which does not start under root unless it is told to stay off, as the
    // README tells a player who plays as root.
    if (::geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    const cardora::Sandbox sandbox(argc, argv);
    cardora::Faults::setHandler([](const QString& fault) { ADD_FAILURE() << fault.toStdString(); });
    return RUN_ALL_TESTS();
}
