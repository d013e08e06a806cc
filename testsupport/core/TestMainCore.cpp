#include <QByteArray>
#include <clocale>
#include <gtest/gtest.h>

// The tests of the rules run without widgets and without an application object: the rules are
// plain functions of plain values. The locale is chosen as for the other test programs.
int main(int argc, char **argv)
{
    qputenv("LC_ALL",
            qgetenv("ORMELL_TEST_LOCALE").isEmpty() ? "C.UTF-8" : qgetenv("ORMELL_TEST_LOCALE"));
    std::setlocale(LC_ALL, "");
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
