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
#include <algorithm>
#include <limits>

namespace {

// Runs the record viewer from choosing a results file to deleting it. ShowStudentResults picks the
// file, reads it and fills the list; the Clear list and Progress buttons then act on the same file
// through ctx_.state.TestFilePath. shownBytes_ keeps the file's contents as last listed, and
// clearShownFile compares it with a fresh read before it deletes anything. Both the Continue
// button and a file with nothing to show end in continueToMenu.
Integer recordCountOf(const std::vector<ResultRecord>& records) {
    // A count above Integer's maximum is held at that maximum, so the narrowing cast cannot turn
    // it into a wrong or negative number.
    return static_cast<Integer>(
        std::min<size_t>(records.size(), std::numeric_limits<Integer>::max()));
}

}  // namespace

Form2::Form2(AppContext& ctx) : ctx_(ctx) {
    setObjectName(QStringLiteral("Form2"));
    style::setupWindow(*this, style::Border::Sizable);
    const QFont font = style::font(style::kMsSansSerif, 8.25, true);
    setFont(font);
    twips::resizeWindow(*this, kWidth, kHeight);

    // The empty argument removes the "%1" from the heading until ShowStudentResults puts the
    // student's name there.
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
    // The path is read at the click, not when the window is built, because ShowStudentResults sets
    // it later.
    connect(ProgressButton, &Panel3D::clicked, this,
            [this] { ShowStudentProgress(ctx_, ctx_.state.TestFilePath); });

    connect(Command3d1, &Panel3D::clicked, this, [this] { clearList(); });
    connect(Command3d2, &Panel3D::clicked, this, [this] { continueToMenu(); });
    wayback::install(*this, [this] { continueToMenu(); });
}

void Form2::clearList() {
    PlaySoundFile(ctx_, ctx_.state.InfoSound);
    const int answer = ctx_.prompts.messageBox(
        tr("Click the OK button to clear the results list for this student."),
        msgbox::kOkCancelExclamation, tr("New Test Results"));
    if (answer != msgbox::kOk)
        return;
    // Another copy of the program sharing the folder may be storing a result
    // for this student: it appends under the folder's lock, so the file is
    // looked at again and deleted under that lock too, waited for as storing
    // a result waits, again as often as asked.
    const QString path = ctx_.state.TestFilePath;
    // Each turn builds a new lock that lives until the turn ends, so it is still held while
    // clearShownFile reads, compares and deletes. Cancel at the prompt leaves both file and list
    // untouched.
    for (;;) {
        const datafile::FolderLock lock(QFileInfo(path).absolutePath(), lockWaitMs);
        if (lock.locked()) {
            clearShownFile(path);
            return;
        }
        const int again = ctx_.prompts.messageBox(
            lock.problem() + QStringLiteral("  ") +
                tr("Click OK to try again, or Cancel to leave the results list as it is."),
            msgbox::kOkCancelExclamation);
        if (again != msgbox::kOk)
            return;
    }
}

// Call with the folder's lock held; otherwise a result could be appended between the read and the
// delete and be lost. The whole contents are compared, not just a count: if the list shows 82
// bytes (two records) and the file now has 123 (three), the three are listed and the file stays.
void Form2::clearShownFile(const QString& path) {
    QString problem;
    QByteArray bytes;
    const std::optional<std::vector<ResultRecord>> records =
        results::readResultsFile(path, &problem, &bytes);
    // Results stored since the list was shown have not been seen: they are
    // listed, and kept. A file that holds no whole record has none to lose.
    if (records && !records->empty() && bytes != shownBytes_) {
        // The new contents become the ones shown, so a further Clear list can delete them once
        // they have been listed.
        shownBytes_ = bytes;
        List1->clear();
        listRecords(*records);
        ctx_.prompts.messageBox(tr("New results were stored for this student after the list was "
                                   "shown, so nothing was cleared. The list now shows them all."),
                                msgbox::kOkExclamation, tr("New Test Results"));
        return;
    }
    List1->clear();
    // A file that is already gone (a second Clear list) needs no word.
    if (!records && problem.isEmpty()) {
        // A missing file is the one failure for which readResultsFile leaves the problem text
        // unset.
        shownBytes_.clear();
        return;
    }
    // A file that cannot be read is kept: what it holds is not known.
    QFile file(path);
    // An unreadable file stops at the first test and never reaches remove(). A readable file too
    // short for one record, say 20 bytes, gives an empty vector rather than nothing, so it is
    // deleted.
    if (records && file.remove()) {
        shownBytes_.clear();
        return;
    }
    // The reason shown is the delete error when the file could be read, otherwise the read
    // problem. shownBytes_ is left as it was, so a repeated Clear list tries the same contents
    // again.
    ctx_.prompts.messageBox(
        tr("The results file %1 could not be deleted (%2). The results are still "
           "stored in it.")
            .arg(QDir::toNativeSeparators(path), records ? file.errorString() : problem),
        msgbox::kOkExclamation, tr("New Test Results"));
}

