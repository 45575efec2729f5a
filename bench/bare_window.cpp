// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick for start-up: a bare Qt 6 window of the same kind as
// Numerola's, a main window with a toolbar, a label and a line edit, and
// nothing else. scripts/bench starts it in turn with the program.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QToolBar>
#include <QVBoxLayout>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare Qt window"));
    window.addToolBar(QStringLiteral("Tools"))->addAction(QStringLiteral("Menu"));
    auto* centre = new QWidget;
    auto* layout = new QVBoxLayout(centre);
    layout->addWidget(new QLabel(QStringLiteral("12 + 7 =")));
    layout->addWidget(new QLineEdit);
    window.setCentralWidget(centre);
    window.resize(340, 374);
    window.show();
    return QApplication::exec();
}
