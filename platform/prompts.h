// SPDX-License-Identifier: GPL-3.0-or-later
// Every message box, input box and open-file dialog of the program goes
// through this one interface, so tests can answer them from a script.
#pragma once

#include <QString>
#include <optional>

namespace msgbox {
// Button codes of a message box.
constexpr int kOkOnly = 0;
constexpr int kYesNo = 4;
constexpr int kYesNoQuestion = 36;
constexpr int kOkExclamation = 48;
constexpr int kOkCancelExclamation = 49;
// Answers.
constexpr int kOk = 1;
constexpr int kCancel = 2;
constexpr int kYes = 6;
constexpr int kNo = 7;
}  // namespace msgbox

struct MessageRequest {
    QString text;
    int buttons = msgbox::kOkOnly;
    QString caption;  // never empty: the program's title when the caller names none
};

struct InputRequest {
    QString prompt;
    QString title;
    QString preset;
};

struct OpenFileRequest {
    QString title;
    QString filter;      // "Name|pattern|Name|pattern", or a lone pattern such as "*.WAV"
    QString presetName;  // shown in the file name field, for example "*.tst"
};

class Prompts {
public:
    virtual ~Prompts() = default;

    // Shows a message box and returns the answer code (msgbox::kOk, kCancel, kYes, kNo).
    int messageBox(const QString& text, int buttons = msgbox::kOkOnly,
                   const QString& caption = QString());

    // Shows an input box; Cancel gives the empty text.
    QString inputBox(const QString& prompt, const QString& title = QString(),
                     const QString& preset = QString());

    // Shows an open-file dialog; the full path of the chosen file, or nothing
    // when the user cancelled.
    std::optional<QString> openFile(const QString& title, const QString& filter,
                                    const QString& presetName);

    // Shows a save-file dialog (its button says Save; it does not ask about
    // replacing a file, askSavePath does); the full path of the file named,
    // or nothing when the user cancelled.
    std::optional<QString> saveFile(const QString& title, const QString& filter,
                                    const QString& presetName);

protected:
    virtual int showMessage(const MessageRequest& request) = 0;
    virtual QString showInput(const InputRequest& request) = 0;
    virtual std::optional<QString> showOpenFile(const OpenFileRequest& request) = 0;
    virtual std::optional<QString> showSaveFile(const OpenFileRequest& request) = 0;
};

// Splits a filter "Name|pattern|Name|pattern" into the dialog's name filters
// ("Name (pattern)"); a lone pattern stands for itself.
QStringList dialogNameFilters(const QString& filter);

// Whether a file may be written at `path`: yes when there is none, else as
// the user answers whether to replace it.
bool mayReplace(Prompts& prompts, const QString& path, const QString& title);

// Asks where to save a file through the save-file dialog; a file that exists
// is replaced only when the user says so. Nothing when the user cancelled.
std::optional<QString> askSavePath(Prompts& prompts, const QString& title, const QString& filter,
                                   const QString& presetName);
