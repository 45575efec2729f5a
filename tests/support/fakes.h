// SPDX-License-Identifier: GPL-3.0-or-later
// Stand-ins for the outside world: prompts answered from a script, a sound
// player that only records, a clock and a random source that tests set.
#pragma once

#include "platform/clock.h"
#include "platform/printer.h"
#include "platform/program_exit.h"
#include "platform/prompts.h"
#include "platform/sound_player.h"

#include <QByteArrayList>
#include <QImage>
#include <deque>
#include <functional>
#include <vector>

// One prompt as the program showed it.
struct PromptRecord {
    enum class Kind { Message, Input, OpenFile, SaveFile };
    Kind kind = Kind::Message;
    QString text;     // message text, input prompt, dialog title
    QString caption;  // message caption, input title
    int buttons = 0;  // message boxes only
    QString preset;   // input preset, dialog file name preset
    QString filter;   // dialogs only
};

// Answers prompts from a queue of expectations. A prompt that comes when
// none is expected, or of another kind, fails the running test.
class ScriptedPrompts : public Prompts {
public:
    // The next prompt must be a message box; it is answered with `answer`.
    ScriptedPrompts& expectMessage(int answer = msgbox::kOk);
    // The next prompt must be an input box; it is answered with `answer`
    // ("" stands for Cancel).
    ScriptedPrompts& expectInput(const QString& answer);
    // The next prompt must be an open-file dialog; nothing means Cancel.
    ScriptedPrompts& expectOpenFile(std::optional<QString> path);
    // The next prompt must be a save-file dialog; nothing means Cancel.
    ScriptedPrompts& expectSaveFile(std::optional<QString> path);
    // Runs `during` while the prompt is open (for example to look at the
    // windows), before answering.
    ScriptedPrompts& whileOpen(std::function<void()> during);

    const std::vector<PromptRecord>& shown() const { return shown_; }
    size_t pending() const { return expected_.size(); }
    void clear() {
        shown_.clear();
        expected_.clear();
    }

protected:
    int showMessage(const MessageRequest& request) override;
    QString showInput(const InputRequest& request) override;
    std::optional<QString> showOpenFile(const OpenFileRequest& request) override;
    std::optional<QString> showSaveFile(const OpenFileRequest& request) override;

private:
    struct Expected {
        PromptRecord::Kind kind;
        int message = msgbox::kOk;
        QString input;
        std::optional<QString> path;
        std::function<void()> during;
    };
    bool take(PromptRecord record, Expected& out);
    std::optional<QString> fileAnswer(PromptRecord::Kind kind, const OpenFileRequest& request);

    std::deque<Expected> expected_;
    std::vector<PromptRecord> shown_;
};

class FakeSoundPlayer : public SoundPlayer {
public:
    void play(const QByteArray& name) override {
        played.push_back(name);
        if (onPlay)
            onPlay(name);
    }
    void beep() override { ++beeps; }

    QByteArrayList played;
    int beeps = 0;
    std::function<void(const QByteArray&)> onPlay;
};

class FixedClock : public Clock {
public:
    QDateTime now() const override { return time; }
    QDateTime time = QDateTime(QDate(2026, 12, 13), QTime(10, 0, 0));
};

// Gives the values of `values` in turn, then `fallback` for ever; counts reseeds.
class ScriptedRandom : public RandomSource {
public:
    double next() override {
        if (!values.empty()) {
            const double v = values.front();
            values.pop_front();
            return v;
        }
        return generator ? generator() : fallback;
    }
    void reseedFromClock() override { ++reseeds; }

    std::deque<double> values;
    std::function<double()> generator;  // used when `values` is empty, if set
    double fallback = 0.0;
    int reseeds = 0;
};

class FakePrinter : public Printer {
public:
    bool available() const override { return setUp; }
    bool printPage(const QImage& image, QTextDocument* textBelow, const QString&,
                   QString* error) override;
    bool printDocument(QTextDocument& document, const QString& documentName,
                       PageOrientation orientation, QString* error) override;
    std::vector<QImage> images;
    std::vector<QString> texts;                 // the plain text under each printed image
    std::vector<QString> documents;             // the plain text of each printed document
    std::vector<PageOrientation> orientations;  // and how its pages lie
    bool setUp = true;                          // a printer is set up
    bool works = true;                          // printing on it succeeds
};

class FakeExit : public ProgramExit {
public:
    void endNow() override;
    int ended = 0;
};
