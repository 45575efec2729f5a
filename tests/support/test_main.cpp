// SPDX-License-Identifier: GPL-3.0-or-later
// The one main of every test program: a QApplication on the offscreen
// platform, then GoogleTest. "--font-dpi=N" runs the tests on a screen of
// N dots per inch: fonts and twips both in pixels of that screen.
#include <gtest/gtest.h>
#include <QApplication>
#include <cstring>

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "--font-dpi=", 11) == 0) {
            qputenv("QT_FONT_DPI", argv[i] + 11);
            // The screen's own dots, not 96 scaled up: every size rounds anew.
            qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
        }
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
