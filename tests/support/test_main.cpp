// One application object for every test of an executable: a widget application on the offscreen
// platform unless told otherwise, a GUI one for code that draws (fonts) without widgets, or a plain
// one for tests of code without widgets.
#include <gtest/gtest.h>

#ifdef NORVA_TEST_WIDGETS
#include <QApplication>
using TestApplication = QApplication;
#elif defined(NORVA_TEST_GUI)
#include <QGuiApplication>
using TestApplication = QGuiApplication;
#else
#include <QCoreApplication>
using TestApplication = QCoreApplication;
#endif

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TestApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
