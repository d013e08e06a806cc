#include <QApplication>
#include <gtest/gtest.h>

// The platform is the environment's: with QT_QPA_PLATFORM or a display set, the tests can be
// watched (under Xvfb, say). Without either they run headless, as test discovery and ctest,
// which start the binary without a display, need.
int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("LC_ALL",
            qgetenv("ORMELL_TEST_LOCALE").isEmpty() ? "C.UTF-8" : qgetenv("ORMELL_TEST_LOCALE"));
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
