// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/quiet_program.h"

#include <QDateTime>

namespace {

class AgreeingPrompts : public Prompts {
protected:
    int showMessage(const MessageRequest& request) override {
        return request.buttons == msgbox::kYesNo || request.buttons == msgbox::kYesNoQuestion
                   ? msgbox::kYes
                   : msgbox::kOk;
    }
    QString showInput(const InputRequest&) override { return {}; }
    std::optional<QString> showOpenFile(const OpenFileRequest&) override { return openFileAnswer; }
    std::optional<QString> showSaveFile(const OpenFileRequest&) override { return openFileAnswer; }

public:
    // Empty means cancelled. Open and save dialogs share this one answer, read anew at each
    // dialog.
    std::optional<QString> openFileAnswer;
};

class SilentPlayer : public SoundPlayer {
public:
    void play(const QByteArray&) override {}
    void beep() override {}
};

class StillClock : public Clock {
public:
    QDateTime now() const override { return QDateTime(QDate(2024, 3, 5), QTime(9, 30)); }
};

// Cycles through the slots so a random pick always ends.
class SteppingRandom : public RandomSource {
public:
    double next() override {
        // The step moves before it is used: 0.1, 0.2 up to 0.9, then 0.0 and round again, below 1
        // throughout.
        step_ = (step_ + 1) % 10;
        return step_ / 10.0;
    }
    void reseedFromClock() override {}

private:
    int step_ = 0;
};

class NoPrinter : public Printer {
public:
    bool available() const override { return false; }
    bool printPage(const QImage&, QTextDocument*, const QString&, QString* error) override {
        if (error)
            *error = QStringLiteral("no printer");
        return false;
    }
    bool printDocument(QTextDocument&, const QString&, PageOrientation, QString* error) override {
        if (error)
            *error = QStringLiteral("no printer");
        return false;
    }
};

class NoExit : public ProgramExit {
public:
    // Returns to the caller, so code after a request to end still runs.
    void endNow() override {}
};

}  // namespace

struct QuietProgram::Seams {
    AgreeingPrompts prompts;
    SilentPlayer sound;
    StillClock clock;
    SteppingRandom random;
    NoPrinter printer;
    NoExit exit;
};

QuietProgram::QuietProgram()
    : seams_(std::make_unique<Seams>()),
      ctx_(std::make_unique<AppContext>(seams_->prompts, seams_->sound, seams_->clock,
                                        seams_->random, seams_->printer, seams_->exit)) {}

// Defaulted here and not in the header, because deleting Seams needs its full definition.
QuietProgram::~QuietProgram() = default;

void QuietProgram::answerFileDialogsWith(const QString& path) {
    seams_->prompts.openFileAnswer = path;
}
