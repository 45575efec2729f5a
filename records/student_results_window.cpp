// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/student_results_window.h"

#include "core/app_context.h"
#include "platform/data_file.h"
#include "platform/panel3d.h"
#include "platform/twips.h"
#include "platform/way_back.h"
#include "platform/window_style.h"
#include "records/results_file.h"
#include "records/student_file.h"
#include "records/student_progress_view.h"
#include "sound/sound_lists.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <limits>

// Shows one student's stored results and lets the user clear them or go on to the progress window.
// The constructor builds the controls; ShowStudentResults then chooses a file, reads it, fills the
// list and shows the window, and a failed step leads back to the testing menu instead. The chosen
// path is kept in the shared TestFilePath, which Clear list and Progress read when clicked, so
// both act on the file that state names at that moment.
Form2::Form2(AppContext& ctx) : ctx_(ctx) {
    setObjectName(QStringLiteral("Form2"));
    style::setupWindow(*this, style::Border::Sizable);
    const QFont font = style::font(style::kMsSansSerif, 8.25, true);
    setFont(font);
    twips::resizeWindow(*this, kWidth, kHeight);

    Panel3d2 = makePanel(this, "Panel3d2", tr("Test record for %1").arg(QString()),
                         Panel3D::Role::Label, {825, 255, 3510, 750}, font);
    SSPanel2 = makePanel(this, "SSPanel2", tr("   Date           Correct      Test name"),
                         Panel3D::Role::Label, {375, 1050, 3450, 315}, font);

    Panel3d1 =
        makePanel(this, "Panel3d1", QString(), Panel3D::Role::Label, {360, 1410, 4515, 3015}, font);
    List1 = new QListWidget(Panel3d1);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setFont(font);
    // Every row is one line of the same font: the list need not measure each.
    List1->setUniformItemSizes(true);
    // rect() starts at 0, 0 in the frame's own coordinates, which is what a child's geometry
    // needs.
    List1->setGeometry(Panel3d1->rect());
    QPalette listPalette = List1->palette();
    listPalette.setColor(QPalette::Base, style::kGrey);
    List1->setPalette(listPalette);

    Panel3d3 =
        makePanel(this, "Panel3d3", QString(), Panel3D::Role::Label, {1065, 4665, 3150, 330}, font);
    Command3d1 = makePanel(this, "Command3d1", tr("Clear list"), Panel3D::Role::Button,
                           {450, 5160, 1215, 405}, font);
    Command3d2 = makePanel(this, "Command3d2", tr("Continue"), Panel3D::Role::Button,
                           {3720, 5175, 1215, 405}, font);

    ProgressButton = makePanel(this, "ProgressButton", tr("Progress"), Panel3D::Role::Button,
                               {1935, 5160, 1515, 405}, font);
    ProgressButton->setAccessibleDescription(
        tr("Shows this student's progress: a chart, a grid of facts and reports"));
    // The path is read at the click and not captured here, because this window's file is chosen
    // only later.
    connect(ProgressButton, &Panel3D::clicked, this,
            [this] { ShowStudentProgress(ctx_, ctx_.state.TestFilePath); });

    connect(Command3d1, &Panel3D::clicked, this, [this] { clearList(); });
    connect(Command3d2, &Panel3D::clicked, this, [this] { continueToMenu(); });
    wayback::install(*this, [this] { continueToMenu(); });
}

// The list on screen is emptied before the file is deleted, so after a failed delete the rows are
// gone while the results are still on disk; the last message tells the user so.
void Form2::clearList() {
    PlaySoundFile(ctx_, ctx_.state.InfoSound);
    const int answer = ctx_.prompts.messageBox(
        tr("Click the OK button to clear the results list for this student."),
        msgbox::kOkCancelExclamation, tr("New Test Results"));
    if (answer != msgbox::kOk)
        return;
    List1->clear();
    const QString path = ctx_.state.TestFilePath;
    QFile file(path);
    // A file that is already gone (a second Clear list) needs no word.
    if (!file.exists() || file.remove())
        return;
    ctx_.prompts.messageBox(
        tr("The results file %1 could not be deleted (%2). The results are still "
           "stored in it.")
            .arg(QDir::toNativeSeparators(path), file.errorString()),
        msgbox::kOkExclamation, tr("New Test Results"));
}

