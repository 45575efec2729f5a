// SPDX-License-Identifier: GPL-3.0-or-later
// The real open-file dialog as the sound windows open it: "*.WAV" lists wave
// files whatever the letter case of their names, and the choice comes back
// as a full path.
#include "platform/qt_prompts.h"
#include "tests/support/test_program.h"

#include <QAbstractItemView>
#include <QFileDialog>
#include <QLineEdit>

namespace {

// Runs the real modal file dialog and operates it from inside its own event loop. Each test queues
// a zero-delay timer and then calls openFile, which blocks until the timer's code has closed the
// dialog. Results gathered in the timer are compared after openFile returns.
class SoundFileDialogTest : public ProgramTest {};

TEST_F(SoundFileDialogTest, TheWaveFilterListsUpperAndLowerCaseNamesAndGivesAFullPath) {
    // Three names differ only in the case of their extension; WAVE.MP3 must stay out because the
    // filter looks at the extension.
    for (const char* name : {"low.wav", "UP.WAV", "Mixed.Wav", "notes.txt", "WAVE.MP3"})
        program.writeFile(QLatin1String(name), "RIFF");

    QtPrompts prompts;
    QStringList listed;
    QString title;
    // This has to be queued before openFile, since nothing after that call runs while the dialog
    // is up.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog) {
            ADD_FAILURE() << "no dialog came up";
            return;
        }
        title = dialog->windowTitle();
        auto* view = dialog->findChild<QAbstractItemView*>(QStringLiteral("listView"));
        ASSERT_NE(view, nullptr);
        // The dialog reads the directory in the background, so rows arrive late.
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return view->model()->rowCount(view->rootIndex()) >= 3; }, 5000));
        for (int row = 0; row < view->model()->rowCount(view->rootIndex()); ++row)
            listed << view->model()->index(row, 0, view->rootIndex()).data().toString();
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->text(), QStringLiteral("*.WAV"));
        // A bare name is typed, so the directory in the result has to come from the dialog.
        name->setText(QStringLiteral("Mixed.Wav"));
        QTest::keyClick(name, Qt::Key_Return);
    });
    const std::optional<QString> chosen =
        prompts.openFile(QStringLiteral("Select a sound for Error"), QStringLiteral("*.WAV"),
                         QStringLiteral("*.WAV"));

    EXPECT_EQ(title, QStringLiteral("Select a sound for Error"));
    // Sorting goes by character code, which puts capitals before "low.wav".
    listed.sort();
    EXPECT_EQ(listed, QStringList({"Mixed.Wav", "UP.WAV", "low.wav"}));
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(*chosen, program.path(QStringLiteral("Mixed.Wav")));
}

TEST_F(SoundFileDialogTest, CancellingTheDialogIsToldAsACancel) {
    QtPrompts prompts;
    QTimer::singleShot(0, [] {
        if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget()))
            dialog->reject();
    });
    EXPECT_FALSE(prompts
                     .openFile(QStringLiteral("Select a sound for Message"),
                               QStringLiteral("*.WAV"), QStringLiteral("*.WAV"))
                     .has_value());
}

}  // namespace