// Brings back the menu that ShowStudentResults hid. The window is being unloaded, so callers use
// no members afterwards.
void Form2::continueToMenu() {
    ctx_.windows.show(WindowId::TESTMENU);
    ctx_.windows.unload(WindowId::Form2);
}

void Form2::ShowStudentResults() {
    ctx_.windows.hide(WindowId::TESTMENU);
    PlaySoundFile(ctx_, ctx_.state.QuestionSound);
    const std::optional<QString> path = chooseResultsFile();
    if (!path) {
        continueToMenu();
        return;
    }
    // Set before the file is read, so the path stays in the shared state even when there turns out
    // to be nothing to show.
    ctx_.state.TestFilePath = *path;
    Panel3d2->setCaption(tr("Test record for %1").arg(results::studentName(*path)));
    const std::optional<std::vector<ResultRecord>> records = readRecords(*path, &shownBytes_);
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
    // A path that ends in a slash has no file name and counts as a cancelled choice.
    if (!chosen || QFileInfo(*chosen).fileName().isEmpty())
        return std::nullopt;
    // One child, one file.
    if (datafile::kindOf(*chosen) == datafile::Kind::Missing) {
        const QFileInfo typed(*chosen);
        // studentName cuts the last four characters whatever they are, so the .RLT test below is
        // needed: "notes.txt" would otherwise open the file of a student called "notes". The
        // second kindOf test is needed because resultsFileFor also returns a name for a file that
        // does not exist yet.
        const QString matched =
            studentfile::resultsFileFor(results::studentName(*chosen), typed.absoluteDir());
        if (typed.fileName().endsWith(QLatin1String(".RLT"), Qt::CaseInsensitive) &&
            datafile::kindOf(typed.absoluteDir().filePath(matched)) != datafile::Kind::Missing)
            return typed.absoluteDir().filePath(matched);
    }
    return chosen;
}

std::optional<std::vector<ResultRecord>> Form2::readRecords(const QString& path,
                                                            QByteArray* bytes) {
    // A file that cannot be read shows no list (no list is better than one
    // whose average is wrong) and is named with what is wrong.
    QString problem;
    // Missing and refused files both become an empty vector here; the problem text tells them
    // apart below, so a missing file is reported as having no results.
    std::vector<ResultRecord> records =
        results::readResultsFile(path, &problem, bytes).value_or(std::vector<ResultRecord>{});
    ctx_.state.RecordCount = recordCountOf(records);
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

// Needs at least one record, because back() on an empty vector is undefined. Rows are added after
// those already in the list, so clearShownFile empties it first.
void Form2::listRecords(const std::vector<ResultRecord>& records) {
    QStringList rows;
    rows.reserve(static_cast<qsizetype>(records.size()));
    for (const ResultRecord& record : records)
        rows.append(results::rowText(record));
    List1->addItems(rows);
    ctx_.state.RecordCount = recordCountOf(records);
    // Records are stored oldest first, so the last one is the newest result.
    ctx_.state.ResultRecord = records.back();
    // Percentages of 85 and 90 have a mean of 87.5, which is rounded to "Test Average 88%".
    Panel3d3->setCaption(results::averageText(records));
}
