// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/fakes.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QTextDocument>
#include <QWidget>

namespace {

// Answers the program's prompts from a scripted queue and records what reaches the printer and the
// exit, so a test can play the user and look at the traces afterwards. The expect calls append to
// one queue, and the show overrides go through take, which records the prompt, removes the front
// expectation and compares the kinds. A mismatch fails the running test but does not stop it, and
// the program then gets a refusal as its answer. Expectations must therefore be queued before the
// program prompts, in the order in which the prompts will come.
const char* kindName(PromptRecord::Kind kind) {
    switch (kind) {
        case PromptRecord::Kind::Message:
            return "message box";
        case PromptRecord::Kind::Input:
            return "input box";
        case PromptRecord::Kind::OpenFile:
            return "open-file dialog";
        case PromptRecord::Kind::SaveFile:
            return "save-file dialog";
    }
    return "?";
}

}  // namespace

ScriptedPrompts& ScriptedPrompts::expectMessage(int answer) {
    expected_.push_back({PromptRecord::Kind::Message, answer, {}, {}, {}});
    return *this;
}

ScriptedPrompts& ScriptedPrompts::expectInput(const QString& answer) {
    expected_.push_back({PromptRecord::Kind::Input, 0, answer, {}, {}});
    return *this;
}

ScriptedPrompts& ScriptedPrompts::expectOpenFile(std::optional<QString> path) {
    expected_.push_back({PromptRecord::Kind::OpenFile, 0, {}, std::move(path), {}});
    return *this;
}

ScriptedPrompts& ScriptedPrompts::expectSaveFile(std::optional<QString> path) {
    expected_.push_back({PromptRecord::Kind::SaveFile, 0, {}, std::move(path), {}});
    return *this;
}

ScriptedPrompts& ScriptedPrompts::whileOpen(std::function<void()> during) {
    // Attaches to the expectation queued last, so this call must directly follow its expect call
    // in a chain. With an empty queue the function is dropped.
    if (!expected_.empty())
        expected_.back().during = std::move(during);
    return *this;
}

bool ScriptedPrompts::take(PromptRecord record, Expected& out) {
    // Recorded before the checks, so shown() also holds prompts that were unexpected or of the
    // wrong kind.
    shown_.push_back(record);
    if (expected_.empty()) {
        ADD_FAILURE() << "unexpected " << kindName(record.kind) << ": \""
                      << record.text.toStdString() << "\" (" << record.caption.toStdString() << ")";
        return false;
    }
    // Taken off the queue before `during` runs, so a prompt opened from inside it meets the next
    // expectation and not this one again. A prompt of the wrong kind uses up the expectation too.
    out = std::move(expected_.front());
    expected_.pop_front();
    if (out.kind != record.kind) {
        ADD_FAILURE() << "expected a " << kindName(out.kind) << " but got a "
                      << kindName(record.kind) << ": \"" << record.text.toStdString() << "\"";
        return false;
    }
    if (out.during)
        out.during();
    return true;
}

int ScriptedPrompts::showMessage(const MessageRequest& request) {
    Expected e;
    // A failed take still needs an answer: No for a kYesNoQuestion box, Cancel for other button
    // sets.
    if (!take({PromptRecord::Kind::Message, request.text, request.caption, request.buttons, {}, {}},
              e))
        return request.buttons == msgbox::kYesNoQuestion ? msgbox::kNo : msgbox::kCancel;
    return e.message;
}

QString ScriptedPrompts::showInput(const InputRequest& request) {
    Expected e;
    if (!take({PromptRecord::Kind::Input, request.prompt, request.title, 0, request.preset, {}}, e))
        return {};
    return e.input;
}

std::optional<QString> ScriptedPrompts::showOpenFile(const OpenFileRequest& request) {
    return fileAnswer(PromptRecord::Kind::OpenFile, request);
}

std::optional<QString> ScriptedPrompts::showSaveFile(const OpenFileRequest& request) {
    return fileAnswer(PromptRecord::Kind::SaveFile, request);
}

std::optional<QString> ScriptedPrompts::fileAnswer(PromptRecord::Kind kind,
                                                   const OpenFileRequest& request) {
    Expected e;
    // The program cannot tell a failed take from a scripted Cancel, since both arrive as nothing;
    // only the test failure differs.
    if (!take({kind, request.title, {}, 0, request.presetName, request.filter}, e))
        return std::nullopt;
    return e.path;
}

bool FakePrinter::printPage(const QImage& image, QTextDocument* textBelow, const QString&,
                            QString* error) {
    // The page is recorded even when printing is set to fail, and texts gets an empty entry when
    // there is no text, so images and texts keep matching indexes.
    images.push_back(image);
    texts.push_back(textBelow ? textBelow->toPlainText() : QString());
    if ((!works || !setUp) && error)
        *error = QStringLiteral("No printer is set up on this computer, so nothing was printed.");
    return works && setUp;
}

bool FakePrinter::printDocument(QTextDocument& document, const QString&,
                                PageOrientation orientation, QString* error) {
    documents.push_back(document.toPlainText());
    orientations.push_back(orientation);
    // Success depends on `works` alone here. The caller may pass no `error`.
    if (!works && error)
        *error = QStringLiteral("The report could not be printed.");
    return works;
}

void FakeExit::endNow() {
    ++ended;
    // Windows are only hidden and the process lives on, so the test can still check them and the
    // count.
    for (QWidget* w : QApplication::topLevelWidgets())
        w->hide();
}
