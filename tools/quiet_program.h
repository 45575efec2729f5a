// SPDX-License-Identifier: GPL-3.0-or-later
// A program context for tools that run windows and readers without a person:
// every message is answered OK (Yes to a question), input boxes and file
// dialogs are cancelled (or answered with one path), nothing sounds or prints, the clock stands
// still and the random source steps through ten values.
#pragma once

#include "core/app_context.h"

#include <memory>

class QuietProgram {
public:
    QuietProgram();
    ~QuietProgram();
    AppContext& ctx() { return *ctx_; }
    // File dialogs answer this path from now on instead of cancelling.
    void answerFileDialogsWith(const QString& path);

private:
    struct Seams;
    std::unique_ptr<Seams> seams_;
    std::unique_ptr<AppContext> ctx_;
};
