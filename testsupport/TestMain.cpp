#include <QApplication>
#include <gtest/gtest.h>

// Every test binary runs headless: test discovery starts it outside ctest's environment,
// so the platform is chosen here before the application object exists.
int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("LC_ALL",
            qgetenv("ORMELL_TEST_LOCALE").isEmpty() ? "C.UTF-8" : qgetenv("ORMELL_TEST_LOCALE"));
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