// The unload is the last step, and ShowStudentResults returns straight after calling this, so
// neither uses a member once the window is unloaded.
void Form2::continueToMenu() {
    ctx_.windows.show(WindowId::TESTMENU);
    ctx_.windows.unload(WindowId::Form2);
}

// The menu is hidden first, so the early exits have to go through continueToMenu to bring it back.
void Form2::ShowStudentResults() {
    ctx_.windows.hide(WindowId::TESTMENU);
    PlaySoundFile(ctx_, ctx_.state.QuestionSound);
    const std::optional<QString> path = chooseResultsFile();
    if (!path) {
        continueToMenu();
        return;
    }
    // Set before the file is read, so the path stays in the state even when the file proves
    // unreadable or empty.
    ctx_.state.TestFilePath = *path;
    Panel3d2->setCaption(tr("Test record for %1").arg(results::studentName(*path)));
    const std::optional<std::vector<ResultRecord>> records = readRecords(*path);
    if (!records) {
        continueToMenu();
        return;
    }
    listRecords(*records);
    twips::placeWindow(*this, kWidth, kHeight, 2, 9, twips::Top::FromScreenOnly);
    show();
}

std::optional<QString> Form2::chooseResultsFile() {
    const std::optional<QString> chosen = ctx_.prompts.openFile(
        tr("Open test results file"), QStringLiteral("*.rlt"), QStringLiteral("*.rlt"));
    // A path that ends in a folder separator has no file name and counts as a cancelled dialog.
    if (!chosen || QFileInfo(*chosen).fileName().isEmpty())
        return std::nullopt;
    // One child, one file.
    if (datafile::kindOf(*chosen) == datafile::Kind::Missing) {
        const QFileInfo typed(*chosen);
        const QString matched =
            studentfile::resultsFileFor(results::studentName(*chosen), typed.absoluteDir());
        // resultsFileFor can also answer with the name of a file yet to be made, so the match
        // replaces the typed path only when it exists. Otherwise the missing path is handed on as
        // it was typed.
        if (typed.fileName().endsWith(QLatin1String(".RLT"), Qt::CaseInsensitive) &&
            datafile::kindOf(typed.absoluteDir().filePath(matched)) != datafile::Kind::Missing)
            return typed.absoluteDir().filePath(matched);
    }
    return chosen;
}

std::optional<std::vector<ResultRecord>> Form2::readRecords(const QString& path) {
    // A file that cannot be read shows no list (no list is better than one
    // whose average is wrong) and is named with what is wrong.
    QString problem;
    // A failed read turns into an empty list here, and only the problem text tells it from a file
    // without records. That is why the problem is tested before emptiness.
    std::vector<ResultRecord> records =
        results::readResultsFile(path, &problem).value_or(std::vector<ResultRecord>{});
    // The count is capped at the largest Integer, so 40000 records count as 32767 in 16 bits
    // instead of wrapping to a negative number.
    ctx_.state.RecordCount =
        static_cast<Integer>(std::min<size_t>(records.size(), std::numeric_limits<Integer>::max()));
    if (!problem.isEmpty()) {
        ctx_.prompts.messageBox(
            tr("The results file %1, so its results cannot be shown.").arg(problem),
            msgbox::kOkExclamation, tr("Studen Results"));
        return std::nullopt;
    }
    if (records.empty()) {
        ctx_.prompts.messageBox(tr("There are no results for this student."), msgbox::kOkOnly,
                                tr("Studen Results"));
        return std::nullopt;
    }
    return records;
}

// Needs at least one record, because back() on an empty vector is undefined; readRecords sees to
// that by giving nothing for an empty file. Rows are added to what the list holds, so it must be
// empty beforehand.
void Form2::listRecords(const std::vector<ResultRecord>& records) {
    QStringList rows;
    rows.reserve(static_cast<qsizetype>(records.size()));
    for (const ResultRecord& record : records)
        rows.append(results::rowText(record));
    List1->addItems(rows);
    ctx_.state.ResultRecord = records.back();
    Panel3d3->setCaption(results::averageText(records));
}
